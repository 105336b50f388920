// Sprite throughput in a real window: N 32 x 32 tinted sprites of one texture
// bouncing around a 540 x 960 window, uncapped, each a world object drawn by the
// game's renderer. Prints one line with the mean and median frame time.
//
//   SpriteBench N [FRAMES] [TEXTURE.png]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

using namespace zc;

namespace {

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
constexpr int SpriteSide = 32;

/// The sprite's pixels: the image given, else a round sprite made here.
Texture SpriteTexture(const char* path) {
    if (path) {
        int w = 0, h = 0, n = 0;
        if (stbi_uc* data = stbi_load(path, &w, &h, &n, 4)) {
            std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
            stbi_image_free(data);
            return Texture::FromPixels(w, h, std::move(rgba));
        }
        std::fprintf(stderr, "SpriteBench: cannot read %s; drawing a made-up sprite\n", path);
    }
    std::vector<uint8_t> rgba(SpriteSide * SpriteSide * 4);
    for (int y = 0; y < SpriteSide; ++y) {
        for (int x = 0; x < SpriteSide; ++x) {
            float dx = x - SpriteSide / 2 + 0.5f, dy = y - SpriteSide / 2 + 0.5f;
            bool inside = dx * dx + dy * dy < SpriteSide * SpriteSide / 4;
            uint8_t* p = &rgba[(y * SpriteSide + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = inside ? 255 : 0;
        }
    }
    return Texture::FromPixels(SpriteSide, SpriteSide, std::move(rgba));
}

struct Mover {
    Transform* transform;
    glm::vec2 position;
    glm::vec2 velocity; // pixels per second
};

} // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    if (count < 0 || frames <= 0) {
        std::fprintf(stderr, "usage: SpriteBench N [FRAMES] [TEXTURE.png]\n");
        return 2;
    }
    SdlPlatform platform;
    std::string error;
    if (!platform.Open(
            {.title = "SpriteBench", .width = WindowWidth, .height = WindowHeight, .resizable = false},
            &error)) {
        std::fprintf(stderr, "SpriteBench: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    Time::SetTargetFrameRate(-1);
    Scene scene;
    Renderer& renderer = scene.AddSystem<Renderer>();
    if (!renderer.AttachGl()) {
        std::fprintf(stderr, "SpriteBench: no GL renderer\n");
        return 1;
    }
    renderer.BeforeDrawing(platform.DeferShowing()); // as the game does
    // One world unit is one window pixel, the origin in the bottom-left corner.
    GameObject& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.AddComponent<Camera>().orthographicSize = WindowHeight / 2.0f;
    cameraObject.GetTransform().SetPosition({WindowWidth / 2.0f, WindowHeight / 2.0f, -10});

    // Drawn pixel for pixel at whole-pixel sizes: nearest sampling gives the same picture for less.
    Texture texture = SpriteTexture(argc > 3 ? argv[3] : nullptr);
    texture.sampling = Sampling::Nearest;
    SpriteLibrary::Get().AddWholeTexture("Bench/sprite", std::move(texture), 1.0f);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> speed(-250.0f, 250.0f);
    std::uniform_int_distribution<int> channel(50, 240);
    std::vector<Mover> movers;
    movers.reserve(count);
    for (int i = 0; i < count; ++i) {
        GameObject& object = scene.CreateGameObject("Sprite");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite("Bench/sprite");
        sprite.color = Color{channel(random) / 255.0f, channel(random) / 255.0f, channel(random) / 255.0f, 1};
        glm::vec2 at{std::uniform_real_distribution<float>(0, WindowWidth)(random),
                     std::uniform_real_distribution<float>(0, WindowHeight)(random)};
        movers.push_back({&object.GetTransform(), at, {speed(random), speed(random)}});
    }

    std::vector<double> frameMs;
    frameMs.reserve(frames);
    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    platform.Run([&](float) {
        constexpr float Step = 1.0f / 60.0f; // fixed, so every run moves the same way
        for (Mover& m : movers) {
            m.position += m.velocity * Step;
            if (m.position.x < 0 || m.position.x > WindowWidth) m.velocity.x = -m.velocity.x;
            if (m.position.y < 0 || m.position.y > WindowHeight) m.velocity.y = -m.velocity.y;
            m.transform->SetPosition({m.position, 0});
        }
        scene.Frame(Step);
        // Each frame's time runs from the end of one scene frame to the next, its present included.
        auto now = std::chrono::steady_clock::now();
        if (frame > 0) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        return ++frame <= frames;
    });
    int drawCalls = renderer.LastDrawCalls();
    double mean = 0;
    for (double ms : frameMs)
        mean += ms;
    mean /= static_cast<double>(frameMs.size());
    std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
    std::printf("zindlecrawl n=%d frames=%zu mean_ms=%.3f median_ms=%.3f draw_calls=%d\n", count,
                frameMs.size(), mean, frameMs[frameMs.size() / 2], drawCalls);
    return 0;
}
