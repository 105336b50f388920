// The short swell a gate plays on each drop it counts: 1.1 times its scale and back
// in 0.1 s a way, on real time so it also ends while the battle is paused.
#pragma once

#include <string>

#include "engine/scene/Tween.h"

namespace zc {

class GameObject;
class TextRenderer;

/// Starts the pulse on the gate unless one is running; `tween` holds it until it ends.
void PlayGatePulse(GameObject& gate, TweenHandle& tween);
/// Writes "<prefix><count>" into the gate's label, if it has one.
void SetGateLabel(TextRenderer* label, const char* prefix, int count);
/// Whether the object is a water drop of the hero's stream.
bool IsDrop(const GameObject& object);

} // namespace zc
