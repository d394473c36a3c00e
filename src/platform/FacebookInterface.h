#pragma once

// Calls into the host's social-login helper "util/FacebookHelper"; a missing method does nothing.
// Answers come back through its native callback to PlatformInterface.
class FacebookInterface {
public:
    static constexpr const char* kHelperClass = "util/FacebookHelper";

    static void login(int callbackId);
    static void logout(int callbackId);
    static void onRegister();
};
