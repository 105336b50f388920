// The Android side through the standard JNI API: the advertising class is found,
// constructed and called by name; a pending Java exception after any call is
// cleared and thrown as AdFailure with the exception's text.
#pragma once

#include <jni.h>
#include <string>

#include "game/ads/AdProvider.h"

namespace zc {

/// The Java names the provider binds to (slash-separated class names, JNI type signatures).
struct JniAdNames {
    std::string adManager = "com/brovik/hollowmere/zindlecrawl/AdManager";
    /// The platform's player class, holding the running activity in a static field.
    std::string player = "com/brovik/hollowmere/zindlecrawl/GameActivity";
    std::string activityField = "currentActivity";
    std::string activityType = "Landroid/app/Activity;";
};

class JniAdProvider : public AdProvider {
public:
    /// vm must outlive the provider; calls are made on the calling thread (attached when needed).
    explicit JniAdProvider(JavaVM* vm, JniAdNames names = {});
    ~JniAdProvider() override;
    JniAdProvider(const JniAdProvider&) = delete;
    JniAdProvider& operator=(const JniAdProvider&) = delete;

    void TakeCurrentActivity() override;
    void CreateInstance() override;
    bool HasInstance() const override { return instance_ != nullptr; }
    void Init() override;
    bool ShowAds(bool rewarded) override { return CallBool("ShowAds", rewarded); }
    bool ShowRewardedAds(bool rewarded) override { return CallBool("ShowRewardedAds", rewarded); }
    bool ShowRewardedInterstitialAds(bool rewarded) override {
        return CallBool("ShowRewardedInterstitialAds", rewarded);
    }
    bool IsRewardedReady() override { return CallBool("IsRewardedReady"); }
    bool IsRewardedInterstitialReady() override { return CallBool("IsRewardedInterstitialReady"); }
    bool IsIntersReady() override { return CallBool("IsIntersReady"); }
    void LogLevel(const std::string& name, const std::string& parameter, const std::string& level) override;
    void BannerShow() override { CallVoid("BannerShow"); }
    void BannerDestory() override { CallVoid("BannerDestory"); }
    bool GetVideoStatus() override;

private:
    JNIEnv& Env() const;
    /// The advertising class (a global reference, looked up once).
    jclass AdClass();
    jmethodID Method(const char* name, const char* signature);
    /// The advertising instance; throws when it was not created.
    jobject Instance() const;
    bool CallBool(const char* method);
    bool CallBool(const char* method, bool argument);
    void CallVoid(const char* method);
    /// Throws AdFailure when a Java exception is pending (clearing it) or when ok is false.
    void Check(const char* what, bool ok = true) const;

    JavaVM* vm_;
    JniAdNames names_;
    jclass adClass_ = nullptr;
    jobject activity_ = nullptr;
    jobject instance_ = nullptr;
};

} // namespace zc
