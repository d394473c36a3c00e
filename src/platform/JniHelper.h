#pragma once

#include <jni.h>

#include <string>

// A looked-up Java method. Owns the local reference to its class.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    JniMethodInfo() = default;
    ~JniMethodInfo();
    JniMethodInfo(const JniMethodInfo&) = delete;
    JniMethodInfo& operator=(const JniMethodInfo&) = delete;
};

// The Java VM of the process and what every call into the host needs: an env per thread, class
// look-ups that work from any thread, string conversion and exception hygiene.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The env of the calling thread. A thread the VM does not know is attached on first use
    // and detached when it exits. Null without a VM.
    static JNIEnv* getEnv();

    // Caches the class loader of `obj`'s class (the host activity), so classes of the host are
    // found from threads the VM did not start. Replaces an earlier one.
    static void cacheClassLoader(JNIEnv* env, jobject obj);

    // Local reference to the class ("com/dravik/card/CardActivity"), or null with the failure
    // logged and any Java exception cleared.
    static jclass findClass(JNIEnv* env, const char* className);

    // False (logged, exception cleared) when the class or method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Java string -> UTF-8; null -> "".
    static std::string jstring2string(JNIEnv* env, jstring text);
    // UTF-8 -> new local Java string (null only when the VM is out of memory).
    static jstring string2jstring(JNIEnv* env, const std::string& text);

    // Clears a pending Java exception and logs it with `where`; true if there was one.
    static bool clearException(JNIEnv* env, const char* where);

    // Static "()Ljava/lang/String;" method; `fallback` when the method is missing or returns null.
    static std::string callStaticStringMethod(const char* className, const char* methodName,
                                              const std::string& fallback);
    // Static method of signature "(I)V" or "()V"; false when missing or it threw.
    static bool callStaticVoidMethod(const char* className, const char* methodName, int arg);
    static bool callStaticVoidMethod(const char* className, const char* methodName);
};
