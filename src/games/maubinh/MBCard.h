#pragma once

#include "games/tlmn/TLMNCard.h"

// A Mau Binh card: ids 0 to 51 in Mau Binh order (the 2 lowest, number = id / 4 + 2), any other id
// face down. It is the shedding games' card sprite (the same faces, back and touch handling)
// with the Mau Binh ids, and a yellow highlight for the card a drag points at.
class MBCard : public TLMNCard {
public:
    static constexpr float kWidth = 125;
    static constexpr float kHeight = 165;
    static constexpr int kTurnActionTag = 771;

    // The shedding games' id of the same face; -1 for a face-down id.
    static int faceId(int id);

    static MBCard* create(int id);
    using TLMNCard::init;
    bool init(int id);
    const char* typeName() const override { return "MBCard"; }

    // Ids above 51 (and below 0) become -1, face down.
    void setId(int id);
    int getId() const { return m_mbId; }
    // The rank index, id >> 2 (0 the 2 to 12 the ace); -1 face down. The Mau Binh number
    // (2 to 14) and suit (1 to 4) of an id are MBCardLogic's.
    int getNum() const;
    // The suit index, id & 3 (0 spade, 1 club, 2 diamond, 3 heart); -1 face down.
    int getType() const;
    // Face up with a turn of the card.
    void openCard();
    // Yellow, or back to white.
    void setHighLight(bool on);
    bool isHighLight() const { return m_yellow; }

private:
    int m_mbId = kFaceDown;
    bool m_yellow = false;
};
