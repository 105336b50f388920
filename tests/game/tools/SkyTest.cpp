// Clouds: one at once, then one every 5 to 9 seconds, placed and glided as designed,
// reused once finished, all hidden again when the sky is re-enabled.
#include "game/tools/Sky.h"

#include <cmath>

#include "game/tools/AmbientFixture.h"

namespace zc {
namespace {

class SkyTest : public test::AmbientFixture {
protected:
    SkyTest() {
        GameObject& area =
            scene.CreateGameObject("SkyArea", &scene.FindWithTag("UpCanvas_0")->GetTransform());
        area.AddComponent<RectTransform>().sizeDelta = {1080, 600};
        sky = &area.AddComponent<Sky>();
        sky->sky = area.GetComponent<RectTransform>();
        sky->Cloud = "Prefab/Test/Cloud";
    }
    int Flying() const {
        int count = 0;
        for (const GameObjectRef& cloud : sky->CloudPool)
            count += cloud->ActiveSelf();
        return count;
    }

    Sky* sky = nullptr;
};

TEST_F(SkyTest, TheFirstCloudEntersInTheFirstFrameAtTheRightWithinTheSky) {
    scene.Frame(0.1f);
    ASSERT_EQ(sky->CloudPool.size(), 1u);
    GameObject& cloud = *sky->CloudPool[0].Get();
    EXPECT_EQ(cloud.GetTransform().Parent(), &sky->GetTransform());
    glm::vec3 p = cloud.GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, Sky::EnterX, 520 * 2 * 0.1f / 10); // at most one step of the fastest glide
    EXPECT_LE(std::abs(p.y), 300);
    EXPECT_EQ(sky->indTime, std::floor(sky->indTime));
    EXPECT_GE(sky->indTime, 5);
    EXPECT_LE(sky->indTime, 9);
}

// Sends are whole 5..9 s apart; clouds overlap on their way, finished ones are reused.
TEST_F(SkyTest, CloudsFollowEveryFiveToNineSecondsAndAreReused) {
    std::vector<float> sendTimes;
    float now = 0, lastIndTime = 0;
    size_t most = 0;
    for (int frame = 0; frame < 3000; ++frame) { // 300 s
        scene.Frame(0.1f);
        now += 0.1f;
        if (sky->indTime > lastIndTime) sendTimes.push_back(now);
        lastIndTime = sky->indTime;
        most = std::max(most, static_cast<size_t>(Flying()));
    }
    ASSERT_GT(sendTimes.size(), 30u);
    for (size_t i = 1; i < sendTimes.size(); ++i) {
        float gap = sendTimes[i] - sendTimes[i - 1];
        EXPECT_GE(gap, 5.0f);
        EXPECT_LE(gap, 9.0f + 0.25f); // the frame that finds the wait over, and the next one that sends
    }
    EXPECT_GE(most, 2u) << "several clouds on their way at once";
    EXPECT_LT(sky->CloudPool.size(), sendTimes.size()) << "finished clouds are reused";
    EXPECT_LE(sky->CloudPool.size(), 11u);
}

TEST_F(SkyTest, ACloudGlidesLeftAndHidesWhenItArrives) {
    scene.Frame(0.1f);
    GameObject& cloud = *sky->CloudPool[0].Get();
    float start = cloud.GetTransform().LocalPosition().x;
    scene.Frame(0.1f);
    EXPECT_LT(cloud.GetTransform().LocalPosition().x, start);
    float seconds = 0.1f;
    while (cloud.ActiveSelf() && seconds < 60) {
        scene.Frame(0.1f);
        seconds += 0.1f;
    }
    EXPECT_FALSE(cloud.ActiveSelf());
    EXPECT_GE(seconds, 10 - 0.05f);
    EXPECT_LE(seconds, 49 + 0.25f);
    EXPECT_FLOAT_EQ(cloud.GetComponent<RectTransform>()->AnchoredPosition().x, -Sky::EnterX);
}

// Re-enabling hides every cloud at once; their tweens go on; the hidden ones are reused first.
TEST_F(SkyTest, ReEnablingHidesAllCloudsForReuse) {
    Wait(20);
    ASSERT_GE(Flying(), 2);
    size_t made = sky->CloudPool.size();
    GameObject& first = *sky->CloudPool[0].Get();
    float x = first.GetTransform().LocalPosition().x;
    sky->GetGameObject().SetActive(false);
    sky->GetGameObject().SetActive(true);
    EXPECT_EQ(Flying(), 0);
    scene.Frame(0.1f);
    EXPECT_LT(first.GetTransform().LocalPosition().x, x) << "the hidden cloud's tween goes on";
    sky->indTime = 0;
    scene.Frame(0.1f);
    EXPECT_EQ(sky->CloudPool.size(), made);
    EXPECT_TRUE(first.ActiveSelf());
}

} // namespace
} // namespace zc
