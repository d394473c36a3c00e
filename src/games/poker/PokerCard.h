#pragma once

#include <string>

#include "games/table/TouchTile.h"

// A card of the Poker table in one of three sizes (3 large, 2 small, 1 tiny): the face, the back
// above it and, for the two larger sizes, a hidden glow. Ids are 0 to 51 (rank id >> 2 from the
// ace, suit id & 3); anything else is a face-down card with id -1. Touches on the card go to its
// callbacks while touch is on (the table never turns it on).
class PokerCard : public TouchTile {
public:
    PokerCard() : TouchTile(0, 0) {}

    static constexpr int kFaceDown = -1;
    static const char* const kRankWords[13];
    static const char* const kSuitWords[4];

    static PokerCard* create(int id, int size);
    using eng::Sprite::init;
    bool init(int id, int size);
    const char* typeName() const override { return "PokerCard"; }
    void describe(std::string& out) const override;

    // The face picture of an id in a size; "" for a face-down id.
    static std::string faceName(int id, int size);
    static std::string folder(int size);

    // A new id keeps the face-up flag; an id outside 0 to 51 turns the card face down.
    void setId(int id);
    int getId() const { return m_id; }
    int getType() const { return m_id < 0 ? -1 : (m_id & 3); }
    int getNum() const { return m_id < 0 ? -1 : (m_id >> 2); }
    int getSize() const { return m_size; }
    bool isFaceUp() const { return m_faceUp; }
    void setCardStatus(bool faceUp);
    // The flip: the back turns away, then the face turns in; the face-up flag stays as it is.
    void openCard();
    void showCardUp() { setVisible(true); }
    // A tiny card has no glow: nothing happens.
    void setGlowCard(bool glow);
    bool isGlowing() const;
    // Tints act on the face only.
    void setColor(const eng::Color3B& colour) override;
    void setOpacity(uint8_t opacity) override;
    eng::Sprite* getFace() const { return m_face; }
    eng::Sprite* getBack() const { return m_back; }

private:
    int m_id = kFaceDown;
    int m_size = 2;
    bool m_faceUp = false;
    eng::Sprite* m_face = nullptr;
    eng::Sprite* m_back = nullptr;
    eng::Sprite* m_glow = nullptr;
};
