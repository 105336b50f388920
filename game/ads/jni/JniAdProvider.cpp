// JNI calls into the Android advertising class, each followed by an exception check.
#include "game/ads/jni/JniAdProvider.h"

namespace zc {
namespace {

/// Frees the local references made during one operation, also when it throws.
class LocalFrame {
public:
    // Asks for room for 16 local references, more than any one operation here creates.
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(16); }
    // Passing null carries no reference out of the frame, so whatever must outlive the operation
    // needs a global reference first.
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& env_;
};

/// The exception's toString(), e.g. "java.lang.IllegalStateException: no activity".
std::string Describe(JNIEnv& env, jthrowable error) {
    // The caller must have cleared the pending exception already, because JNI forbids most calls,
    // FindClass included, while one is pending.
    jclass throwable = env.FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env.GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    auto text = toString ? static_cast<jstring>(env.CallObjectMethod(error, toString)) : nullptr;
    // toString() may itself throw or return null. Clearing here keeps that second exception from
    // leaking into the next JNI call.
    if (env.ExceptionCheck() || !text) {
        env.ExceptionClear();
        return "a Java exception";
    }
    const char* chars = env.GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "a Java exception";
    if (chars) env.ReleaseStringUTFChars(text, chars);
    return out;
}

} // namespace

JniAdProvider::JniAdProvider(JavaVM* vm, JniAdNames names) : vm_(vm), names_(std::move(names)) {}

JniAdProvider::~JniAdProvider() {
    JNIEnv* env = nullptr;
    // Uses GetEnv directly because Env() may attach the thread or throw, which a destructor must
    // not do. Without an environment the global references are left as they are.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    for (jobject ref : {static_cast<jobject>(adClass_), activity_, instance_}) {
        if (ref) env->DeleteGlobalRef(ref);
    }
}

// A JNIEnv belongs to one thread, so it is looked up on each use and not stored; a detached thread
// is attached on the way.
JNIEnv& JniAdProvider::Env() const {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**, hence
        // the two forms.
        vm_->AttachCurrentThread(&env, nullptr);
#else
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    }
    // Covers a failed attach as well as a GetEnv error other than "detached".
    if (!env) throw AdFailure("no Java environment on this thread");
    return *env;
}

// Turns the outcome of the preceding JNI call into C++ terms: a pending Java exception becomes an
// AdFailure carrying its text, and a null result without an exception, passed as ok = false,
// becomes a plain "failed". It must follow each call that can throw, before the next JNI call.
void JniAdProvider::Check(const char* what, bool ok) const {
    JNIEnv& env = Env();
    if (env.ExceptionCheck()) {
        jthrowable error = env.ExceptionOccurred();
        // Cleared before Describe, which makes JNI calls of its own.
        env.ExceptionClear();
        std::string text = Describe(env, error);
        env.DeleteLocalRef(error);
        throw AdFailure(std::string(what) + ": " + text);
    }
    if (!ok) throw AdFailure(std::string(what) + " failed");
}

jclass JniAdProvider::AdClass() {
    if (adClass_) return adClass_;
    JNIEnv& env = Env();
    LocalFrame frame(env);
    jclass local = env.FindClass(names_.adManager.c_str());
    Check(names_.adManager.c_str(), local != nullptr);
    // The class found is a local reference that ends with the frame; the global one can be cached
    // across calls and threads.
    adClass_ = static_cast<jclass>(env.NewGlobalRef(local));
    return adClass_;
}

jmethodID JniAdProvider::Method(const char* name, const char* signature) {
    // The signature selects the Java overload: "()Z" takes nothing and returns a boolean, "(Z)Z"
    // takes one boolean.
    jmethodID method = Env().GetMethodID(AdClass(), name, signature);
    Check(name, method != nullptr);
    return method;
}

jobject JniAdProvider::Instance() const {
    // Stops a null object from reaching a JNI call, where it would not surface as a catchable C++
    // exception.
    if (!instance_) throw AdFailure("the advertising instance was not created");
    return instance_;
}

void JniAdProvider::TakeCurrentActivity() {
    JNIEnv& env = Env();
    LocalFrame frame(env);
    jclass player = env.FindClass(names_.player.c_str());
    Check(names_.player.c_str(), player != nullptr);
    jfieldID field = env.GetStaticFieldID(player, names_.activityField.c_str(), names_.activityType.c_str());
    Check(names_.activityField.c_str(), field != nullptr);
    jobject activity = env.GetStaticObjectField(player, field);
    // Only an exception counts as failure here; a null field value is accepted and stored as null.
    Check(names_.activityField.c_str());
    // The old reference is released only after the new value was read, so a failed lookup leaves
    // the previous activity in place.
    if (activity_) env.DeleteGlobalRef(activity_);
    activity_ = activity ? env.NewGlobalRef(activity) : nullptr;
}

void JniAdProvider::CreateInstance() {
    JNIEnv& env = Env();
    LocalFrame frame(env);
    // JNI names every constructor "<init>" and gives it the return type void.
    jmethodID constructor = Method("<init>", "()V");
    jobject object = env.NewObject(AdClass(), constructor);
    Check("constructor", object != nullptr);
    // Assigned last, so a throw from the steps above does not touch instance_.
    instance_ = env.NewGlobalRef(object);
}

void JniAdProvider::Init() {
    // The type is a JNI descriptor: "Landroid/app/Activity;" gives "(Landroid/app/Activity;)V".
    std::string signature = "(" + names_.activityType + ")V";
    jmethodID method = Method("Init", signature.c_str());
    Env().CallVoidMethod(Instance(), method, activity_);
    Check("Init");
}

bool JniAdProvider::CallBool(const char* method) {
    jmethodID id = Method(method, "()Z");
    jboolean result = Env().CallBooleanMethod(Instance(), id);
    // The result means nothing if Java threw, so it is read only after the check.
    Check(method);
    return result == JNI_TRUE;
}

bool JniAdProvider::CallBool(const char* method, bool argument) {
    jmethodID id = Method(method, "(Z)Z");
    jboolean result = Env().CallBooleanMethod(Instance(), id, static_cast<jboolean>(argument));
    Check(method);
    return result == JNI_TRUE;
}

void JniAdProvider::CallVoid(const char* method) {
    jmethodID id = Method(method, "()V");
    Env().CallVoidMethod(Instance(), id);
    Check(method);
}

void JniAdProvider::LogLevel(const std::string& name, const std::string& parameter,
                             const std::string& level) {
    JNIEnv& env = Env();
    // Frees the three strings at the end of each event; on a native thread that stays attached
    // they would otherwise pile up.
    LocalFrame frame(env);
    jmethodID method = Method("LogLevel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // The texts are plain UTF-8 (event names, placements, level numbers): the same bytes in JNI's form.
    jstring texts[3];
    const std::string* values[3] = {&name, &parameter, &level};
    for (int i = 0; i < 3; ++i) {
        texts[i] = env.NewStringUTF(values[i]->c_str());
        // Checked inside the loop, since a failed allocation leaves an exception pending that must
        // not meet the next NewStringUTF.
        Check("LogLevel", texts[i] != nullptr);
    }
    env.CallVoidMethod(Instance(), method, texts[0], texts[1], texts[2]);
    Check("LogLevel");
}

bool JniAdProvider::GetVideoStatus() {
    jclass adClass = AdClass();
    // A static method, called on the class, so unlike the other calls it does not need Instance().
    jmethodID method = Env().GetStaticMethodID(adClass, "GetVideoStatus", "()Z");
    Check("GetVideoStatus", method != nullptr);
    jboolean result = Env().CallStaticBooleanMethod(adClass, method);
    Check("GetVideoStatus");
    return result == JNI_TRUE;
}

} // namespace zc
