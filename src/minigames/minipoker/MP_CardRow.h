#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Label;
}
class TLMNCard;

// A row of the Mini Poker lists: four texts (who or which spin, the hand, the bet, the win) and
// the hand's cards face up.
class MP_CardRow : public eng::Node {
public:
    using eng::Node::update;
    static constexpr int kCards = 5;
    static constexpr int kTexts = 4;

    eng::Label* getLabel(int i) const { return m_labels[static_cast<size_t>(i)]; }
    TLMNCard* getCard(int i) const { return m_cards[static_cast<size_t>(i)]; }

protected:
    // The texts at `textX`, the cards at their places, all on the line `y`.
    bool initRow(const float (&textX)[kTexts], float y);
    // The first text, then the hand, the bet and the win; cards beyond the row's stay hidden.
    void showRow(const std::string& first, const std::string& hand, int64_t bet, int64_t won,
                 const std::vector<int8_t>& cards);

private:
    std::vector<eng::Label*> m_labels;
    std::vector<TLMNCard*> m_cards;
};
