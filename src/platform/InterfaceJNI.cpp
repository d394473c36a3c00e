/*
 * Keeps one global reference to the host activity and passes request texts to it. The reference is
 * shared between threads under a mutex, and callOut works on its own local reference, so the
 * activity can be replaced while a call runs. Registering also caches the class loader that
 * JniHelper uses to find classes. The text getters call static methods by class name and so do not
 * need a registered activity.
 */
#include "platform/InterfaceJNI.h"

#include <mutex>

#include "engine/base/Log.h"
#include "platform/JniHelper.h"

namespace {

std::mutex s_activityMutex;
jobject s_activity = nullptr;  // global reference

// A local reference to the activity for one call, so no lock is held while Java runs.
jobject activityLocalRef(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(s_activityMutex);
    // Made while the lock is held, so the global reference cannot be deleted between the test and
    // the copy.
    return s_activity ? env->NewLocalRef(s_activity) : nullptr;
}

}  // namespace

void InterfaceJNI::setJavaActiveObj(jobject activity) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    // The argument is a local reference that ends with the native call, so a global one is needed
    // to keep the activity. Null clears the registration.
    jobject global = activity ? env->NewGlobalRef(activity) : nullptr;
    jobject old;
    {
        std::lock_guard<std::mutex> lock(s_activityMutex);
        old = s_activity;
        s_activity = global;
    }
    // Deleted after the swap, when no other thread can pick it up any more.
    if (old) env->DeleteGlobalRef(old);
    if (activity) JniHelper::cacheClassLoader(env, activity);
    ENG_LOGI("InterfaceJNI: host activity %s", activity ? "registered" : "cleared");
}

void InterfaceJNI::clearJavaActiveObj() {
    JNIEnv* env = JniHelper::getEnv();
    jobject old;
    {
        std::lock_guard<std::mutex> lock(s_activityMutex);
        old = s_activity;
        s_activity = nullptr;
    }
    if (old && env) env->DeleteGlobalRef(old);
}

bool InterfaceJNI::hasJavaActiveObj() {
    std::lock_guard<std::mutex> lock(s_activityMutex);
    return s_activity != nullptr;
}

void InterfaceJNI::callOut(const std::string& json) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        ENG_LOGW("InterfaceJNI: callOut dropped: no Java VM");
        return;
    }
    jobject activity = activityLocalRef(env);
    if (!activity) {
        ENG_LOGW("InterfaceJNI: callOut dropped: no host activity registered");
        return;
    }
    JniMethodInfo info;
    if (JniHelper::getMethodInfo(info, kActivityClass, "callOut", "(Ljava/lang/String;)Ljava/lang/String;")) {
        jstring text = JniHelper::string2jstring(env, json);
        if (text) {
            ENG_LOGD("InterfaceJNI: callOut: %zu bytes", json.size());
            jobject result = env->CallObjectMethod(activity, info.methodID, text);
            // Comes before anything else is done with the env. After an exception the result is
            // null, so there is nothing to release.
            JniHelper::clearException(env, "callOut");
            if (result) env->DeleteLocalRef(result);
            env->DeleteLocalRef(text);
        }
    } else {
        ENG_LOGW("InterfaceJNI: callOut dropped: the activity has no callOut");
    }
    // Local references are released by hand because a native thread that was attached has no Java
    // frame to free them on return.
    env->DeleteLocalRef(activity);
}

std::string InterfaceJNI::getVersionCode() {
    return JniHelper::callStaticStringMethod(kActivityClass, "getVersionCode", "");
}

std::string InterfaceJNI::getDeviceId() {
    return JniHelper::callStaticStringMethod(kActivityClass, "getDeviceId", "Android");
}

std::string InterfaceJNI::getVersionOS() {
    return JniHelper::callStaticStringMethod(kActivityClass, "getVersionOS", "Unknow");
}

std::string InterfaceJNI::getDeviceName() {
    return JniHelper::callStaticStringMethod(kActivityClass, "getDeviceName", "AndroidUnknow");
}

std::string InterfaceJNI::getSdcardPath() {
    return JniHelper::callStaticStringMethod(kActivityClass, "getSdcardPath", "AndroidUnknow");
}

// Without a Java VM the env is null, and the result is "" as for null text.
std::string InterfaceJNI::getJString(jstring text) {
    return JniHelper::jstring2string(JniHelper::getEnv(), text);
}
