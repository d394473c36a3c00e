#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/LayerColor.h"

class LabelUtil;

// A coloured cover that, while shown, takes every touch at its priority; the loading form
// carries a turning spinner and a text.
class CoverLayer : public eng::LayerColor {
public:
    static constexpr int kTextTag = 10;
    static constexpr float kFadeSeconds = 0.5f;

    static CoverLayer* create(const eng::Color4B& colour, float width, float height, int priority);
    static CoverLayer* createWithLoading(const eng::Color4B& colour, float width, float height, int priority);
    const char* typeName() const override { return "CoverLayer"; }

    // Shows or hides it; every change clears the text.
    void show(bool shown);
    // Fades in, or fades out and then hides.
    void showWithAnimation(bool shown);
    void changeMessageText(const std::string& text);
    bool isShown() const { return m_shown; }
    bool isTouchRegistered() const { return m_touchRegistered; }
    LabelUtil* getText() const { return m_text; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    bool initCover(const eng::Color4B& colour, float width, float height, int priority, bool loading);
    void registerTouch(bool on);
    void onFadedOut();

    bool m_shown = false;
    bool m_touchRegistered = false;
    int m_priority = 0;
    bool m_loading = false;
    uint8_t m_alpha = 255;
    LabelUtil* m_text = nullptr;  // child, loading form only
};
