// The render system: in OnRender it builds the frame's draw list (world
// drawables sorted by sortingOrder, stable in creation order, then the passes
// added by higher layers such as the UI canvases) and draws it through the GL
// device when there is one. Without GL (headless tests, the sim) everything
// still updates and visibility is still tracked, but only for the objects that
// listen for it (a component overriding OnBecameInvisible); nothing is drawn.
// In OnAfterRender it calls OnBecameInvisible on the components of objects whose
// drawable was in the camera's view last frame and is not any more.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawOrderList.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace zc {

class Drawable;
class GlDevice;

/// Adds quads after the world (UI canvases, the debug UI). Screen pixels.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Emit(Scene& scene, QuadBatch& batch) = 0;
};

class Renderer : public SceneSystem {
public:
    Renderer();
    ~Renderer() override;

    /// Uses the GL context current on this thread from now on; false (null path kept) when it is unusable.
    bool AttachGl();
    bool HasGl() const { return device_ != nullptr; }

    /// Called in every frame just before its first GL command (the desktop shows the previous frame
    /// there, so that the game work before it overlaps the GPU's); none: nothing.
    void BeforeDrawing(std::function<void()> call) { beforeDrawing_ = std::move(call); }

    /// Passes run in the order added, after the world; the pass must outlive its registration.
    void AddPass(RenderPass* pass);
    void RemovePass(RenderPass* pass);

    void OnRender(Scene& scene) override;
    void OnAfterRender(Scene& scene) override;

    /// Builds the draw list of the scene for the current screen size (no GL needed).
    void BuildFrame(Scene& scene);
    /// Off: frames without GL only track visibility (headless runs, where nobody looks at the
    /// frame); the batch stays empty. Captures still build their frame.
    void SetDrawListWithoutGl(bool build) { drawListWithoutGl_ = build; }
    const QuadBatch& Batch() const { return batch_; }
    /// GL draw calls of the last drawn frame (0 without GL).
    int LastDrawCalls() const;

    /// Waits for the GPU to finish the last frame (benchmarks; nothing without GL).
    void FinishGpu();

    /// Renders the last rendered scene offscreen at width x height and writes a PNG; false without GL.
    bool CaptureToPng(const std::string& path, int width = 1080, int height = 1920);
    /// The same capture as RGBA rows, top first (empty without GL).
    std::vector<uint8_t> Capture(int width = 1080, int height = 1920);

private:
    /// Brings listeners_ up to date, in draw order.
    void CollectListeners(const Scene& scene);
    /// Starts a frame: clears the batch and the visible list.
    void BeginFrame(Scene& scene);
    /// Each world drawable of the list (in draw order) in view of the camera: marked visible, then
    /// fn(d, localToWorld). With onlyListening, drawables of objects that do not hear
    /// OnBecameInvisible are skipped.
    template <class Fn>
    void VisitWorldInView(const class Camera& camera, const std::vector<Drawable*>& list, bool onlyListening,
                          Fn&& fn);
    void Draw(int width, int height);

    std::unique_ptr<GlDevice> device_;
    std::function<void()> beforeDrawing_;
    std::vector<RenderPass*> passes_;
    QuadBatch batch_;
    DrawOrderList drawables_;                     // enabled drawables
    DrawOrderList listeners_;                     // headless: the enabled drawables that may listen
    uint64_t listenersComponentsVersion_ = 0;     // the scene's components when listeners were last rechecked
    std::vector<ComponentRef<Drawable>> visible_; // seen this frame
    std::vector<ComponentRef<Drawable>> wasVisible_; // seen last frame
    std::vector<Component*> invisibleTargets_;       // OnAfterRender's snapshot of one object's components
    float clearColor_[4] = {0, 0, 0, 1};
    Scene* lastScene_ = nullptr;
    uint64_t frameNumber_ = 0;
    bool drawListWithoutGl_ = true;
};

} // namespace zc
