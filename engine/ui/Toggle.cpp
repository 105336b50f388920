// Toggle state, group membership and clicks.
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace zc {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        UpdateGraphic();
        return;
    }
    isOn_ = on;
    UpdateGraphic();
    if (on) {
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this, notify);
    }
    if (!notify) return;
    std::vector<std::function<void(bool)>> listeners = listeners_;
    for (auto& listener : listeners)
        listener(on);
}

void Toggle::UpdateGraphic() {
    Graphic* g = graphic.Get();
    if (!g) return;
    // The "on" look may be drawn in pieces (a track with its knob as a child): all of it shows
    // and hides together, or the off state would still draw the on knob.
    g->SetEnabled(isOn_);
    if (&g->GetGameObject() == &GetGameObject())
        return; // the toggle's own image: its children are not the look
    for (Transform* child : g->GetTransform().Children()) {
        for (Graphic* piece : child->GetGameObject().GetComponentsInChildren<Graphic>(true))
            piece->SetEnabled(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the members already on.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::OnEnable() {
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!interactable || !IsActiveAndEnabled()) return;
    ToggleGroup* group = group_.Get();
    if (isOn_ && group && !group->allowSwitchOff) return; // the group keeps one on
    SetIsOn(!isOn_);
}

} // namespace zc
