#pragma once

#include <string>

// One row of the settings drop-down.
struct st_MenuSubData {
    // Row actions.
    enum Type { kHotline = 1, kNone = 2, kLogout = 5, kChangePassword = 6, kNotices = 7 };

    int type = kNone;
    bool dimmed = false;  // drawn grey, never highlighted
    std::string icon;     // frame name without folder and extension; "" none
    std::string text;     // already resolved from its message key
    bool badge = false;   // the unread-notice count on the icon
};
