#include "minigames/minipoker/HistoryCell.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "games/tlmn/TLMNCard.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kLabelX[] = {110, 300, 490, 640};
constexpr float kCardX[HistoryCell::kCards] = {740, 783, 826, 869, 912};
}  // namespace

HistoryCell* HistoryCell::create() {
    return createRef<HistoryCell>();
}

bool HistoryCell::init() {
    if (!Node::init()) return false;
    for (float x : kLabelX) {
        Label* l = Label::create("", "fonts/UTMNeoSansIntel.ttf", 23);
        l->setPosition(x, 30);
        addChild(l);
        m_labels.push_back(l);
    }
    for (float x : kCardX) {
        TLMNCard* card = TLMNCard::create();
        card->setScale(0.34f);
        card->setPosition(x, 30);
        card->setVisible(false);
        addChild(card);
        m_cards.push_back(card);
    }
    return true;
}

void HistoryCell::update(const st_MP_History& row) {
    m_labels[0]->setString("#" + std::to_string(row.spinNumber));
    m_labels[1]->setString(row.text);
    m_labels[2]->setString(StringUtil::formatNumber(row.bet, 3, false));
    m_labels[3]->setString(StringUtil::formatNumber(row.won, 3, false));
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const bool shown = i < row.cards.size();
        m_cards[i]->setVisible(shown);
        if (!shown) continue;
        m_cards[i]->setId(static_cast<uint8_t>(row.cards[i]));
        m_cards[i]->setCardStatus(true);
    }
}
