#pragma once

#include <string>

#include "games/tlmn/TLMNCard.h"

// A dealt card of the Ba Cay Ngu Hanh doors: the Tien Len card sprite (face, back, touches) with
// rank = id >> 2 (ace first) and suit = id & 3, a yellow highlight, and a turn to open it.
class BaCayNguHanhCard : public TLMNCard {
public:
    static constexpr float kTurn = 0.25f;
    // This family counts ranks from the ace and puts hearts before diamonds.
    static const char* const kSuitWords[4];
    static const char* const kRankWords[13];

    // "util/card/Cards_<suit>_<rank>.png"; empty for a face-down id.
    static std::string faceName(int id);

    static BaCayNguHanhCard* create(int id);
    bool init(int id);
    const char* typeName() const override { return "BaCayNguHanhCard"; }

    // A new face, shown; an id outside 0..51 leaves the back.
    void setId(int id);
    // The face picture again from the sprite-frame cache, shown by the open flag.
    void resetUI();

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
