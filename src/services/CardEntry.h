#pragma once

#include <string>

// The checks a prepaid card passes before it is sent: a vendor, then the PIN, then the serial,
// each at most 20 bytes once trimmed of space, tab, CR and LF.
class CardEntry {
public:
    static constexpr size_t kMaxLength = 20;

    // The message key of the first failing check, or "" when the card may go. `pin` and
    // `serial` are trimmed in place.
    static std::string check(bool vendorPicked, std::string& pin, std::string& serial);
};
