// Pointer, keys, screen size and focus as the game reads them. Platform backends
// (SDL2, web, scripted runs) feed it; the engine clears the per-frame edges.
//
// Screen coordinates are pixels with the origin at the bottom-left corner,
// y pointing up. Mouse and touch are one primary pointer.
#pragma once

#include <glm/vec2.hpp>

namespace zc {

enum class Key { W, Space, Q, E, BackQuote, Escape, Count };

namespace Input {

bool GetMouseButtonDown(int button); // went down this frame (button 0 is the primary pointer)
bool GetMouseButton(int button);     // is held
bool GetMouseButtonUp(int button);   // went up this frame
glm::vec2 MousePosition();           // screen pixels, origin bottom-left

bool GetKeyDown(Key key);
bool GetKey(Key key);

// Feeding side (platform backends and scripts).
void FeedPointerDown(glm::vec2 position);
void FeedPointerMove(glm::vec2 position);
void FeedPointerUp(glm::vec2 position);
void FeedKeyDown(Key key);
void FeedKeyUp(Key key);
/// Engine only: clears the down/up edges after a frame has seen them.
void EndFrame();
void Reset();

} // namespace Input

namespace Screen {

int Width();
int Height();
void SetSize(int width, int height);

} // namespace Screen

} // namespace zc
