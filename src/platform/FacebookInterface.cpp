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
