// Immediate-mode debug UI for developer panels, called from OnGUI. Units are
// reference pixels scaled like the canvas (on small screens no less than 0.88 pixels
// a unit, so rows stay big enough to tap), origin at the top-left of the screen.
// The UI system runs OnGUI in an input pass (buttons answer clicks) and a draw
// pass (they draw); a Button is true in the pass in which it is clicked.
//
//   void OnGUI() override {
//       DebugUI::BeginArea(0, 0, 200, Screen::Height());
//       DebugUI::BeginVertical();
//       DebugUI::Space(200);
//       if (DebugUI::Button("Coins", 200, 50)) { ... }
//       DebugUI::EndVertical();
//       DebugUI::EndArea();
//   }
#pragma once

#include <string_view>

namespace zc {

class QuadBatch;

namespace DebugUI {

void BeginArea(float x, float y, float width, float height);
void EndArea();
void BeginVertical();
void EndVertical();
void Space(float pixels);
/// A labelled button at the layout cursor; true when a press and release on it end in this pass.
bool Button(std::string_view label, float width, float height);

enum class Pass { Input, Draw };
/// Engine only: frames one pass over every OnGUI (batch is the draw target in the draw pass).
void BeginPass(Pass pass, QuadBatch* batch);
void EndPass();

} // namespace DebugUI

} // namespace zc
