#pragma once

#include <jni.h>

#include <string>

// Calls into the host activity "com/dravik/card/CardActivity".
class InterfaceJNI {
public:
    static constexpr const char* kActivityClass = "com/dravik/card/CardActivity";

    // Keeps a global reference to the host activity (replacing an earlier one) and caches its
    // class loader. Callable from any thread.
    static void setJavaActiveObj(jobject activity);
    // Drops the reference (tests; process end).
    static void clearJavaActiveObj();
    static bool hasJavaActiveObj();

    // Hands a request text to the activity's callOut; dropped (one log line) without an
    // activity or method. The host's return value is ignored.
    static void callOut(const std::string& json);

    // The host's texts, or the fallback when the method or its result is missing.
    static std::string getVersionCode();  // ""
    static std::string getDeviceId();     // "Android"
    static std::string getVersionOS();    // "Unknow"
    static std::string getDeviceName();   // "AndroidUnknow"
    static std::string getSdcardPath();   // "AndroidUnknow"

    // Java string -> UTF-8 on the calling thread's env; null -> "".
    static std::string getJString(jstring text);
};
