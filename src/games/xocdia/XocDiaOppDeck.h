#pragma once

#include <vector>

#include "games/xocdia/XocDiaDeck.h"

// Another player's seat: shows the cards the round's end names, face down and small, beside it.
class XocDiaOppDeck : public XocDiaDeck {
public:
    const char* typeName() const override { return "XocDiaOppDeck"; }

    // Card `index` replaced (appended when it is the next one); an index past that is ignored.
    void setCard(XocDiaCard* card, int index) override;
    // At most kMaxCards: the layout has no place past them.
    void notiEndCards(const std::vector<int>& ids) override;
};
