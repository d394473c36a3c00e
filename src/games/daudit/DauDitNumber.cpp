/*
 * Builds a digit tile from an optional background and an optional digit picture, both chosen by
 * style. init settles value and pictures once; openCard and setCardStatus then only show or hide
 * the digit, and m_shown follows them. A tile without a value has no digit sprite, so each later
 * method checks for it.
 */
#include "games/daudit/DauDitNumber.h"

#include <cstdio>

#include "engine/base/Log.h"

using namespace eng;

namespace {
constexpr float kFlipDelay = 0.25f;
constexpr float kFlipSeconds = 0.25f;
bool isDigit(int value) {
    return value >= 0 && value <= 9;
}
}  // namespace

std::string DauDitNumber::digitImage(int value, int style) {
    if (!isDigit(value)) return {};
    // Styles other than RETURNED and ROW_DIGIT, PLAIN included, share the "lose" pictures.
    const char* family = style == RETURNED ? "plus" : style == ROW_DIGIT ? "dd" : "lose";
    char name[64];
    std::snprintf(name, sizeof name, "game/text/countdownnum/number/%s_%d.png", family, value);
    return name;
}

DauDitNumber* DauDitNumber::create(int value, int style) {
    return createRef<DauDitNumber>(value, style);
}

bool DauDitNumber::init(int value, int style) {
    if (!Sprite::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_value = isDigit(value) ? value : kNone;
    m_style = style;
    // Both pictures sit off the tile's centre, at (125 / 2 - 60, 165 / 2 - 20) = (2.5, 62.5).
    const Vec2 middle(kWidth / 2 - 60, kHeight / 2 - 20);
    if (style == RETURNED || style == NOT_RETURNED) {
        m_background =
            Sprite::create(style == RETURNED ? "game/daudit/number2.png" : "game/daudit/number1.png");
        m_background->setPosition(middle);
        addChild(m_background);
    }
    if (m_value != kNone) {
        m_digit = Sprite::create(digitImage(m_value, style));
        m_digit->setScale(0.6f);
        m_digit->setPosition(middle);
        addChild(m_digit, 1);
    }
    m_shown = m_value != kNone;
    return true;
}

void DauDitNumber::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[48];
    std::snprintf(buf, sizeof buf, " number=%d style=%d%s", m_value, m_style, m_shown ? " shown" : "");
    out += buf;
}

void DauDitNumber::openCard() {
    setVisible(true);
    if (!m_digit) return;
    m_digit->stopAllActions();
    // The digit is hidden first so that it stays unseen during the delay before the flip.
    m_digit->setVisible(false);
    m_shown = true;
    flipIn(m_digit, kFlipDelay, kFlipSeconds);
}

void DauDitNumber::setCardStatus(bool shown) {
    ENG_LOGD("setcard_status--->%d---%d", m_shown ? 1 : 0, m_value);
    if (!m_digit) return;
    m_shown = shown;
    m_digit->setVisible(shown);
}

void DauDitNumber::setColor(const Color3B& color) {
    // Only the digit is tinted; the background keeps its colour.
    if (m_digit) m_digit->setColor(color);
}

void DauDitNumber::setOpacity(uint8_t opacity) {
    if (m_digit) m_digit->setOpacity(opacity);
}
