/*
 * Holds a dice sum with the picture and label drawn for it, and a column number that the owner
 * stores and reads back. The side is worked out from the sum on demand, so it cannot drift from
 * the value.
 */
#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One result bead: a Tai or Xiu picture with the dice sum on it.
class TX_HistoryItemTK : public eng::Node {
public:
    using eng::Node::init;
    static TX_HistoryItemTK* create(int value);
    bool init(int value);
    const char* typeName() const override { return "TX_HistoryItemTK"; }

    bool isTai() const { return m_value > 10; }
    // Compares sides, not sums: 11 and 17 are equal, 10 and 11 are not, and null equals nothing.
    bool isEqual(const TX_HistoryItemTK* other) const { return other && isTai() == other->isTai(); }
    void setX(int column) { m_column = column; }
    int getColumn() const { return m_column; }
    int getValue() const { return m_value; }
    void active(int mode);
    void showNum(bool show);
    eng::Sprite* getPicture() const { return m_picture; }
    eng::Label* getNumber() const { return m_number; }

private:
    int m_value = 0;
    int m_column = 0;
    eng::Sprite* m_picture = nullptr;
    eng::Label* m_number = nullptr;
};
