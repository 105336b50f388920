// Shared fixtures of the render and UI tests: a temporary asset root holding a
// tiny generated atlas and the project's font, and the offscreen GL context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace zc {
class SdlPlatform;
class Renderer;
} // namespace zc

namespace zc::test {

/// Frames of the fixture atlas: "Test/red" and "Test/green" (16 x 16, pivot centre,
/// 40 ppu), "Test/blue_pivot" (8 x 16, pivot bottom-left, 8 ppu) and
/// "Test/frame" (12 x 12, 9-slice borders 4, white centre, black border).
/// Points the asset root at a fresh temporary folder and clears the sprite and font caches.
void UseFixtureAssets();

/// Copies a folder of fixture files (templates) into the fixture asset root.
void AddFixtureFiles(const std::string& folder);

/// Points the asset root at the project's assets and clears the sprite and font caches.
void UseProjectAssets();

/// The offscreen window with a current GLES2 context, opened once per process;
/// null (with the reason in *reason) when no context can be made.
SdlPlatform* OffscreenGl(std::string* reason);

/// True under CI (CI=true), where a test must fail rather than skip for a tool the machine lacks.
bool InCi();

/// The colour of a pixel of an RGBA capture (rows top first) at x, y from the top-left.
Color PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y);

} // namespace zc::test

/// Opens the offscreen GL context of a render test, or ends the test: skipped where no context can
/// be made (no GL driver), failed under CI so that such a machine cannot pass without drawing.
#define ZC_NEED_OFFSCREEN_GL()                                                                               \
    do {                                                                                                     \
        std::string zcGlReason;                                                                              \
        if (!::zc::test::OffscreenGl(&zcGlReason)) {                                                         \
            if (::zc::test::InCi()) FAIL() << "no GL context under CI: " << zcGlReason;                      \
            GTEST_SKIP() << "no GL context: " << zcGlReason;                                                 \
        }                                                                                                    \
    } while (false)
