// A small state machine over a rig's animations, driven by named triggers.
//
//   {"type": "Animator", "skeleton": "@Sprite", "defaultState": "crawl",
//    "states": [{"name": "crawl", "animation": "crawl", "loop": true},
//               {"name": "atk", "animation": "atk", "next": "crawl"},
//               {"name": "die", "animation": "die"}],
//    "triggers": [{"name": "pp", "from": ["crawl"], "to": "atk"},
//                 {"name": "die", "from": ["*"], "to": "die"}]}
//
// A set trigger stays set until a transition takes it (at most one transition per
// frame) or it is reset; setting it again while set changes nothing. "*" matches
// every state but the transition's own target. A state with "next" moves there when
// its animation completes. The driven rig's events reach the components of the
// skeleton's object and, when it is another one, of the Animator's object too.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class SkeletonInstance;

struct AnimatorState {
    std::string name;
    std::string animation;
    bool loop = false;
    std::string next; // entered when the animation completes; empty: stay
};

struct AnimatorTransition {
    std::string name;              // the trigger
    std::vector<std::string> from; // state names, "*" for any
    std::string to;
};

class Animator : public Component {
public:
    /// The object with the SkeletonAnimation or SkeletonGraphic; none: this object.
    GameObjectRef skeleton;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> triggers;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// The state being played; empty before the default state is entered.
    const std::string& CurrentState() const;

    /// Back to a new animator's state (for a pooled object taken back as a new one, while it is
    /// inactive): no state entered, no trigger set, stepped after every animator made before. It keeps
    /// driving the rig it is bound to (a rig Renewed with it).
    void Renew();

    ~Animator() override;
    void Awake() override;
    void Start() override { Step(); }
    /// Enters the default state on the first call, then takes at most one set trigger (the system calls it
    /// each frame).
    void Step();

private:
    SkeletonInstance* Bind();
    void Enter(int state);
    int FindState(std::string_view name) const;
    bool Accepts(const AnimatorTransition& transition) const;

    int current_ = -1;
    std::vector<std::string> set_;                               // in the order they were set
    GameObjectRef bound_;                                        // the object whose rig this drives
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // lets the rig's callbacks outlive this
};

} // namespace zc
