// Anchor layout, canvas scaling and anchored positions through resizes and tweens.
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTween.h"

namespace zc {
namespace {

using RectTransformTest = test::UiScene;

TEST_F(RectTransformTest, LaysOutByAnchorsPivotAndSize) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        UiRect canvasRect;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{-50, -25}, {50, 25}}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, {{10, 20}, {110, 70}}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {{-540, -960}, {-440, -910}}},    // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {{430, 900}, {530, 950}}},    // top-right, inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{-540, -960}, {540, 960}}},   // stretched
        {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 200}, {0, 0}, {{-520, -960}, {520, -760}}}, // bottom bar
    };
    for (const Case& c : cases) {
        GameObject& o = scene.CreateGameObject("E", &layer0->GetTransform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.SetAnchoredPosition(c.position);
        UiRect r = rect.CanvasRect();
        EXPECT_NEAR(r.min.x, c.canvasRect.min.x, 1e-3f);
        EXPECT_NEAR(r.min.y, c.canvasRect.min.y, 1e-3f);
        EXPECT_NEAR(r.max.x, c.canvasRect.max.x, 1e-3f);
        EXPECT_NEAR(r.max.y, c.canvasRect.max.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, CanvasScalesFromTheReference) {
    struct Case {
        int w, h;
        float scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {1080, 1920, 1, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        {1080, 2340, 1, {1080, 2340}}, // taller: width fits, more canvas height
        {1440, 1920, 1, {1440, 1920}}, // wider: height fits
        {720, 1600, 720.0f / 1080, {1080, 1600 * 1080.0f / 720}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(Canvas::Size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(Canvas::Size().y, c.size.y, 1e-2f);
    }
}

TEST_F(RectTransformTest, KeepsTheAnchoredPositionWhenTheScreenChanges) {
    GameObject& bar = scene.CreateGameObject("Top", &layer0->GetTransform());
    auto& rect = bar.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {1080, 120};
    rect.SetAnchoredPosition({0, -20});
    Screen::SetSize(1080, 2400);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -20));
    EXPECT_NEAR(rect.CanvasRect().max.y, 1200 - 20, 1e-3f); // still 20 below the new top
    EXPECT_NEAR(rect.ScreenRect().max.y, 2400 - 20, 1e-3f);
}

// The frame's layout pass hands each element's size down: a resize two levels up must reach a
// corner-anchored grandchild, which keeps its anchored position.
TEST_F(RectTransformTest, KeepsAnchoredPositionsDownANestedTreeWhenAnAncestorResizes) {
    GameObject& panel = Element("Panel", *layer0, {0, 0}, {400, 400});
    GameObject& frame = Element("Frame", panel, {0, 0}, {-40, -40}); // stretched, 20 inside the panel
    frame.GetComponent<RectTransform>()->anchorMin = {0, 0};
    frame.GetComponent<RectTransform>()->anchorMax = {1, 1};
    GameObject& badge = Element("Badge", frame, {0, 0}, {10, 10});
    auto* badgeRect = badge.GetComponent<RectTransform>();
    badgeRect->anchorMin = badgeRect->anchorMax = badgeRect->pivot = {1, 1};
    scene.Frame(1.0f / 60);
    badgeRect->SetAnchoredPosition({-5, -5});

    panel.GetComponent<RectTransform>()->sizeDelta = {600, 300};
    scene.Frame(1.0f / 60);
    EXPECT_EQ(badgeRect->AnchoredPosition(), glm::vec2(-5, -5));
    UiRect r = badgeRect->CanvasRect();
    EXPECT_NEAR(r.max.x, 300 - 20 - 5, 1e-3f);
    EXPECT_NEAR(r.max.y, 150 - 20 - 5, 1e-3f);
    EXPECT_NEAR(r.Size().x, 10, 1e-3f);
}

// The pass keeps its walk between frames: elements added or moved in after it must still follow a resize.
TEST_F(RectTransformTest, LayoutFollowsElementsAddedOrMovedAfterAPass) {
    GameObject& panel = Element("Panel", *layer0, {0, 0}, {400, 400});
    GameObject& other = Element("Other", *layer0, {0, 0}, {100, 100});
    GameObject& moved = Element("Moved", other, {0, 0}, {10, 10});
    GameObject& plain = scene.CreateGameObject("Plain", &panel.GetTransform());
    scene.Frame(1.0f / 60);
    GameObject& added = Element("Added", panel, {0, 0}, {10, 10});
    moved.GetTransform().SetParent(&panel.GetTransform(), false);
    auto anchorToCorner = [](RectTransform& rect) {
        rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
        rect.SetAnchoredPosition({-5, -5});
    };
    for (GameObject* o : {&added, &moved})
        anchorToCorner(*o->GetComponent<RectTransform>());
    scene.Frame(1.0f / 60);
    // The same objects in the same order, one of them an element now: the walk must see that too.
    anchorToCorner(plain.AddComponent<RectTransform>());
    scene.Frame(1.0f / 60);
    panel.GetComponent<RectTransform>()->sizeDelta = {600, 300};
    scene.Frame(1.0f / 60);
    for (GameObject* o : {&added, &moved, &plain}) {
        UiRect r = o->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_NEAR(r.max.x, 300 - 5, 1e-3f) << o->Name();
        EXPECT_NEAR(r.max.y, 150 - 5, 1e-3f) << o->Name();
    }
}

/// The element keeps its anchored position and sits where a fresh walk up its parents puts it
/// (Refresh, which computes its anchor point from scratch, then finds nothing to move).
void ExpectLaidOut(RectTransform& rect, glm::vec2 anchored, const char* name) {
    glm::vec3 laidOut = rect.GetTransform().LocalPosition();
    rect.Refresh();
    EXPECT_EQ(rect.GetTransform().LocalPosition(), laidOut) << name << ": " << rect.GetGameObject().Name();
    EXPECT_EQ(rect.AnchoredPosition(), anchored) << name << ": " << rect.GetGameObject().Name();
}

// The pass lays out again only what changed since the last frame, and skips hidden elements until
// they show again. After each edit on a settled tree, every element must be laid out as a fresh walk would.
TEST_F(RectTransformTest, FollowsEditsOnASettledTree) {
    struct Tree {
        RectTransform *panel, *frame, *badge;
    };
    struct Case {
        const char* name;
        void (*edit)(Tree&);
        bool whileFrameHidden = false; // made with the frame inactive for a pass, shown afterwards
    };
    const Case cases[] = {
        {"parent resized, child untouched",
         [](Tree& t) {
             t.panel->sizeDelta = {600, 300};
         }},
        {"anchor edited on a still element",
         [](Tree& t) {
             t.badge->anchorMin = t.badge->anchorMax = {0, 0};
         }},
        {"pivot of a parent edited",
         [](Tree& t) {
             t.frame->pivot = {0, 1};
         }},
        {"stretched middle element inset",
         [](Tree& t) {
             t.frame->sizeDelta = {-100, -10};
         }},
        {"top element's anchors edited",
         [](Tree& t) {
             t.panel->anchorMin = t.panel->anchorMax = {1, 0};
         }},
        {"screen resized", [](Tree&) { Screen::SetSize(1080, 2400); }},
        {"hidden element inset",
         [](Tree& t) {
             t.frame->sizeDelta = {-100, -10};
         },
         true},
        {"hidden element's child re-anchored",
         [](Tree& t) {
             t.badge->anchorMin = t.badge->anchorMax = {0, 0};
         },
         true},
        {"parent of a hidden element resized",
         [](Tree& t) {
             t.panel->sizeDelta = {600, 300};
         },
         true},
        {"screen resized under a hidden element", [](Tree&) { Screen::SetSize(1080, 2400); }, true},
    };
    for (const Case& c : cases) {
        Screen::SetSize(1080, 1920);
        GameObject& panel = Element("Panel", *layer0, {30, -40}, {400, 400});
        GameObject& frame = Element("Frame", panel, {5, 0}, {-40, -40}); // stretched, 20 inside the panel
        GameObject& badge = Element("Badge", frame, {0, 0}, {10, 10});
        Tree tree{panel.GetComponent<RectTransform>(), frame.GetComponent<RectTransform>(),
                  badge.GetComponent<RectTransform>()};
        tree.frame->anchorMin = {0, 0};
        tree.frame->anchorMax = {1, 1};
        tree.badge->anchorMin = tree.badge->anchorMax = tree.badge->pivot = {1, 1};
        scene.Frame(1.0f / 60);
        tree.badge->SetAnchoredPosition({-5, -5});
        for (int i = 0; i < 3; ++i)
            scene.Frame(1.0f / 60); // settled: nothing changes from frame to frame
        RectTransform* rects[] = {tree.panel, tree.frame, tree.badge};
        glm::vec2 anchored[3];
        for (int i = 0; i < 3; ++i)
            anchored[i] = rects[i]->AnchoredPosition();

        if (c.whileFrameHidden) frame.SetActive(false);
        c.edit(tree);
        scene.Frame(1.0f / 60);
        frame.SetActive(true);
        scene.Frame(1.0f / 60);
        for (int i = 0; i < 3; ++i)
            ExpectLaidOut(*rects[i], anchored[i], c.name);
        Destroy(&panel);
        scene.Frame(1.0f / 60);
    }
}

// A canvas may stand under a world object (a hero's HUD) or under an element outside every canvas;
// its tree follows edits there too, and under an element it follows that element's rect.
TEST_F(RectTransformTest, CanvasesUnderOtherObjectsFollowEdits) {
    struct Case {
        const char* name;
        bool underElement;
        void (*edit)(RectTransform& holder, RectTransform& badge);
    };
    const Case cases[] = {
        {"under a world object, screen resized", false,
         [](RectTransform&, RectTransform&) { Screen::SetSize(1080, 2400); }},
        {"under a world object, badge re-anchored", false,
         [](RectTransform&, RectTransform& b) {
             b.anchorMin = b.anchorMax = {0, 0};
         }},
        {"under an element that resizes", true,
         [](RectTransform& h, RectTransform&) {
             h.sizeDelta = {700, 500};
         }},
        {"under an element whose pivot moves", true,
         [](RectTransform& h, RectTransform&) {
             h.pivot = {0, 0};
         }},
    };
    for (const Case& c : cases) {
        Screen::SetSize(1080, 1920);
        GameObject& holder = scene.CreateGameObject("Holder"); // outside every canvas
        if (c.underElement) holder.AddComponent<RectTransform>().sizeDelta = {400, 300};
        GameObject& hud = scene.CreateGameObject("Hud", &holder.GetTransform());
        hud.AddComponent<Canvas>();
        hud.GetComponent<RectTransform>()->Stretch();
        GameObject& badge = Element("Badge", hud, {0, 0}, {10, 10});
        auto* badgeRect = badge.GetComponent<RectTransform>();
        badgeRect->anchorMin = badgeRect->anchorMax = badgeRect->pivot = {1, 1};
        scene.Frame(1.0f / 60);
        badgeRect->SetAnchoredPosition({-5, -5});
        for (int i = 0; i < 3; ++i)
            scene.Frame(1.0f / 60);

        RectTransform* holderRect = holder.GetComponent<RectTransform>();
        c.edit(holderRect ? *holderRect : *badgeRect, *badgeRect);
        scene.Frame(1.0f / 60);
        ExpectLaidOut(*hud.GetComponent<RectTransform>(), glm::vec2(0), c.name);
        ExpectLaidOut(*badgeRect, {-5, -5}, c.name);
        Destroy(&holder);
        scene.Frame(1.0f / 60);
    }
}

TEST_F(RectTransformTest, DrivesTheTransformSoBothTweensWork) {
    GameObject& o = test::UiScene::Element("Moving", *layer0, {0, 0}, {100, 100});
    auto* rect = o.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition({100, 100});
    EXPECT_EQ(glm::vec2(o.GetTransform().LocalPosition()), glm::vec2(-440, -860));
    TweenAnchorPosX(*rect, 300, 0.5f).SetEase(Ease::Linear);
    TweenScale(o.GetTransform(), glm::vec3(2), 0.5f);
    for (int i = 0; i < 30; ++i)
        scene.Frame(1.0f / 60);
    EXPECT_NEAR(rect->AnchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 100, 1e-3f);
    UiRect r = rect->CanvasRect();
    EXPECT_NEAR(r.Size().x, 200, 1e-2f); // the scale shows in the rect on the canvas
    TweenAnchorPosY(*rect, 0, 0.1f);
    TweenAnchorPos(*rect, {0, 50}, 0.1f); // the later tween of y wins each step
    for (int i = 0; i < 10; ++i)
        scene.Frame(1.0f / 60);
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 50, 1e-3f);
    // Setting the Transform directly moves the anchored position with it.
    o.GetTransform().SetLocalPosition({-540 + 520, 0, 0});
    EXPECT_NEAR(rect->AnchoredPosition().x, 520, 1e-3f);
}

} // namespace
} // namespace zc
