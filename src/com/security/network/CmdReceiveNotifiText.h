#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// A colour of a server notice.
struct st_NotifyColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// One server notice for the ticker (command 8726 and the notice-list answer).
struct st_NotifyMessage2 {
    int32_t id = 0;    // repeats are dropped
    int32_t time = 0;  // display lifetime
    st_NotifyColor normalColor;
    std::string formatText;  // the text with placeholders for the elements
    std::vector<std::string> elements;
    std::vector<st_NotifyColor> colors;  // one per element
};

// 8726: server notices.
class CmdReceiveNotifiText : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kNoticeTexts;
    CmdReceiveNotifiText(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range.
    bool readData();

    std::vector<st_NotifyMessage2> messages;
};
