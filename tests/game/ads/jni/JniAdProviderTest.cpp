// The JNI provider driven through the bridge against a real JVM running the Java
// test double of the Android advertising class (tests/java/).
#include "game/ads/jni/JniAdProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/Context.h"

namespace zc {
namespace {

/// One JVM per process (a JVM cannot be created twice), started on first use.
JavaVM* Jvm() {
    // The static initializer runs once, and its result is kept even when it is null, so a failed
    // start is not tried again.
    static JavaVM* vm = [] {
        // The option below points into this string, which must live until the JVM has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + ZC_AD_DOUBLE_JAR;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // Version, number of options, the options, and JNI_FALSE so that an option the JVM doesn't
        // know fails the start.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return (JavaVM*)nullptr;
        return created;
    }();
    return vm;
}

JNIEnv& Env() {
    // A JNIEnv belongs to one thread. GetEnv finds it only on an attached thread, which the one
    // that created the JVM is, so the tests must stay on that thread.
    JNIEnv* env = nullptr;
    Jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    return *env;
}

/// Scripts the Java double through its static members.
class JavaDouble {
public:
    // A local reference is enough: the thread was attached from native code, so no return to Java
    // frees it between calls.
    JavaDouble() : class_(Env().FindClass("com/brovik/hollowmere/zindlecrawl/AdManager")) {}

    void Reset() {
        Env().CallStaticVoidMethod(class_, Env().GetStaticMethodID(class_, "Reset", "()V"));
        // Every scripting call settles at once, because most JNI functions must not be called
        // while an exception is pending.
        Settle();
    }
    void Set(const char* field, bool value) {
        Env().SetStaticBooleanField(class_, Env().GetStaticFieldID(class_, field, "Z"), value);
        Settle();
    }
    // Makes the named Java method throw from now on, or work again when fail is false.
    void Fail(const char* method, bool fail = true) {
        jstring name = Env().NewStringUTF(method);
        Env().CallStaticVoidMethod(class_, Env().GetStaticMethodID(class_, "Fail", "(Ljava/lang/String;Z)V"),
                                   name, static_cast<jboolean>(fail));
        Settle();
        // Local references would pile up here, as this thread never returns to Java to have them
        // freed.
        Env().DeleteLocalRef(name);
    }
    // Sets the static field the provider reads its activity from to null, so that Init receives
    // null.
    void ClearActivity() {
        jclass player = Env().FindClass("com/brovik/hollowmere/zindlecrawl/GameActivity");
        Env().SetStaticObjectField(
            player, Env().GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"), nullptr);
        Settle();
        Env().DeleteLocalRef(player);
    }
    std::string Calls() {
        auto text = static_cast<jstring>(Env().CallStaticObjectMethod(
            class_, Env().GetStaticMethodID(class_, "Calls", "()Ljava/lang/String;")));
        // Must come before the text is read: after an exception there is no valid string to read.
        Settle();
        const char* chars = Env().GetStringUTFChars(text, nullptr);
        // Copied before the release, after which the characters are no longer valid.
        std::string out = chars;
        Env().ReleaseStringUTFChars(text, chars);
        Env().DeleteLocalRef(text);
        return out;
    }

private:
    /// A scripting call that throws is a broken test, not a case under test.
    static void Settle() {
        if (!Env().ExceptionCheck()) return;
        // Printed before it is cleared, since clearing loses the message and the stack trace.
        Env().ExceptionDescribe();
        Env().ExceptionClear();
        // Not fatal, so it can be used in any helper; the test goes on with no exception pending.
        ADD_FAILURE() << "scripting the Java double threw";
    }
    jclass class_;
};

// Runs the bridge and the JNI provider on the test's own thread against one JVM shared by all
// tests. JavaDouble scripts the Java side and returns the calls it recorded, while a log sink
// collects the lines the bridge writes. SetUp and TearDown keep the Java state, the provider and
// the sink from reaching the next test.
class JniAdProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Jvm(), nullptr) << "the JVM did not start";
        // The double keeps its state in static members, which outlive a test because the JVM does.
        java.Reset();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previousSink = Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        ADControlTamsel::UseProvider(nullptr); // drops the global references while the JVM runs
        Log::SetSink(previousSink);
        // A pending exception would surface in the JNI calls of the next test, far from its cause.
        ASSERT_FALSE(Env().ExceptionCheck()) << "a Java exception was left pending";
    }
    void UseJni(JniAdNames names = {}) {
        // Only installs the provider. The Java constructor runs with the first operation, so a
        // test can still script failures after this.
        ADControlTamsel::UseProvider(std::make_unique<JniAdProvider>(Jvm(), std::move(names)));
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : log) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    JavaDouble java;
    std::vector<std::string> log;
    Log::Sink previousSink;
};

TEST_F(JniAdProviderTest, CallsEachJavaMethodWithItsArguments) {
    UseJni();
    ADControlTamsel::InitAd();
    ADControlTamsel::theNext();
    ADControlTamsel::RewardedVideo();
    ADControlTamsel::RewardedInterstitalVideo();
    ADControlTamsel::IsRewardedReady();
    ADControlTamsel::IsRewardedInterstitialReady();
    ADControlTamsel::IsIntersReady();
    ADControlTamsel::GetVideoStatus();
    ADControlTamsel::ShowBanner();
    ADControlTamsel::destoryBanner();
    ADControlTamsel::LogLevel("Level", "Enter", "3");
    // One constructor and one Init for all the operations. The arguments differ: theNext passes
    // false, both rewarded shows pass true.
    EXPECT_EQ(java.Calls(),
              "constructor()|Init(GameActivity)|ShowAds(false)|ShowRewardedAds(true)|"
              "ShowRewardedInterstitialAds(true)|IsRewardedReady()|IsRewardedInterstitialReady()|"
              "IsIntersReady()|GetVideoStatus()|BannerShow()|BannerDestory()|LogLevel(Level,Enter,3)");
    EXPECT_TRUE(Logged("InitAds"));
}

TEST_F(JniAdProviderTest, AnswersComeFromJava) {
    UseJni();
    // After a reset the double answers true to all three.
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    EXPECT_TRUE(ADControlTamsel::RewardedVideo());
    EXPECT_TRUE(ADControlTamsel::GetVideoStatus());
    // Changed while the instance is in use: the bridge has to ask Java again each time and not
    // keep an earlier answer.
    java.Set("rewardedReady", false);
    java.Set("showResult", false);
    java.Set("videoStatus", false);
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    EXPECT_FALSE(ADControlTamsel::RewardedVideo());
    EXPECT_FALSE(ADControlTamsel::GetVideoStatus());
}

// Each Java exception is cleared after its call and logged; the call answers its failure value,
// and the next call through JNI works again.
TEST_F(JniAdProviderTest, JavaExceptionsBecomeLoggedFailures) {
    struct Case {
        // The Java method to break, which can differ from the bridge's name: theNext ends in
        // ShowAds.
        const char* method;
        bool (*operation)();
        bool onFailure;
    };
    const Case cases[] = {
        {"ShowAds", &ADControlTamsel::theNext, false},
        {"ShowRewardedAds", &ADControlTamsel::RewardedVideo, false},
        {"IsRewardedReady", &ADControlTamsel::IsRewardedReady, false},
        {"IsIntersReady", &ADControlTamsel::IsIntersReady, false},
        {"GetVideoStatus", &ADControlTamsel::GetVideoStatus, true},
    };
    UseJni();
    // The instance must exist before the loop, so that a failure comes from the tested method and
    // not from the creation.
    ADControlTamsel::InitAd();
    java.Set("videoStatus", false); // so that a failed status query (true) differs from the answer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        java.Fail(c.method);
        // Keeps the message of an earlier case from satisfying the check.
        log.clear();
        EXPECT_EQ(c.operation(), c.onFailure);
        EXPECT_TRUE(Logged(std::string("java.lang.IllegalStateException: ") + c.method +
                           " failed in the test double"));
        java.Fail(c.method, false);
        // Works again with the same instance and gives the opposite of the failure value: true
        // from the shows and readiness queries, false from the status query.
        EXPECT_EQ(c.operation(), !c.onFailure);
    }
}

TEST_F(JniAdProviderTest, FailedConstructionIsRetriedByTheNextOperation) {
    UseJni();
    // Still in time, as nothing has been constructed yet.
    java.Fail("constructor");
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    // A second attempt that also fails; the status query answers true where the others answer
    // false.
    EXPECT_TRUE(ADControlTamsel::GetVideoStatus());
    // The word after "error!" names the step that threw, followed by the Java exception.
    EXPECT_TRUE(Logged("  init  error!constructor: java.lang.IllegalStateException: constructor failed"));
    EXPECT_TRUE(Logged("the advertising instance was not created"));
    java.Fail("constructor", false);
    // The third attempt succeeds, with no need to install the provider again.
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    EXPECT_TRUE(Logged("InitAds"));
}

// An instance whose Init failed stays: the next operations use it without constructing again.
TEST_F(JniAdProviderTest, InitFailureKeepsTheInstance) {
    // Runs after SetUp's reset, which also has to restore the activity for later tests in the same
    // JVM.
    java.ClearActivity();
    UseJni();
    ADControlTamsel::InitAd();
    EXPECT_TRUE(Logged("  init  error!Init: java.lang.IllegalStateException: no activity"));
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    // The null activity reached Init, and the query that followed caused neither a second
    // constructor nor a second Init.
    EXPECT_EQ(java.Calls(), "constructor()|Init(null)|IsRewardedReady()");
}

// A whole rewarded request through JNI: readiness, the show, no pay while Java reports the
// video unwatched, the pay on the next regain of focus once it is watched.
TEST_F(JniAdProviderTest, ARewardedVideoIsPaidOnRegainingFocusOnceWatched) {
    // This fixture has no game scene of its own, so the test sets up the assets root, a fresh
    // context and a scene itself.
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    Context::ResetForTests();
    // Must exist before the bridge's Instance is asked for, which makes its component in a scene
    // when there is none.
    Scene scene;
    UseJni();
    std::vector<std::string> paid;
    int failed = 0;
    ADControlTamsel::Instance().ShowRewardedVideo(
        [&](bool, const std::string& placement) { paid.push_back(placement); }, [&] { ++failed; }, "Revive");
    java.Set("videoStatus", false);
    scene.BroadcastFocus(false);
    // Java is asked on this regain and answers false; the request stays pending.
    scene.BroadcastFocus(true);
    EXPECT_TRUE(paid.empty());
    java.Set("videoStatus", true);
    // No loss of focus is needed first: the regain alone makes the bridge ask again.
    scene.BroadcastFocus(true);
    EXPECT_EQ(paid, std::vector<std::string>{"Revive"});
    EXPECT_EQ(failed, 0);
    // Two status queries for two regains; the loss of focus between them and the request asked for
    // none.
    EXPECT_EQ(java.Calls(),
              "constructor()|Init(GameActivity)|IsRewardedReady()|LogLevel(Reward,Revive_HasAd,0)|"
              "ShowRewardedAds(true)|GetVideoStatus()|GetVideoStatus()");
    // A second request now takes the failure path. It passes no completion callback, as none may
    // run.
    java.Set("rewardedReady", false);
    ADControlTamsel::Instance().ShowRewardedVideo(
        nullptr, [&] { ++failed; }, "Revive");
    EXPECT_EQ(failed, 1);
    Context::ResetForTests();
}

TEST_F(JniAdProviderTest, MissingJavaNamesFailGracefully) {
    struct Case {
        JniAdNames names;
        const char* logged;
    };
    // Each starts from the default names and gets one wrong entry, so exactly one lookup fails in
    // each case.
    JniAdNames missingClass, missingField, wrongActivityType;
    missingClass.adManager = "com/brovik/hollowmere/zindlecrawl/NoSuchManager";
    missingField.activityField = "noSuchActivity";
    // The field exists, but JNI looks it up by name and type together, so a wrong type gives the
    // same error as a missing name.
    wrongActivityType.activityType = "Ljava/lang/String;";
    const Case cases[] = {{missingClass, "java.lang.NoClassDefFoundError"},
                          {missingField, "java.lang.NoSuchFieldError"},
                          {wrongActivityType, "java.lang.NoSuchFieldError"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new provider for each case, so its lookups start over with the case's names.
        UseJni(c.names);
        log.clear();
        // A failed lookup counts as a failed creation: the usual failure values, and no exception
        // left for TearDown to find.
        EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
        EXPECT_TRUE(ADControlTamsel::GetVideoStatus());
        EXPECT_TRUE(Logged(std::string("  init  error!")));
        EXPECT_TRUE(Logged(c.logged));
    }
}

} // namespace
} // namespace zc
