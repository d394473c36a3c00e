#pragma once

#include <string>

#include "engine/base/Types.h"

// The toast: a short text on a rounded plate that fades in, stays about two seconds and fades
// out (3.4 s in all) in its own effect overlay. Toasts never take touches; several overlap.
class MessageTipUtil {
public:
    // At the window centre.
    static void showMessage(const std::string& text);
    static void showMessage(const std::string& text, const eng::Vec2& point);
    // At the window centre on the login plate, the plate staying `seconds` before it fades.
    static void showMessage(const std::string& text, float seconds);

private:
    static void show(const std::string& text, const eng::Vec2& point, const char* plate, float plateDelay);
};
