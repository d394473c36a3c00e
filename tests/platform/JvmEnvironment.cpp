/*
 * Brings up one JVM inside the test process and gives the test suites small helpers for working
 * with Java objects through it. A global gtest environment starts the VM, runs the module's
 * JNI_OnLoad and binds the native methods of three host classes, leaving the JNIEnv and the class
 * references in file-level globals. The helpers below read those globals directly, so they work
 * only once that set-up has run, and only on the thread that ran it. Host state lives in static
 * Java fields and outlasts a single test, which is why resetHost exists.
 */
#include "JvmEnvironment.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>

#include "HostJvm.h"

// The JVM handles its own SEGVs (null checks, safepoints). The leak check stops every thread at
// exit, and the JVM's threads now and then crash its tracer, so JVM processes skip it; the
// module code they drive is leak-checked by the suites without a JVM.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace hostjvm {

namespace {

JavaVM* g_vm = nullptr;
// A JNIEnv is valid only on the thread it was obtained on, so the helpers must not be called from
// another thread.
JNIEnv* g_env = nullptr;
jclass g_activity = nullptr;
jclass g_renderer = nullptr;
jclass g_helper = nullptr;

// Counts through reflection. getDeclaredMethods leaves out inherited methods, so the result covers
// this class alone.
int countNativeMethods(JNIEnv* env, jclass cls) {
    jclass classClass = env->FindClass("java/lang/Class");
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID declared = env->GetMethodID(classClass, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    jmethodID modifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, declared));
    int natives = 0;
    for (jsize i = 0; i < env->GetArrayLength(methods); ++i) {
        jobject m = env->GetObjectArrayElement(methods, i);
        if (env->CallIntMethod(m, modifiers) & 0x100) ++natives;  // java.lang.reflect.Modifier.NATIVE
        // No Java frame returns here to free local references, so each one is dropped by hand;
        // otherwise they would pile up over the loop.
        env->DeleteLocalRef(m);
    }
    env->DeleteLocalRef(methods);
    env->DeleteLocalRef(methodClass);
    env->DeleteLocalRef(classClass);
    return natives;
}

// Registers every native the class declares with the function the executable exports under its
// JNI name, so a misnamed or missing entry fails here as it would fail in the host.
jclass registerClass(const HostJvm::ClassDecl& decl) {
    const char* name = decl.name;
    jclass local = g_env->FindClass(name);
    if (!local) {
        g_env->ExceptionDescribe();
        ADD_FAILURE() << "stand-in class missing: " << name;
        return nullptr;
    }
    // Catches a native that the Java class has but the declaration lacks. RegisterNatives would
    // not notice it, as it looks only at the entries it is given.
    EXPECT_EQ(countNativeMethods(g_env, local), static_cast<int>(decl.natives.size())) << name;
    std::vector<std::string> missing;
    const std::vector<JNINativeMethod> table = HostJvm::nativeTable(decl, missing);
    for (const std::string& symbol : missing) ADD_FAILURE() << "no native entry " << symbol;
    EXPECT_EQ(g_env->RegisterNatives(local, table.data(), static_cast<jint>(table.size())), JNI_OK) << name;
    if (g_env->ExceptionCheck()) g_env->ExceptionDescribe();
    // FindClass gives a local reference. The global one keeps the class usable from later tests
    // and is held until the process ends.
    auto global = static_cast<jclass>(g_env->NewGlobalRef(local));
    g_env->DeleteLocalRef(local);
    return global;
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The application opens a sound device at start-up; the tests play nothing aloud.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // A fatal check, because the steps below use g_vm and g_env.
        ASSERT_TRUE(HostJvm::start(HOST_CLASSES_DIR, g_vm, g_env));
        ASSERT_EQ(JNI_OnLoad(g_vm, nullptr), JNI_VERSION_1_4);

        g_activity = registerClass(HostJvm::activity());
        g_renderer = registerClass(HostJvm::renderer());
        g_helper = registerClass(HostJvm::helper());
    }
    // The VM stays up until the process ends: it cannot be started twice in one process.
};

// The initialiser runs before main, so gtest knows the environment before it starts any test.
// gtest takes ownership of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

JNIEnv* env() {
    return g_env;
}
jclass activityClass() {
    return g_activity;
}
jclass rendererClass() {
    return g_renderer;
}
jclass helperClass() {
    return g_helper;
}

// The length is passed explicitly, so embedded nul units and unpaired surrogates reach Java
// unchanged.
jstring newString(const std::u16string& text) {
    return g_env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::u16string units(jstring text) {
    // A null reference and an empty Java string both come back as empty text, so callers cannot
    // tell them apart.
    if (!text) return u"";
    std::u16string out(static_cast<size_t>(g_env->GetStringLength(text)), u'\0');
    if (!out.empty())
        g_env->GetStringRegion(text, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(&out[0]));
    return out;
}

void setStaticString(jclass cls, const char* field, jstring value) {
    jfieldID id = g_env->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    ASSERT_NE(id, nullptr) << field;
    g_env->SetStaticObjectField(cls, id, value);
}

void setStaticBool(jclass cls, const char* field, bool value) {
    jfieldID id = g_env->GetStaticFieldID(cls, field, "Z");
    ASSERT_NE(id, nullptr) << field;
    g_env->SetStaticBooleanField(cls, id, value ? JNI_TRUE : JNI_FALSE);
}

std::vector<std::u16string> takeStrings(jclass cls, const char* method) {
    std::vector<std::u16string> out;
    jmethodID id = g_env->GetStaticMethodID(cls, method, "()[Ljava/lang/String;");
    // ASSERT macros need a void function, so the check here is an EXPECT followed by an early
    // return.
    EXPECT_NE(id, nullptr) << method;
    if (!id) return out;
    auto array = static_cast<jobjectArray>(g_env->CallStaticObjectMethod(cls, id));
    // A null array yields an empty list, as the condition tests it before asking for the length.
    for (jsize i = 0; array && i < g_env->GetArrayLength(array); ++i) {
        auto s = static_cast<jstring>(g_env->GetObjectArrayElement(array, i));
        out.push_back(units(s));
        g_env->DeleteLocalRef(s);
    }
    if (array) g_env->DeleteLocalRef(array);
    return out;
}

// The compiler cannot check the variable arguments against the signature: each must have the exact
// JNI type that the signature names. A jfloat is promoted to double on the way, which the V form
// expects.
void callStatic(jclass cls, const char* method, const char* signature, ...) {
    jmethodID id = g_env->GetStaticMethodID(cls, method, signature);
    ASSERT_NE(id, nullptr) << method << signature;
    va_list args;
    va_start(args, signature);
    g_env->CallStaticVoidMethodV(cls, id, args);
    va_end(args);
    if (g_env->ExceptionCheck()) {
        // Describing the exception also clears it, so that later JNI calls can run.
        g_env->ExceptionDescribe();
        ADD_FAILURE() << method << " threw";
    }
}

// Returns a local reference, which the caller deletes.
jobject createActivity() {
    jmethodID ctor = g_env->GetMethodID(g_activity, "<init>", "()V");
    jobject activity = g_env->NewObject(g_activity, ctor);
    jmethodID onCreate = g_env->GetMethodID(g_activity, "onCreate", "()V");
    g_env->CallVoidMethod(activity, onCreate);
    EXPECT_FALSE(g_env->ExceptionCheck());
    return activity;
}

void resetHost() {
    setStaticBool(g_activity, "answerRequests", true);
    callStatic(g_activity, "resetAnswers", "()V");
    // The result is dropped on purpose: taking the records is what empties them.
    takeStrings(g_activity, "takeRequests");
    setStaticBool(g_helper, "answerLogin", true);
    takeStrings(g_helper, "takeCalls");
}

}  // namespace hostjvm
