#include "minigames/minipoker/RankCell.h"

#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "engine/label/Label.h"
#include "games/tlmn/TLMNCard.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kLabelX[] = {100, 310, 500, 640};
constexpr float kCardX[RankCell::kCards] = {740, 783, 826, 869, 912};
}  // namespace

RankCell* RankCell::create() {
    return createRef<RankCell>();
}

bool RankCell::init() {
    if (!Node::init()) return false;
    for (float x : kLabelX) {
        Label* l = Label::create("", "fonts/UTMNeoSansIntel.ttf", 23);
        l->setPosition(x, 25);
        addChild(l);
        m_labels.push_back(l);
    }
    for (float x : kCardX) {
        TLMNCard* card = TLMNCard::create();
        card->setScale(0.34f);
        card->setPosition(x, 25);
        card->setVisible(false);
        addChild(card);
        m_cards.push_back(card);
    }
    return true;
}

void RankCell::update(const st_MP_Rank& row) {
    m_labels[0]->setString(eng::utf8Cut(row.name, 10));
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
