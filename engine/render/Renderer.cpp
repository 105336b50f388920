// Frame building, drawing, visibility and capture.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stb/stb_image_write.h>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlDevice.h"

namespace zc {

// Turns a scene into a list of quads each frame, has the device draw it, and tells objects when
// they have left the camera's view. OnRender either builds the full list or, with nothing to draw,
// visits only the listening objects; both ways record what was visible. OnAfterRender compares
// that record with the one before and then swaps them, so it has to follow OnRender in every
// frame. Capture builds the last scene again at another size without disturbing the record.
Renderer::Renderer() = default;
// Defined where GlDevice is a complete type, which deleting one through a unique_ptr requires.
Renderer::~Renderer() = default;

bool Renderer::AttachGl() {
    // On failure device_ is null and OnRender carries on without drawing.
    device_ = GlDevice::Create();
    return device_ != nullptr;
}

void Renderer::AddPass(RenderPass* pass) {
    // The pointer is not owned: a pass must be removed before it is destroyed. Passes emit in the
    // order they were added.
    passes_.push_back(pass);
}

void Renderer::RemovePass(RenderPass* pass) {
    std::erase(passes_, pass);
}

int Renderer::LastDrawCalls() const {
    return device_ ? device_->LastDrawCalls() : 0;
}

void Renderer::CollectListeners(const Scene& scene) {
    // An object starts listening only when a component is added to it: only then can one
    // that AllListening left out need to come in.
    if (listenersComponentsVersion_ != scene.ComponentsVersion()) {
        Drawable::RecheckListening();
        listenersComponentsVersion_ = scene.ComponentsVersion();
    }
    listeners_.Sync(Drawable::AllListening(), Drawable::RegistryVersion());
}

void Renderer::BeginFrame(Scene& scene) {
    // Kept for Capture, which needs the scene to be still alive.
    lastScene_ = &scene;
    batch_.Clear();
    visible_.clear();
    // A new number makes all older seenInFrame_ stamps stale without touching the drawables.
    ++frameNumber_;
}

namespace {

// Touching edges count as in view: with the eye at 0 and a half width of 5, a box starting at x =
// 5 is in and one at 5.1 is out.
bool BoxInView(glm::vec2 min, glm::vec2 max, glm::vec2 eye, glm::vec2 half) {
    return max.x >= eye.x - half.x && min.x <= eye.x + half.x && max.y >= eye.y - half.y &&
           min.y <= eye.y + half.y;
}

} // namespace

template <class Fn>
void Renderer::VisitWorldInView(const Camera& camera, const std::vector<Drawable*>& list, bool onlyListening,
                                Fn&& fn) {
    glm::vec2 eye(camera.GetTransform().Position());
    // Visibility keeps to the playfield; drawing reaches the screen's edges on wide screens.
    glm::vec2 half = camera.HalfExtents();
    glm::vec2 drawn = onlyListening ? half : camera.DrawnHalfExtents();
    for (Drawable* d : list) {
        if (d->OnCanvas()) continue;
        if (onlyListening && !d->GetGameObject().HearsBecameInvisible()) continue;
        glm::vec2 min, max;
        Affine2 localToWorld = d->LocalToWorld2D();
        if (!d->Bounds(localToWorld, min, max)) continue;
        if (!BoxInView(min, max, eye, drawn)) continue;
        // A box can be drawn yet not count as visible: with half width 8 and drawn half width 10,
        // one from 9 to 9.5 is emitted but not recorded.
        if (BoxInView(min, max, eye, half)) {
            visible_.emplace_back(d);
            d->seenInFrame_ = frameNumber_;
        }
        fn(*d, localToWorld);
    }
}

void Renderer::BuildFrame(Scene& scene) {
    BeginFrame(scene);
    drawables_.Sync(Drawable::AllEnabled(), Drawable::RegistryVersion());
    Camera* camera = Camera::Main();
    if (camera) {
        glm::vec4 viewport = camera->ViewportPixels();
        // The eye maps to the viewport's centre: x 100 and width 800 put it at pixel 500.
        WorldView view{camera->DrawnEye(), camera->PixelsPerUnit(),
                       glm::vec2(viewport.x + viewport.z * 0.5f, viewport.y + viewport.w * 0.5f)};
        batch_.SetBackground({0, 0, Screen::Width(), Screen::Height()}, camera->backgroundColor);
        VisitWorldInView(
            *camera, drawables_.Items(), false,
            [&](const Drawable& d, const Affine2& localToWorld) { d.Emit(batch_, view, localToWorld); });
    }
    // Passes come after the world, so their quads lie on top; they run even when there is no main
    // camera.
    for (RenderPass* pass : passes_)
        pass->Emit(scene, batch_);
}

void Renderer::Draw(int width, int height) {
    device_->Draw(batch_, width, height, clearColor_);
}

void Renderer::OnRender(Scene& scene) {
    if (device_ || drawListWithoutGl_) {
        BuildFrame(scene);
        // Without a device the list is still built when asked for, but goes no further.
        if (!device_) return;
        if (beforeDrawing_) beforeDrawing_();
        Draw(Screen::Width(), Screen::Height());
        return;
    }
    // Nothing is drawn: only the objects that listen need their bounds, in the order the
    // whole draw list would visit them.
    BeginFrame(scene);
    CollectListeners(scene);
    if (Camera* camera = Camera::Main()) {
        VisitWorldInView(*camera, listeners_.Items(), true, [](const Drawable&, const Affine2&) {});
    }
}

void Renderer::OnAfterRender(Scene& scene) {
    for (const ComponentRef<Drawable>& ref : wasVisible_) {
        Drawable* d = ref.Get();
        // Objects that were destroyed or switched off get no callback; only those still active can
        // leave the view.
        if (!d || d->IsDestroyed() || !d->GetGameObject().ActiveInHierarchy()) continue;
        if (d->seenInFrame_ == frameNumber_) continue;
        GameObject& object = d->GetGameObject();
        // Collected first: a callback may add or remove components.
        invisibleTargets_.clear();
        for (const auto& c : object.Components())
            invisibleTargets_.push_back(c.get());
        for (Component* c : invisibleTargets_) {
            // Tested just before each call, because an earlier callback may have destroyed this
            // component.
            if (!c->IsDestroyed()) c->OnBecameInvisible();
        }
    }
    // The old list ends up in visible_, where the next BeginFrame empties it.
    wasVisible_.swap(visible_);
}

void Renderer::FinishGpu() {
    if (device_) device_->Finish();
}

std::vector<uint8_t> Renderer::Capture(int width, int height) {
    if (!device_ || !lastScene_) return {};
    int screenW = Screen::Width(), screenH = Screen::Height();
    // The capture is not a frame of the game: visibility stays as the last frame saw it.
    std::vector<ComponentRef<Drawable>> keep = visible_;
    // Set before building, since the background and the camera's view are worked out from the
    // screen size; the old size is put back whether or not the offscreen target worked.
    Screen::SetSize(width, height);
    std::vector<uint8_t> pixels;
    if (device_->BeginOffscreen(width, height)) {
        BuildFrame(*lastScene_);
        Draw(width, height);
        pixels = device_->EndOffscreen();
    }
    Screen::SetSize(screenW, screenH);
    visible_ = std::move(keep);
    return pixels;
}

bool Renderer::CaptureToPng(const std::string& path, int width, int height) {
    std::vector<uint8_t> pixels = Capture(width, height);
    if (pixels.empty()) {
        Log::Error("capture %s: no GL context to render with", path.c_str());
        return false;
    }
    // Rows are tightly packed RGBA, so the stride is four bytes per pixel: 400 for a width of 100.
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("capture %s: cannot write the PNG", path.c_str());
        return false;
    }
    return true;
}

} // namespace zc
