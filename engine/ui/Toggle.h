// An on/off switch: a click flips it (within a group, turning one on turns the
// others off); its graphic (the checkmark, with any graphics below it) is shown only
// while on; listeners hear only real changes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zc {

class Graphic;
class ToggleGroup;

class Toggle : public Component, public IPointerHandler {
public:
    bool interactable = true;
    /// Enabled while on, with the graphics of the objects below it.
    ComponentRef<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    /// Sets the state; listeners run (and the group reacts) only when it changes.
    void SetIsOn(bool on);
    /// Sets the state without telling the listeners (the group still keeps one on).
    void SetIsOnWithoutNotify(bool on);
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Joins a group (null leaves it).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const;

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    ComponentRef<ToggleGroup> group_;
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace zc
