#pragma once

#include <string>

#include "games/table/TouchTile.h"

// One digit tile of a DauDit row, 125 x 165, in one of four styles: returned (1), not returned
// (0), plain (2) or row digit (-1). A value outside 0..9 is "none" and shows no digit picture at
// all, whatever is asked of it.
class DauDitNumber : public TouchTile {
public:
    using SEL_NumberTouch = SEL_TileTouch;
    static constexpr int kNone = -1;
    static constexpr float kWidth = 125;
    static constexpr float kHeight = 165;
    enum Style { ROW_DIGIT = -1, NOT_RETURNED = 0, RETURNED = 1, PLAIN = 2 };

    // The picture of a digit in a style; empty for a value outside 0..9.
    static std::string digitImage(int value, int style);
    static DauDitNumber* create(int value, int style);
    DauDitNumber() : TouchTile(kWidth, kHeight) {}
    using eng::Sprite::init;
    bool init(int value, int style);
    const char* typeName() const override { return "DauDitNumber"; }
    void describe(std::string& out) const override;

    int getId() const { return m_value; }
    int getStyle() const { return m_style; }
    bool isShown() const { return m_shown; }
    // Hides the digit, shows the tile, and flips the digit in after a quarter second.
    void openCard();
    void setCardStatus(bool shown);
    eng::Sprite* getDigit() const { return m_digit; }
    eng::Sprite* getBackground() const { return m_background; }
    void setColor(const eng::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    bool getTouchEnabled() const { return isTouchEnabled(); }

private:
    int m_value = kNone;
    int m_style = PLAIN;
    bool m_shown = false;
    eng::Sprite* m_digit = nullptr;  // null for a tile without a value
    eng::Sprite* m_background = nullptr;
};
