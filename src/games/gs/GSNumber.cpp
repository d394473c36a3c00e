/*
 * Shows one digit tile that starts blank and reveals its value on request: setId stores the value
 * and blanks the label, and open writes the digit.
 */
#include "games/gs/GSNumber.h"

#include <cstdio>

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

GSNumber* GSNumber::create(int value) {
    return createRef<GSNumber>(value);
}

bool GSNumber::init(int value) {
    m_background = Sprite::create("game/daudit/number1.png");
    const Size s = m_background->getContentSize();
    if (!initWithColor(Color4B(0, 0, 0, 0), s.width, s.height)) return false;
    m_background->setPosition(s.width / 2, s.height / 2);
    addChild(m_background);
    m_label = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 3);
    m_label->setColor(Color3B(255, 255, 255));
    m_label->setPosition(s.width / 2, s.height / 2);
    m_background->addChild(m_label);
    // Comes last, as setId writes to m_label.
    setId(value);
    return true;
}

void GSNumber::describe(std::string& out) const {
    LayerColor::describe(out);
    char buf[40];
    std::snprintf(buf, sizeof buf, " number=%d%s", m_value, m_opened ? " open" : "");
    out += buf;
}

// Values outside 0 to 9 become kNone: 7 stays 7, 10 becomes -1. A reused tile is closed again.
void GSNumber::setId(int value) {
    m_value = value >= 0 && value <= 9 ? value : kNone;
    m_opened = false;
    m_label->setString("");
}

void GSNumber::open() {
    m_opened = true;
    // A tile without a value still counts as opened, but its label stays empty.
    if (m_value == kNone) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", m_value);
    m_label->setString(text);
}
