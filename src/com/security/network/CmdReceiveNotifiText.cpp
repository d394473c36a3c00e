/*
 * Reads a counted list of notices, each with its own counted lists of strings and colours. Each
 * count is checked before its loop runs.
 */
#include "com/security/network/CmdReceiveNotifiText.h"

#include "com/security/network/CmdReadHelpers.h"

namespace {
// Smallest notice: id, time, empty text, no elements, a short, a colour, no colours.
constexpr int kMinNotice = 8 + 4 + 2 + 2 + 2 + 12 + 2;
}  // namespace

bool CmdReceiveNotifiText::readData() {
    parseHeader();
    int n = buffer.getShort();
    // A notice takes at least 32 bytes: with 100 left, 100 / 32 = 3, so a count of 4 fails.
    if (readFailed() || !cmdread::countFits(buffer, n, kMinNotice)) return false;
    messages.clear();
    for (int i = 0; i < n; ++i) {
        st_NotifyMessage2 m;
        // Sent as 64 bits; only the low 32 are kept.
        m.id = static_cast<int32_t>(buffer.getLong());
        m.time = buffer.getInt();
        m.formatText = buffer.getString();
        int elements = buffer.getShort();
        // An empty string still takes 2 bytes.
        if (readFailed() || !cmdread::countFits(buffer, elements, 2)) return false;
        for (int e = 0; e < elements; ++e) m.elements.push_back(buffer.getString());
        buffer.getShort();
        m.normalColor.r = static_cast<uint8_t>(buffer.getInt());
        m.normalColor.g = static_cast<uint8_t>(buffer.getInt());
        m.normalColor.b = static_cast<uint8_t>(buffer.getInt());
        int colors = buffer.getShort();
        // Each colour is a dropped short and three ints, 14 bytes.
        if (readFailed() || !cmdread::countFits(buffer, colors, 2 + 12)) return false;
        for (int c = 0; c < colors; ++c) {
            buffer.getShort();
            st_NotifyColor col;
            col.r = static_cast<uint8_t>(buffer.getInt());
            col.g = static_cast<uint8_t>(buffer.getInt());
            col.b = static_cast<uint8_t>(buffer.getInt());
            m.colors.push_back(col);
        }
        // Checked before the push, so messages holds only notices read in full.
        if (readFailed()) return false;
        messages.push_back(std::move(m));
    }
    return true;
}
