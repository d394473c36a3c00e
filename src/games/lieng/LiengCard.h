#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengCardLogic.h"
#include "games/table/CardTouchRelay.h"

namespace eng {
class Touch;
}

// One card of a Lieng table, 125 by 165: its values and one centred image, the face for a card
// with a rank and the back for a face-down one. While touch handling is on and the card is on
// stage it claims touches that begin inside it and hands them to its listener.
class LiengCard : public eng::Sprite, public eng::TouchDelegate, public CardTouchRelay {
public:
    static constexpr float kWidth = 125;
    static constexpr float kHeight = 165;
    static constexpr const char* kBackFrame = "util/card/baiup2.png";
    static constexpr float kTurnSeconds = 0.25f;

    // "util/card/Cards_<suit>_<rank>.png", or the back for a face-down value.
    static std::string faceName(const LiengCardLogic& logic);

    // The values are copied; null is a face-down card.
    static LiengCard* create(const LiengCardLogic* logic);
    using eng::Sprite::init;
    bool init(const LiengCardLogic* logic);
    const char* typeName() const override { return "LiengCard"; }
    void describe(std::string& out) const override;

    // Copies the values, redraws the image and shows it.
    void setCardLogic(const LiengCardLogic* logic);
    const LiengCardLogic& getLiengCardLogic() const { return m_logic; }
    // Turns the card face up: the back turns away while the face turns in.
    void openCard();
    // The image shows the back.
    void closeCard();
    void setCardStatus(bool shown);
    bool isShown() const { return m_shown; }
    eng::Sprite* getImage() const { return m_image; }
    // True while the image shows the face.
    bool isFaceShown() const;

    void setHighLight(bool on);
    bool isHighLight() const { return m_highLight; }
    void setTouchEnabled(bool on);
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    void showImage(const std::string& frame);

    LiengCardLogic m_logic;
    eng::Sprite* m_image = nullptr;
    bool m_shown = true;
    bool m_highLight = false;
    bool m_touchEnabled = false;
    int m_touchPriority = 0;
};
