// Native entries the host's Java side calls. The host answers and social callbacks may arrive on
// any thread, so they are posted to the GL thread; the renderer's entries run on the GL thread.
#include <jni.h>

#include <string>

#include "com/security/model/ModelLocator.h"
#include "engine/scene/Director.h"
#include "platform/InterfaceJNI.h"
#include "platform/JniHelper.h"
#include "platform/NativeApp.h"
#include "platform/PlatformInterface.h"

using eng::Director;

extern "C" {

// The VM calls this when it loads the library. The stored pointer is what JniHelper::getEnv works
// from, so no call into Java can succeed before it is set. The returned version is the one getEnv
// asks for later.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// ---------------------------------------------------------------- host activity

JNIEXPORT void JNICALL Java_com_dravik_card_CardActivity_nativeInitEnv(JNIEnv* /*env*/, jclass /*cls*/,
                                                                       jobject activity) {
    // The activity argument is valid only during this call; setJavaActiveObj makes the lasting
    // reference. The env is not passed on, since JniHelper fetches the one for the current thread.
    InterfaceJNI::setJavaActiveObj(activity);
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardActivity_nativeCallIn(JNIEnv* env, jclass /*cls*/, jint type,
                                                                      jstring text) {
    // Converted before posting, because the env and the jstring belong to this thread and this
    // call. The task below captures only an int and its own UTF-8 text, so it can run after this
    // function has returned.
    std::string utf8 = JniHelper::jstring2string(env, text);
    const int answerType = static_cast<int>(type);
    // The text is moved into the task and not copied a second time. ModelLocator is reached inside
    // the task, so it is not touched from the calling thread.
    Director::getInstance()->runOnMainThread([answerType, utf8 = std::move(utf8)] {
        ModelLocator::getInstance()->callOutCallback(answerType, utf8);
    });
}

// ---------------------------------------------------------------- social-login helper

JNIEXPORT void JNICALL Java_util_FacebookHelper_nativeCallback(JNIEnv* env, jclass /*cls*/, jint id,
                                                               jstring text) {
    // As in nativeCallIn, the Java string becomes plain text before the task is posted. A null
    // text arrives as "".
    std::string utf8 = JniHelper::jstring2string(env, text);
    const int callbackId = static_cast<int>(id);
    // The id is the one FacebookInterface sent with the request; it goes along with the text so
    // that the answer can be matched to its callback.
    Director::getInstance()->runOnMainThread([callbackId, utf8 = std::move(utf8)] {
        PlatformInterface::getIns()->CallFunctionName(callbackId, utf8);
    });
}

// ---------------------------------------------------------------- renderer (GL thread)

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeInit(JNIEnv* /*env*/, jclass /*cls*/,
                                                                    jint width, jint height) {
    // Called directly and not posted, because the renderer's entries are already on the GL thread.
    // The same holds for the entries below.
    NativeApp::init(static_cast<int>(width), static_cast<int>(height));
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeRender(JNIEnv* /*env*/, jclass /*cls*/) {
    NativeApp::render();
}

// The four touch entries differ only in the phase they pass on. The id and the coordinates go
// through unchanged, so any scaling or flipping of axes has to happen beyond this point.
JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeTouchesBegin(JNIEnv* /*env*/, jclass /*cls*/,
                                                                            jint id, jfloat x, jfloat y) {
    NativeApp::touch(Director::TouchPhase::Began, static_cast<int>(id), x, y);
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeTouchesMove(JNIEnv* /*env*/, jclass /*cls*/,
                                                                           jint id, jfloat x, jfloat y) {
    NativeApp::touch(Director::TouchPhase::Moved, static_cast<int>(id), x, y);
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeTouchesEnd(JNIEnv* /*env*/, jclass /*cls*/,
                                                                          jint id, jfloat x, jfloat y) {
    NativeApp::touch(Director::TouchPhase::Ended, static_cast<int>(id), x, y);
}

// Kept apart from the end entry so that an interrupted touch can be told from a finished one.
JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeTouchesCancel(JNIEnv* /*env*/, jclass /*cls*/,
                                                                             jint id, jfloat x, jfloat y) {
    NativeApp::touch(Director::TouchPhase::Cancelled, static_cast<int>(id), x, y);
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeKeyBack(JNIEnv* /*env*/, jclass /*cls*/) {
    NativeApp::keyBack();
}

// Runs on the same thread as nativeRender, so a pause or a resume cannot overlap a frame being
// drawn.
JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeOnPause(JNIEnv* /*env*/, jclass /*cls*/) {
    NativeApp::pause();
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeOnResume(JNIEnv* /*env*/, jclass /*cls*/) {
    NativeApp::resume();
}

JNIEXPORT void JNICALL Java_com_dravik_card_CardRenderer_nativeEditBoxResult(JNIEnv* env, jclass /*cls*/,
                                                                             jstring text) {
    // The conversion uses this call's own env, which is valid here. Null text is passed on as "",
    // the same as an empty entry.
    NativeApp::editBoxResult(JniHelper::jstring2string(env, text));
}

}  // extern "C"
