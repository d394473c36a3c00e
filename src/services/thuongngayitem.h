/*
 * Declares a cell that makes its three backgrounds once and switches them by visibility, so
 * changing the state creates nothing. State and gold are set independently, each with its own
 * getter.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}
class LabelUtil;

// One day of the daily gift ladder: to come (1), today (2) or taken (3), with its gold.
class thuongngayitem : public eng::Node {
public:
    enum State { kToCome = 1, kToday = 2, kTaken = 3 };

    static thuongngayitem* create(int state);
    bool initWithState(int state);
    const char* typeName() const override { return "thuongngayitem"; }

    void setsttitems(int state);
    void setBetValue(int64_t gold);

    int getState() const { return m_state; }
    int64_t getGold() const { return m_gold; }
    LabelUtil* getGoldLabel() const { return m_goldLabel; }
    eng::Sprite* getTakenMark() const { return m_taken; }
    eng::Sprite* getTodayBackground() const { return m_today; }

private:
    // 0 is none of the State values and means that no valid state has been applied yet.
    int m_state = 0;
    int64_t m_gold = 0;
    // Set by initWithState, which also adds the sprites and the label as children.
    eng::Sprite* m_toCome = nullptr;
    eng::Sprite* m_today = nullptr;
    eng::Sprite* m_taken = nullptr;
    LabelUtil* m_goldLabel = nullptr;
};
