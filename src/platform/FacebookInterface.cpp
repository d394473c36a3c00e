/*
 * Passes social-login requests to static methods of a Java helper through JniHelper, which looks
 * the method up on each call. The callback id travels with the request so that the later answer
 * can be matched to it.
 */
#include "platform/FacebookInterface.h"

#include "platform/JniHelper.h"

void FacebookInterface::login(int callbackId) {
    JniHelper::callStaticVoidMethod(kHelperClass, "login", callbackId);
}

void FacebookInterface::logout(int callbackId) {
    JniHelper::callStaticVoidMethod(kHelperClass, "logout", callbackId);
}

void FacebookInterface::onRegister() {
    JniHelper::callStaticVoidMethod(kHelperClass, "onRegister");
}

void FacebookInterface::publish_photo(int callbackId, const std::string& text) {
    JniMethodInfo info;
    // Looks the method up itself, because the ready-made void calls carry one int or nothing.
    if (!JniHelper::getStaticMethodInfo(info, kHelperClass, "publish_photo", "(ILjava/lang/String;)V"))
        return;
    jstring jtext = JniHelper::string2jstring(info.env, text);
    if (!jtext) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(callbackId), jtext);
    // A pending Java exception would make most later JNI calls on this thread invalid.
    JniHelper::clearException(info.env, "publish_photo");
    info.env->DeleteLocalRef(jtext);
}

std::string FacebookInterface::getStatus() {
    return JniHelper::callStaticStringMethod(kHelperClass, "getStatus", "");
}

void FacebookInterface::getFriendsList(int callbackId) {
    // The Java method's name has no "s" after "Friend"; the lookup needs it exactly so.
    JniHelper::callStaticVoidMethod(kHelperClass, "getFriendList", callbackId);
}

void FacebookInterface::getMyProfile(int callbackId) {
    JniHelper::callStaticVoidMethod(kHelperClass, "getMyProfile", callbackId);
}
