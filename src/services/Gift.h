#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {
class Sprite;
}
class LabelUtil;

// A modal gift of gold: the start-up gift of a new player (kind 0), which asks the server for
// the one-time gift, or the support gift (any other kind). Its OK button bursts coins and closes.
class Gift : public eng::LayerColor {
public:
    static constexpr int kStartUp = 0;
    static constexpr int kTouchPriority = -3000;
    static constexpr int16_t kOneTimeGift = 1089;
    static constexpr int16_t kSupportBean = 1005;

    static Gift* create(int kind, int unused);
    bool initWithKind(int kind);
    const char* typeName() const override { return "Gift"; }

    void onEnterTransitionDidFinish() override;
    void onClickOk(eng::Ref* sender);
    void sendOneTimeGift();
    void sendSupportBean();
    void setNumSupport(int n);
    bool onTouchBegan(eng::Touch* touch) override;

    // The gift picture for a kind: "contentUI/common/gift/%dk.png" with "g0" or "g1".
    static std::string pictureName(int kind);

    int getKind() const { return m_kind; }
    LabelUtil* getCounter() const { return m_counter; }
    eng::Sprite* getTitle() const { return m_title; }

private:
    int m_kind = kStartUp;
    bool m_done = false;
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_title = nullptr;
    eng::Sprite* m_picture = nullptr;
    eng::Sprite* m_money = nullptr;
    LabelUtil* m_counter = nullptr;
};
