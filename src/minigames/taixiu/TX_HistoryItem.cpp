/*
 * Fills one row of the bet history table. init creates a label per column from two position
 * tables, and setData writes a result record into them, so a cell can be given new data without
 * being rebuilt.
 */
#include "minigames/taixiu/TX_HistoryItem.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
// Both tables are indexed by the column constants, so a change in column order has to be made in
// each.
const float kX[TX_HistoryItem::kColumns] = {40, 200, 200, 345, 471, 530, 645, 755, 850};
const float kSize[TX_HistoryItem::kColumns] = {25, 25, 20, 25, 25, 25, 25, 25, 25};
}  // namespace

TX_HistoryItem* TX_HistoryItem::create(const Size& cellSize) {
    return createRef<TX_HistoryItem>(cellSize);
}

bool TX_HistoryItem::init(const Size& cellSize) {
    if (!TableViewCell::init()) return false;
    setContentSize(cellSize);
    Node* row = Node::create();
    row->setPosition(75, 0);
    addChild(row);
    for (int c = 0; c < kColumns; ++c) {
        Label* l = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", kSize[c]);
        // The time hangs from its bottom edge at 22 and the other labels from their top at the
        // cell's height, which keeps date and time apart.
        l->setAnchorPoint(Vec2(0.5f, c == kTime ? 0 : 1));
        l->setPosition(kX[c], c == kTime ? 22 : cellSize.height);
        row->addChild(l);
        m_labels[c] = l;
    }
    return true;
}

std::string TX_HistoryItem::diceText(const std::vector<int8_t>& dice) {
    std::string s = "(";
    // Dice 3, 4 and 6 give "(3-4-6)"; an empty list gives "()".
    for (size_t i = 0; i < dice.size(); ++i) s += (i ? "-" : "") + std::to_string(dice[i]);
    return s + ")";
}

void TX_HistoryItem::setData(const st_TX_ResultDetail& row) {
    m_row = row;
    ConfigLoader* c = ConfigLoader::getInstance();
    int sum = 0;
    for (int8_t d : row.dice) sum += d;
    m_labels[kGame]->setString(std::to_string(row.gameNumber));
    m_labels[kDate]->setString(row.dateText);
    m_labels[kTime]->setString(row.timeText);
    m_labels[kSide]->setString(c->CFS(row.side != 0 ? "t_m57" : "t_m56"));
    // A sum of 11 or more takes the same text as side 0: 3 + 4 + 6 = 13 does, 1 + 4 + 5 = 10 does
    // not.
    m_labels[kResult]->setString(c->CFS(sum < 11 ? "t_m57" : "t_m56"));
    m_labels[kDice]->setString(diceText(row.dice));
    m_labels[kBet]->setString(StringUtil::formatMoneyThousandNumber(row.bet));
    m_labels[kRefund]->setString(StringUtil::formatMoneyThousandNumber(row.refund));
    m_labels[kWin]->setString((row.win > 0 ? "+" : "") + StringUtil::formatMoneyThousandNumber(row.win));
}

std::string TX_HistoryItem::columnText(int column) const {
    return column >= 0 && column < kColumns ? m_labels[column]->getString() : std::string();
}
