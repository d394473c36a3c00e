#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/MessageBuffer.h"

// One winner of a Poker pot.
struct PlayerPot {
    int chair = 0;
    int64_t money = 0;       // won from this pot
    int64_t tableChips = 0;  // the winner's chips after the pot
    std::vector<int> cards;  // the best five; ids outside 0..51 face down
};

// One pot of a showdown.
struct PokerPot {
    int handKind = 0;  // 1 to 11
    int64_t amount = 0;
    int potIndex = 0;  // picks the pot-number image
    std::vector<PlayerPot> winners;
    std::vector<int> kickers;
};

// The pot part that 3021, 3100 and 3900 begin with.
struct PokerPotSummary {
    int64_t total = 0;  // of all pots
    int32_t summaryTime = 0;
    int32_t secondsPerPot = 0;
    std::vector<PokerPot> pots;
};

namespace pokerread {

// A 16-bit count of short card ids, at most `maxCards` of them; other ids read as face down.
bool readCards(MessageBuffer& b, int maxCards, std::vector<int>& out);

// Total, times and pots. A reconnection's pot carries only its hand kind and winners: it gets no
// amount and its place in the list as its index.
bool readPotSummary(MessageBuffer& b, bool reconnection, PokerPotSummary& out);

}  // namespace pokerread
