/*
 * Validates a prepaid card in a fixed order and stops at the first failure.
 */
#include "services/CardEntry.h"

#include "ui/StringUtil.h"

std::string CardEntry::check(bool vendorPicked, std::string& pin, std::string& serial) {
    if (!vendorPicked) return "c_ca_5";
    // Trimming precedes the length test, so surrounding blanks never count.
    pin = StringUtil::trim(pin, " \t\r\n");
    serial = StringUtil::trim(serial, " \t\r\n");
    if (pin.empty()) return "c_ca_7";
    if (serial.empty()) return "c_ca_8";
    if (pin.size() > kMaxLength || serial.size() > kMaxLength) return "c_ca_9";
    return "";
}
