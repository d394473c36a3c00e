/*
 * Gives native code an env for the current thread, finds Java classes and methods, converts
 * strings and turns Java exceptions into log lines. setJavaVM has to come first; without it getEnv
 * returns null and the call helpers report failure or return their fallback. cacheClassLoader then
 * lets findClass reach the app's classes from threads started in native code. methodInfo joins
 * these steps and fills a JniMethodInfo, whose destructor releases the class reference.
 */
#include "platform/JniHelper.h"

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "platform/Utf16.h"

namespace {

std::atomic<JavaVM*> s_vm{nullptr};

std::mutex s_loaderMutex;
jobject s_classLoader = nullptr;  // global reference
// A method ID is not a reference and needs no release. It is guarded by the same mutex because it
// is read together with the loader.
jmethodID s_loadClass = nullptr;

// Detaches, at thread exit, a thread that getEnv attached.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};
// One per thread. vm stays null on threads that Java started or that others attached, so those are
// not detached here.
thread_local ThreadDetacher t_detacher;

// Deletes a local reference when it leaves scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject obj) : m_env(env), m_obj(obj) {}
    ~LocalRef() {
        if (m_obj) m_env->DeleteLocalRef(m_obj);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return m_obj; }

private:
    JNIEnv* m_env;
    jobject m_obj;
};

// ClassLoader.loadClass expects "util.FacebookHelper", while FindClass takes
// "util/FacebookHelper".
std::string dotted(const char* className) {
    std::string name(className);
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

}  // namespace

JniMethodInfo::~JniMethodInfo() {
    if (env && classID) env->DeleteLocalRef(classID);
}

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return s_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = s_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching it; other states are reported as failure.
    if (state != JNI_EDETACHED) {
        ENG_LOGE("JniHelper: GetEnv failed: %d", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        ENG_LOGE("JniHelper: attaching a thread failed");
        return nullptr;
    }
    // Set only after a successful attach. Android aborts the process if a thread exits while still
    // attached.
    t_detacher.vm = vm;
    return static_cast<JNIEnv*>(env);
}

void JniHelper::cacheClassLoader(JNIEnv* env, jobject obj) {
    if (!env || !obj) return;
    LocalRef cls(env, env->GetObjectClass(obj));
    LocalRef classClass(env, env->FindClass("java/lang/Class"));
    LocalRef loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    // The exception test stands first so that it runs even when a class is null; a failed
    // FindClass leaves an exception pending.
    if (clearException(env, "cacheClassLoader") || !classClass.get() || !loaderClass.get()) return;
    const jmethodID getLoader = env->GetMethodID(static_cast<jclass>(classClass.get()), "getClassLoader",
                                                 "()Ljava/lang/ClassLoader;");
    const jmethodID loadClass = env->GetMethodID(static_cast<jclass>(loaderClass.get()), "loadClass",
                                                 "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env, "cacheClassLoader") || !getLoader || !loadClass) return;
    // Called on the object's class and not on the object itself, which gives the loader that
    // loaded that class.
    LocalRef loader(env, env->CallObjectMethod(cls.get(), getLoader));
    if (clearException(env, "getClassLoader") || !loader.get()) return;
    jobject global = env->NewGlobalRef(loader.get());
    jobject old;
    {
        // Loader and method ID are replaced under one lock, so findClass cannot see one without
        // the other.
        std::lock_guard<std::mutex> lock(s_loaderMutex);
        old = s_classLoader;
        s_classLoader = global;
        s_loadClass = loadClass;
    }
    if (old) env->DeleteGlobalRef(old);
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_loaderMutex);
        if (s_classLoader) {
            // A local reference taken under the lock stays valid if the global one is replaced,
            // and the lock is free again before Java code runs.
            loader = env->NewLocalRef(s_classLoader);
            loadClass = s_loadClass;
        }
    }
    jclass cls = nullptr;
    if (loader) {
        LocalRef loaderRef(env, loader);
        LocalRef name(env, string2jstring(env, dotted(className)));
        if (name.get()) cls = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name.get()));
    } else {
        // Used until a loader has been cached. On a natively attached thread FindClass searches
        // the system loader, which does not know the app's own classes.
        cls = env->FindClass(className);
    }
    // loadClass reports a missing class by throwing, so the exception is cleared here and the
    // caller just gets null.
    if (clearException(env, className) && cls) {
        env->DeleteLocalRef(cls);
        cls = nullptr;
    }
    if (!cls) ENG_LOGW("JniHelper: class not found: %s", className);
    return cls;
}

static bool methodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                       const char* signature, bool isStatic) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        ENG_LOGW("JniHelper: no Java VM: %s.%s not called", className, methodName);
        return false;
    }
    jclass cls = JniHelper::findClass(env, className);
    if (!cls) return false;
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                            : env->GetMethodID(cls, methodName, signature);
    if (JniHelper::clearException(env, methodName) || !id) {
        ENG_LOGW("JniHelper: method not found: %s.%s%s", className, methodName, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    // Lets one info be used for several lookups without leaking the earlier class. A failed lookup
    // returns before this point and leaves info as it was.
    if (info.env && info.classID) info.env->DeleteLocalRef(info.classID);
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return methodInfo(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return methodInfo(info, className, methodName, signature, false);
}

// Reads UTF-16 units because JNI's own UTF calls use a modified UTF-8, in which an emoji becomes
// two three-byte sequences in place of one of four bytes.
std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const jsize len = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(len), u'\0');
    if (len > 0) env->GetStringRegion(text, 0, len, reinterpret_cast<jchar*>(&units[0]));
    if (clearException(env, "jstring2string")) return "";
    return utf16::toUtf8(units);
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    const std::u16string units = utf16::fromUtf8(text);
    // The length is passed explicitly, so a zero character inside the text does not cut it short.
    // On failure the result is null with the exception already cleared, and callers test for that.
    jstring s =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(env, "string2jstring");
    return s;
}

bool JniHelper::clearException(JNIEnv* env, const char* where) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable ex = env->ExceptionOccurred();
    // Must come before the exception is examined, since calls such as GetObjectClass are not
    // allowed while one is pending. ex keeps it reachable.
    env->ExceptionClear();
    std::string text = "(unknown)";
    if (ex) {
        LocalRef cls(env, env->GetObjectClass(ex));
        const jmethodID toString =
            env->GetMethodID(static_cast<jclass>(cls.get()), "toString", "()Ljava/lang/String;");
        if (toString) {
            LocalRef desc(env, env->CallObjectMethod(ex, toString));
            // toString can throw as well; that second exception is dropped and the log shows
            // "(unknown)".
            if (env->ExceptionCheck())
                env->ExceptionClear();
            else if (desc.get())
                text = jstring2string(env, static_cast<jstring>(desc.get()));
        } else {
            env->ExceptionClear();
        }
        env->DeleteLocalRef(ex);
    }
    ENG_LOGE("JniHelper: Java exception in %s: %s", where ? where : "?", eng::logEscape(text).c_str());
    return true;
}

// The fallback covers a missing method, an exception and a null result. An empty string from Java
// counts as an answer and is returned as "".
std::string JniHelper::callStaticStringMethod(const char* className, const char* methodName,
                                              const std::string& fallback) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()Ljava/lang/String;")) return fallback;
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    if (clearException(info.env, methodName)) return fallback;
    if (!result) return fallback;
    std::string text = jstring2string(info.env, static_cast<jstring>(result));
    info.env->DeleteLocalRef(result);
    return text;
}

// True only if the method was found and returned without an exception. The signature must match
// exactly, so a Java method taking a long is not found.
bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName, int arg) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "(I)V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(arg));
    return !clearException(info.env, methodName);
}

bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    return !clearException(info.env, methodName);
}
