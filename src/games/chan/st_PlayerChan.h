#pragma once

#include <cstdint>
#include <string>

class MessageBuffer;
struct st_PlayerFull;

// The player in one chair of a Chan table, as its packets carry it. Money stays 64-bit.
struct st_PlayerChan {
    static constexpr int32_t kEmpty = -1;
    // 3031 marks an empty chair with 255 instead.
    static constexpr int32_t kEmptyInMatch = 255;

    std::string firstText;
    int32_t userId = kEmpty;
    std::string displayName;
    int64_t money = 0;
    int64_t secondAmount = 0;
    int32_t field6 = 0;
    int32_t field7 = 0;
    int32_t field8 = 0;
    std::string lastText;

    // Smallest records on the wire: all nine fields, or the first seven (3031).
    static constexpr int kSmallestRecord = 2 + 4 + 2 + 8 + 8 + 4 + 4 + 4 + 2;
    static constexpr int kSmallestShortRecord = 2 + 4 + 2 + 8 + 8 + 4 + 4;

    bool isEmpty() const { return userId == kEmpty || userId == kEmptyInMatch; }
    // Reads the nine fields, or only the first seven when `full` is false; false when the body ended.
    bool read(MessageBuffer& b, bool full);
    // The same record as the shared join packets read it.
    static st_PlayerChan fromShared(const st_PlayerFull& p);
};
