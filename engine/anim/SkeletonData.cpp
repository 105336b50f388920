// Reading rigs from their JSON form; bad data is reported once with the rig's path.
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace zc {

using nlohmann::json;

// A linear scan in which the first of two bones with the same name wins. During parsing it sees
// only the bones read so far, and ParseBone uses that to enforce the parent order.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The first slot wins here too, so a later slot with a repeated name cannot be keyed by an
// animation.
int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into the rig's own vector, so it is good only as long as the rig is alive.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

namespace {

/// Bad data that makes the whole rig unusable.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The member, or an empty JSON value (iterates as nothing) when it is absent.
const json& Member(const json& node, const char* key) {
    // Static because a reference to it is returned. A null value has no elements and no items, so
    // callers can loop over an absent member without a test.
    static const json none;
    auto it = node.find(key);
    return it == node.end() ? none : *it;
}

// Only an absent member gives the fallback; one that is present but malformed rejects the whole
// rig.
glm::vec2 ReadVec2(const json& node, const char* key, glm::vec2 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 2) throw RigError(StrFormat("'%s' must be a pair of numbers", key));
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#RRGGBB" or "#RRGGBBAA".
glm::vec4 ReadColor(const json& value) {
    const std::string text = value.get<std::string>();
    // Alpha starts at 1, so the form without alpha digits is opaque.
    glm::vec4 color{1};
    // Seven or nine characters leave whole pairs of digits after the '#', which keeps text[i + 1]
    // in range below.
    bool ok = text.size() >= 7 && text[0] == '#' && (text.size() == 7 || text.size() == 9);
    for (size_t i = 1; ok && i < text.size(); i += 2) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        ok = high >= 0 && low >= 0;
        // i is 1, 3, 5, 7, so i / 2 picks channel 0 to 3. "#FF8000" gives 255/255 = 1, then
        // 128/255 = about 0.5, then 0. A bad digit also stores a number here, but the loop ends
        // and the throw below discards it.
        color[static_cast<int>(i / 2)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) throw RigError("bad colour '" + text + "' (use #RRGGBB or #RRGGBBAA)");
    return color;
}

/// A slot's sprite: a resource path, or null for a hidden slot.
std::string ReadSprite(const json& value) {
    return value.is_null() ? std::string() : value.get<std::string>();
}

// An absent timeline comes back empty, which SkeletonPose::Apply takes as "not keyed". The read
// function turns each "v" into a T and may throw, as a key without "t" or "v" does; either rejects
// the whole rig.
template <class T, class Read> Timeline<T> ReadTimeline(const json& node, const char* key, Read read) {
    Timeline<T> keys;
    auto it = node.find(key);
    if (it == node.end()) return keys;
    for (const json& k : *it) {
        keys.push_back({k.at("t").get<float>(), read(k.at("v")), k.value("curve", "") == "stepped"});
    }
    // Keys may be listed in any order in the rig. LastKeyTime relies on the last one being the
    // latest, and the stable sort keeps keys of equal time in their listed order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.t < b.t; });
    return keys;
}

float ReadFloat(const json& value) {
    return value.get<float>();
}
glm::vec2 ReadPair(const json& value) {
    if (!value.is_array() || value.size() != 2) throw RigError("a key value must be a pair of numbers");
    return {value[0].get<float>(), value[1].get<float>()};
}

// Fills the rig it is given in place, so an exception leaves that rig partly filled; ParseSkeleton
// then drops it.
class RigParser {
public:
    explicit RigParser(SkeletonData& rig) : rig_(rig) {}

    void Parse(const json& root) {
        if (!root.is_object()) throw RigError("the rig must be a JSON object");
        rig_.ppu = root.value("ppu", 40.0f);
        // Must be above zero because SkeletonAnimation::RigMap divides by it.
        if (!(rig_.ppu > 0)) throw RigError("'ppu' must be above 0");
        // The order matters: slots look up bones by name, and animations look up both. at() makes
        // "bones" required, while the other two members may be missing.
        for (const json& bone : root.at("bones"))
            ParseBone(bone);
        for (const json& slot : Member(root, "slots"))
            ParseSlot(slot);
        // The JSON object yields its members sorted by key, so animations are stored in name
        // order, not in the order written.
        for (const auto& [name, animation] : Member(root, "animations").items()) {
            ParseAnimation(name, animation);
        }
    }

private:
    void ParseBone(const json& node) {
        BoneData bone;
        bone.name = node.at("name").get<std::string>();
        if (node.contains("parent")) {
            const std::string parent = node["parent"].get<std::string>();
            // The bone itself is not in the list yet, so naming itself as parent fails like an
            // unknown name. Every stored parent index is therefore lower than the bone's own,
            // which UpdateWorld depends on.
            bone.parent = rig_.FindBone(parent);
            if (bone.parent < 0)
                throw RigError("bone '" + bone.name + "' names unknown parent '" + parent +
                               "' (parents come first)");
        }
        bone.position = {node.value("x", 0.0f), node.value("y", 0.0f)};
        bone.rotation = node.value("rotation", 0.0f);
        bone.scale = ReadVec2(node, "scale", glm::vec2(1));
        rig_.bones.push_back(std::move(bone));
    }

    void ParseSlot(const json& node) {
        SlotData slot;
        slot.name = node.at("name").get<std::string>();
        const std::string bone = node.at("bone").get<std::string>();
        slot.bone = rig_.FindBone(bone);
        // Fatal, unlike an unknown name in an animation, because SlotWorld indexes the bones with
        // this value unchecked.
        if (slot.bone < 0) throw RigError("slot '" + slot.name + "' names unknown bone '" + bone + "'");
        if (node.contains("sprite")) slot.sprite = ReadSprite(node["sprite"]);
        slot.position = {node.value("x", 0.0f), node.value("y", 0.0f)};
        slot.rotation = node.value("rotation", 0.0f);
        if (node.contains("color")) slot.color = ReadColor(node["color"]);
        rig_.slots.push_back(std::move(slot));
    }

    void ParseAnimation(const std::string& name, const json& node) {
        AnimationData animation;
        animation.name = name;
        for (const auto& [boneName, timelines] : Member(node, "bones").items()) {
            int bone = rig_.FindBone(boneName);
            // Skips just this entry, so the stored index is valid when Apply uses it.
            if (!Known(bone, "bone", boneName, name)) continue;
            animation.bones.push_back({bone, ReadTimeline<float>(timelines, "rotate", ReadFloat),
                                       ReadTimeline<glm::vec2>(timelines, "translate", ReadPair),
                                       ReadTimeline<glm::vec2>(timelines, "scale", ReadPair)});
        }
        for (const auto& [slotName, timelines] : Member(node, "slots").items()) {
            int slot = rig_.FindSlot(slotName);
            if (!Known(slot, "slot", slotName, name)) continue;
            animation.slots.push_back({slot, ReadTimeline<std::string>(timelines, "sprite", ReadSprite),
                                       ReadTimeline<glm::vec4>(timelines, "color", ReadColor)});
        }
        for (const json& event : Member(node, "events")) {
            animation.events.push_back({event.at("t").get<float>(), event.at("name").get<std::string>()});
        }
        // Events of equal time keep their listed order, and the last one is the latest, as
        // LastKeyTime needs.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.t < b.t; });
        // A stated duration wins even when keys lie beyond it. Without one, rotate keys at 0 and
        // 0.5 and an event at 0.8 give 0.8.
        animation.duration =
            node.contains("duration") ? node["duration"].get<float>() : LastKeyTime(animation);
        // Zero passes: an animation with no keys and no stated duration has that length.
        if (!(animation.duration >= 0)) throw RigError("animation '" + name + "' has a negative duration");
        rig_.animations.push_back(std::move(animation));
    }

    /// False (with a warning: the timelines are skipped) for an animation keying what the rig lacks.
    bool Known(int index, const char* kind, const std::string& name, const std::string& animation) const {
        if (index >= 0) return true;
        Log::Warning("%s: animation '%s' keys unknown %s '%s'; ignored", rig_.path.c_str(), animation.c_str(),
                     kind, name.c_str());
        return false;
    }

    /// The length of an animation that does not state its duration.
    static float LastKeyTime(const AnimationData& animation) {
        // Starting from 0 keeps the result from going negative, even if all key times are.
        float last = 0;
        // Generic because the timelines hold different value types. Looking at the last key alone
        // is enough since they are sorted.
        auto extend = [&last](const auto& keys) {
            if (!keys.empty()) last = std::max(last, keys.back().t);
        };
        for (const BoneTimelines& b : animation.bones) {
            extend(b.rotate);
            extend(b.translate);
            extend(b.scale);
        }
        for (const SlotTimelines& s : animation.slots) {
            extend(s.sprite);
            extend(s.color);
        }
        if (!animation.events.empty()) last = std::max(last, animation.events.back().t);
        return last;
    }

    SkeletonData& rig_;
};

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::shared_ptr<const SkeletonData>& EmptyRig() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}

std::shared_ptr<const SkeletonData> ParseSkeleton(std::string_view text, std::string path) {
    auto rig = std::make_shared<SkeletonData>();
    // Set before parsing because the warnings in Known print it.
    rig->path = std::move(path);
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("%s: not valid JSON; the rig is left empty", rig->path.c_str());
        return rig;
    }
    // Catches RigError as well as the JSON library's own exceptions for missing members and wrong
    // types.
    try {
        RigParser(*rig).Parse(root);
    } catch (const std::exception& e) {
        Log::Error("%s: %s; the rig is left empty", rig->path.c_str(), e.what());
        // A new rig, since the first may already hold data: a bad third slot would leave all the
        // bones and two slots in it.
        auto empty = std::make_shared<SkeletonData>();
        empty->path = rig->path;
        return empty;
    }
    return rig;
}

} // namespace zc
