#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "games/table/CardTouchRelay.h"

namespace eng {
class Touch;
}

// One card of a Tien Len table: the back, and for ids 0 to 51 a face shown when the card is face
// up. Any other id (the face-down -1, or a value above 51 from the server) is a face-down card
// that never looks a picture up. While touch handling is on and the card is on stage it claims
// touches that begin inside it, at its own priority, and hands them to its listener.
class TLMNCard : public eng::Sprite, public eng::TouchDelegate, public CardTouchRelay {
public:
    static constexpr int kFaceDown = -1;
    static constexpr const char* kBackFrame = "util/card/baiup2.png";
    static constexpr unsigned char kHighlightGrey = 166;
    // Suit words by id & 3 and rank words by id >> 2, as the card pictures are named.
    static const char* const kSuitWords[4];
    static const char* const kRankWords[13];

    // "util/card/Cards_<suit>_<rank>.png"; empty for a face-down id.
    static std::string faceName(int id);

    // A face-down card.
    static TLMNCard* create();
    static TLMNCard* create(int id);
    using eng::Sprite::init;
    bool init(int id);
    const char* typeName() const override { return "TLMNCard"; }
    void describe(std::string& out) const override;

    // A new face, hidden until setCardStatus(true); an id outside 0..51 makes the card face down.
    void setId(int id);
    int getId() const { return m_id; }
    // 3 to 15 (15 the 2), -1 face down.
    int getNum() const;
    // 1 spade, 2 club, 3 diamond, 4 heart; -1 face down.
    int getType() const;
    // 1, -1 or 0 by number, then suit.
    int compare(const TLMNCard* other) const;

    // Shows or hides the face; a face-down card stays face down.
    void setCardStatus(bool faceUp);
    bool isFaceUp() const { return m_faceUp; }
    // Greys the card and its face.
    void setHighLight(bool on);
    bool isHighLight() const { return m_highLight; }
    eng::Sprite* getFace() const { return m_face; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Turns touch handling on first when it is off.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    void registerTouch();
    void unregisterTouch();

    int m_id = kFaceDown;
    eng::Sprite* m_face = nullptr;
    bool m_faceUp = false;
    bool m_highLight = false;
    bool m_touchEnabled = false;
    int m_touchPriority = 0;
};
