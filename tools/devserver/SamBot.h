#pragma once

#include "games/rules/CardId.h"

namespace devserver {

// How a bot seat plays Sam: the Tien Len bot's sets, kept to those the client's Sam rules accept.
class SamBot {
public:
    // The lowest set that beats lastPlay, or empty to pass. Leading, the largest set that sheds
    // the lowest card; never empty while the hand holds a card.
    static cardrules::CardSet choosePlay(const cardrules::CardSet& hand, const cardrules::CardSet& lastPlay);
};

}  // namespace devserver
