/*
 * Starts the Java VM, binds the native methods of three Java classes to functions in this
 * executable, and creates the activity and renderer objects. start() comes first, since the other
 * calls use the environment, classes and method IDs it caches. After that each event or frame
 * becomes one call into Java, followed by check(), which reports and clears an exception so that
 * the caller can go on.
 */
#include "JavaHost.h"

#include <cstdio>
#include <vector>

#include "HostJvm.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

// Finds the declaration by comparing text, not pointers. The result points at a static object and
// stays valid; an unknown name gives null.
const HostJvm::ClassDecl* declFor(const char* name) {
    for (const HostJvm::ClassDecl* d : {&HostJvm::activity(), &HostJvm::renderer(), &HostJvm::helper()}) {
        if (std::string(d->name) == name) return d;
    }
    return nullptr;
}

}  // namespace

bool JavaHost::start(const std::string& classPath) {
    if (!HostJvm::start(classPath, m_vm, m_env)) {
        m_error = "the Java VM did not start";
        return false;
    }
    // What the VM does when it loads the module's library.
    JNI_OnLoad(m_vm, nullptr);
    // Natives are bound before an object is made or onCreate runs, because Java code that reaches
    // an unbound native method throws UnsatisfiedLinkError. The chain stops at the first failure,
    // and registerClass() has already set the error text.
    if (!registerClass(HostJvm::activity().name, m_activityClass) ||
        !registerClass(HostJvm::renderer().name, m_rendererClass) ||
        !registerClass(HostJvm::helper().name, m_helperClass))
        return false;

    jmethodID activityCtor = m_env->GetMethodID(m_activityClass, "<init>", "()V");
    jmethodID onCreate = m_env->GetMethodID(m_activityClass, "onCreate", "()V");
    jmethodID rendererCtor = m_env->GetMethodID(m_rendererClass, "<init>", "()V");
    // The type strings must match the Java declarations exactly: "(II)V" takes two ints and
    // returns nothing, "(IFF)V" takes an int and two floats. A method declared otherwise is not
    // found, even under the right name.
    m_onSurfaceCreated = m_env->GetMethodID(m_rendererClass, "onSurfaceCreated", "(II)V");
    m_onDrawFrame = m_env->GetMethodID(m_rendererClass, "onDrawFrame", "()V");
    m_touchesBegin = m_env->GetStaticMethodID(m_rendererClass, "nativeTouchesBegin", "(IFF)V");
    m_touchesMove = m_env->GetStaticMethodID(m_rendererClass, "nativeTouchesMove", "(IFF)V");
    m_touchesEnd = m_env->GetStaticMethodID(m_rendererClass, "nativeTouchesEnd", "(IFF)V");
    m_touchesCancel = m_env->GetStaticMethodID(m_rendererClass, "nativeTouchesCancel", "(IFF)V");
    m_keyBack = m_env->GetStaticMethodID(m_rendererClass, "nativeKeyBack", "()V");
    m_onPause = m_env->GetStaticMethodID(m_rendererClass, "nativeOnPause", "()V");
    m_onResume = m_env->GetStaticMethodID(m_rendererClass, "nativeOnResume", "()V");
    if (!activityCtor || !onCreate || !rendererCtor || !m_onSurfaceCreated || !m_onDrawFrame ||
        !m_touchesBegin || !m_touchesMove || !m_touchesEnd || !m_touchesCancel || !m_keyBack || !m_onPause ||
        !m_onResume) {
        // A failed lookup returns null and leaves a Java exception pending, which is cleared here
        // because the failure is reported through m_error.
        m_env->ExceptionClear();
        m_error = "a method of the stand-in host classes is missing";
        return false;
    }
    jobject activity = m_env->NewObject(m_activityClass, activityCtor);
    jobject renderer = m_env->NewObject(m_rendererClass, rendererCtor);
    if (!activity || !renderer) {
        m_env->ExceptionClear();
        m_error = "the stand-in activity or renderer could not be made";
        return false;
    }
    // Local references belong to the current native frame and thread, while global ones keep both
    // objects alive for the later calls.
    m_activity = m_env->NewGlobalRef(activity);
    m_renderer = m_env->NewGlobalRef(renderer);
    m_env->DeleteLocalRef(activity);
    m_env->DeleteLocalRef(renderer);
    m_env->CallVoidMethod(m_activity, onCreate);
    if (m_env->ExceptionCheck()) {
        m_env->ExceptionDescribe();
        m_error = "the stand-in activity's onCreate threw";
        return false;
    }
    return true;
}

// Registers every native the class declares with the entry the executable exports under its JNI
// name, so a misnamed or missing entry stops here as it would stop the host.
bool JavaHost::registerClass(const char* name, jclass& out) {
    const HostJvm::ClassDecl* decl = declFor(name);
    // With no Java caller on the stack, FindClass uses the system class loader, so the class has
    // to be on the class path given to start().
    jclass local = m_env->FindClass(name);
    if (!local || !decl) {
        m_env->ExceptionClear();
        m_error = std::string("stand-in class missing: ") + name;
        return false;
    }
    std::vector<std::string> missing;
    const std::vector<JNINativeMethod> table = HostJvm::nativeTable(*decl, missing);
    // Checked before registering, so a class is never bound with part of its table. Only the first
    // missing symbol is named in the error.
    if (!missing.empty()) {
        m_error = "no native entry " + missing.front();
        return false;
    }
    if (m_env->RegisterNatives(local, table.data(), static_cast<jint>(table.size())) != JNI_OK) {
        m_env->ExceptionClear();
        m_error = std::string("natives of ") + name + " not registered";
        return false;
    }
    // The global reference also keeps the class from being unloaded, which would invalidate the
    // method IDs taken from it.
    out = static_cast<jclass>(m_env->NewGlobalRef(local));
    m_env->DeleteLocalRef(local);
    return true;
}

// Must follow each call into Java: with an exception pending, most JNI functions may not be
// called. The stack trace is printed before the exception is cleared, then the entry's name is
// added; nothing is returned to the caller.
void JavaHost::check(const char* where) {
    if (!m_env->ExceptionCheck()) return;
    m_env->ExceptionDescribe();
    m_env->ExceptionClear();
    std::fprintf(stderr, "desktop: %s threw\n", where);
}

void JavaHost::surfaceCreated(int width, int height) {
    m_env->CallVoidMethod(m_renderer, m_onSurfaceCreated, jint(width), jint(height));
    check("onSurfaceCreated");
}

void JavaHost::drawFrame() {
    m_env->CallVoidMethod(m_renderer, m_onDrawFrame);
    check("onDrawFrame");
}

// The four touch entries share one signature and are static, so they differ only in the method ID
// and need the class, not the renderer object.
void JavaHost::callTouch(jmethodID method, int id, float x, float y) {
    m_env->CallStaticVoidMethod(m_rendererClass, method, jint(id), jfloat(x), jfloat(y));
    check("a touch entry");
}

void JavaHost::touchBegin(int id, float x, float y) {
    callTouch(m_touchesBegin, id, x, y);
}

void JavaHost::touchMove(int id, float x, float y) {
    callTouch(m_touchesMove, id, x, y);
}

void JavaHost::touchEnd(int id, float x, float y) {
    callTouch(m_touchesEnd, id, x, y);
}

void JavaHost::touchCancel(int id, float x, float y) {
    callTouch(m_touchesCancel, id, x, y);
}

void JavaHost::keyBack() {
    m_env->CallStaticVoidMethod(m_rendererClass, m_keyBack);
    check("nativeKeyBack");
}

void JavaHost::pause() {
    m_env->CallStaticVoidMethod(m_rendererClass, m_onPause);
    check("nativeOnPause");
}

void JavaHost::resume() {
    m_env->CallStaticVoidMethod(m_rendererClass, m_onResume);
    check("nativeOnResume");
}
