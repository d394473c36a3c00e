/*
 * Builds a row of four labels and five small cards, which showRow can then fill again and again.
 * initRow must run first and only once, because showRow finds the labels by position: first text,
 * hand, bet, win.
 */
#include "minigames/minipoker/MP_CardRow.h"

#include "engine/label/Label.h"
#include "games/tlmn/TLMNCard.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kCardX[MP_CardRow::kCards] = {740, 783, 826, 869, 912};
}  // namespace

bool MP_CardRow::initRow(const float (&textX)[kTexts], float y) {
    for (float x : textX) {
        Label* l = Label::create("", "fonts/UTMNeoSansIntel.ttf", 23);
        l->setPosition(x, y);
        addChild(l);
        m_labels.push_back(l);
    }
    for (float x : kCardX) {
        TLMNCard* card = TLMNCard::create();
        card->setScale(0.34f);
        card->setPosition(x, y);
        card->setVisible(false);
        addChild(card);
        m_cards.push_back(card);
    }
    return true;
}

void MP_CardRow::showRow(const std::string& first, const std::string& hand, int64_t bet, int64_t won,
                         const std::vector<int8_t>& cards) {
    m_labels[0]->setString(first);
    m_labels[1]->setString(hand);
    m_labels[2]->setString(StringUtil::formatNumber(bet, 3, false));
    m_labels[3]->setString(StringUtil::formatNumber(won, 3, false));
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // With three cards the first three show and the other two hide, so a refilled row keeps
        // none of its earlier cards; cards past the fifth are ignored.
        const bool shown = i < cards.size();
        m_cards[i]->setVisible(shown);
        if (!shown) continue;
        m_cards[i]->setId(static_cast<uint8_t>(cards[i]));
        m_cards[i]->setCardStatus(true);
    }
}
