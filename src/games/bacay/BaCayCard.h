#pragma once

#include <string>

#include "games/table/TouchTile.h"

// One card of the Ba Cay table, 125 x 165: a face and a back that flip in turn. Ids 0 to 51 are
// cards; any other id is a face-down card (-1) that stays face down. While touch is on and the
// card is on stage it claims touches beginning inside it and hands them to its callbacks.
class BaCayCard : public TouchTile {
public:
    using SEL_CardTouch = SEL_TileTouch;
    static constexpr int kFaceDown = -1;
    static constexpr float kWidth = 125;
    static constexpr float kHeight = 165;
    static constexpr float kFlipSeconds = 0.5f;
    static constexpr const char* kBackFrame = "util/card/baiup2.png";
    static const char* const cardType[4];
    static const char* const cardNum[13];

    // "util/card/Cards_<suit>_<rank>.png", the back for a face-down id.
    static std::string imageName(int id);
    static BaCayCard* create(int id);
    BaCayCard() : TouchTile(kWidth, kHeight) {}
    using eng::Sprite::init;
    bool init(int id);
    const char* typeName() const override { return "BaCayCard"; }
    void describe(std::string& out) const override;

    int getId() const { return m_id; }
    int getType() const { return m_id < 0 ? -1 : m_id & 3; }
    int getNum() const { return m_id < 0 ? -1 : m_id >> 2; }
    bool isOpen() const { return m_open; }
    void setId(int id);
    void setCardStatus(bool open);
    // Turns the back away, then the face in; face up after half a second.
    void openCard();
    void setHighLight(bool on);
    bool isHighLight() const { return m_highLighted; }
    eng::Sprite* getFace() const { return m_face; }
    eng::Sprite* getBack() const { return m_back; }

private:
    void applyOpen();

    eng::Sprite* m_face = nullptr;
    eng::Sprite* m_back = nullptr;
    int m_id = kFaceDown;
    bool m_open = false;
    bool m_highLighted = false;
};
