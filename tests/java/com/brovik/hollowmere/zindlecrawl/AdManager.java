// Test double of the Android advertising class: answers scripted by the test
// through its static fields, every call recorded, any method made to throw.
package com.brovik.hollowmere.zindlecrawl;

import android.app.Activity;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

public class AdManager {
    public static boolean rewardedReady = true;
    public static boolean interstitialReady = true;
    public static boolean rewardedInterstitialReady = true;
    public static boolean showResult = true;
    public static boolean videoStatus = true;

    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> failing = new HashSet<>();

    /// Back to the defaults: everything ready and watched, nothing failing, no calls.
    public static void Reset() {
        rewardedReady = interstitialReady = rewardedInterstitialReady = showResult = videoStatus = true;
        calls.clear();
        failing.clear();
        GameActivity.currentActivity = new GameActivity();
    }

    /// Makes the named method ("constructor", "Init", "ShowAds", ...) throw from now on, or stop throwing.
    public static void Fail(String method, boolean fail) {
        if (fail) failing.add(method);
        else failing.remove(method);
    }

    /// Every call so far, in order, separated by "|".
    public static String Calls() { return String.join("|", calls); }

    public AdManager() { enter("constructor", ""); }

    public void Init(Activity activity) {
        enter("Init", activity == null ? "null" : activity.getClass().getSimpleName());
        if (activity == null) throw new IllegalStateException("no activity");
    }

    public boolean ShowAds(boolean rewarded) { return enter("ShowAds", rewarded) && showResult; }
    public boolean ShowRewardedAds(boolean rewarded) {
        return enter("ShowRewardedAds", rewarded) && showResult;
    }
    public boolean ShowRewardedInterstitialAds(boolean rewarded) {
        return enter("ShowRewardedInterstitialAds", rewarded) && showResult;
    }
    public boolean IsRewardedReady() { return enter("IsRewardedReady", "") && rewardedReady; }
    public boolean IsRewardedInterstitialReady() {
        return enter("IsRewardedInterstitialReady", "") && rewardedInterstitialReady;
    }
    public boolean IsIntersReady() { return enter("IsIntersReady", "") && interstitialReady; }
    public void LogLevel(String name, String parameter, String level) {
        enter("LogLevel", name + "," + parameter + "," + level);
    }
    public void BannerShow() { enter("BannerShow", ""); }
    public void BannerDestory() { enter("BannerDestory", ""); }
    public static boolean GetVideoStatus() { return enter("GetVideoStatus", "") && videoStatus; }

    /// Records "method(arguments)"; throws when the method is scripted to fail. Always true otherwise.
    private static boolean enter(String method, Object arguments) {
        calls.add(method + "(" + arguments + ")");
        if (failing.contains(method)) throw new IllegalStateException(method + " failed in the test double");
        return true;
    }
}
