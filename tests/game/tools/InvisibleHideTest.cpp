// A pooled object whose visible child leaves the camera's view is deactivated, each
// time it is reused.
#include "game/tools/InvisibleHide.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/GameSceneFixture.h"

namespace zc {
namespace {

// Checks that a component on a visible child deactivates the parent object once the child is out
// of the camera's view, and does so again after reuse.
class InvisibleHideTest : public test::GameSceneFixture {
protected:
    InvisibleHideTest() {
        scene.CreateGameObject("Camera").AddComponent<Camera>();
        drop = &scene.CreateGameObject("Drop");
        GameObject& visual = scene.CreateGameObject("Visual", &drop->GetTransform());
        visual.AddComponent<SpriteRenderer>().SetSprite("Battle/drop");
        visual.AddComponent<InvisibleHide>();
    }
    GameObject* drop = nullptr;
};

TEST_F(InvisibleHideTest, LeavingTheViewFreesThePooledParentEachTime) {
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        // The object is moved back into view before it is activated; left at y = -100 it would be
        // hidden again at once.
        drop->GetTransform().SetPosition({0, 0, 0});
        drop->SetActive(true);
        RunFrames(2);
        EXPECT_TRUE(drop->ActiveSelf()) << "in view";
        // Only the parent is moved; the child carrying the sprite goes with it.
        drop->GetTransform().SetPosition({0, -100, 0});
        RunFrames(2);
        EXPECT_FALSE(drop->ActiveSelf());
    }
}

} // namespace
} // namespace zc
