#pragma once

#include <string>

// Calls into the host's social-login helper "util/FacebookHelper"; a missing method does nothing.
// Answers come back through its native callback to PlatformInterface.
class FacebookInterface {
public:
    static constexpr const char* kHelperClass = "util/FacebookHelper";

    static void login(int callbackId);
    static void logout(int callbackId);
    static void onRegister();

    // Offered by the helper; nothing in the module calls them.
    static void publish_photo(int callbackId, const std::string& text);
    // "" when the helper has no status.
    static std::string getStatus();
    static void getFriendsList(int callbackId);
    static void getMyProfile(int callbackId);
};
