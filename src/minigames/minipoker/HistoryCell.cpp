/*
 * Places the row's four texts and fills them from one spin record, with spin 1234 shown as
 * "#1234"; the base row does the drawing.
 */
#include "minigames/minipoker/HistoryCell.h"

#include <string>

#include "engine/base/Ref.h"

HistoryCell* HistoryCell::create() {
    return eng::createRef<HistoryCell>();
}

bool HistoryCell::init() {
    static constexpr float kTextX[kTexts] = {110, 300, 490, 640};
    return Node::init() && initRow(kTextX, 30);
}

void HistoryCell::update(const st_MP_History& row) {
    showRow("#" + std::to_string(row.spinNumber), row.text, row.bet, row.won, row.cards);
}
