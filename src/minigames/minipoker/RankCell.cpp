#include "minigames/minipoker/RankCell.h"

#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"

RankCell* RankCell::create() {
    return eng::createRef<RankCell>();
}

bool RankCell::init() {
    static constexpr float kTextX[kTexts] = {100, 310, 500, 640};
    return Node::init() && initRow(kTextX, 25);
}

void RankCell::update(const st_MP_Rank& row) {
    // Names are cut to their first ten characters, without an ellipsis.
    showRow(eng::utf8Cut(row.name, 10), row.text, row.bet, row.won, row.cards);
}
