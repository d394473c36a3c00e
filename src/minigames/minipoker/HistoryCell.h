#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "minigames/minipoker/MPRecords.h"

namespace eng {
class Label;
}
class TLMNCard;

// One row of the Mini Poker spin history: four texts and the row's cards.
class HistoryCell : public eng::Node {
public:
    using eng::Node::update;
    static constexpr int kCards = 5;
    static HistoryCell* create();
    bool init() override;
    const char* typeName() const override { return "HistoryCell"; }

    void update(const st_MP_History& row);
    eng::Label* getLabel(int i) const { return m_labels[static_cast<size_t>(i)]; }
    TLMNCard* getCard(int i) const { return m_cards[static_cast<size_t>(i)]; }

private:
    std::vector<eng::Label*> m_labels;
    std::vector<TLMNCard*> m_cards;
};
