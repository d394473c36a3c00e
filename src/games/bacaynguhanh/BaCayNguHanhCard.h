#pragma once

#include "games/tlmn/TLMNCard.h"

// A dealt card of the Ba Cay Ngu Hanh doors: the Tien Len card sprite (face, back, touches) with
// rank = id >> 2 (ace first) and suit = id & 3, a yellow highlight, and a turn to open it.
class BaCayNguHanhCard : public TLMNCard {
public:
    static constexpr float kTurn = 0.25f;

    static BaCayNguHanhCard* create(int id);
    const char* typeName() const override { return "BaCayNguHanhCard"; }

    // 0 ace to 12 king, and 0 spade, 1 club, 2 heart, 3 diamond; -1 for a face-down card.
    int getNum() const;
    int getType() const;
    // The face tinted yellow while on.
    void setHighLight(bool on);
    bool isHighLight() const { return m_yellow; }
    // The back turns away, then the face turns in.
    void openCard();

private:
    bool m_yellow = false;
};
