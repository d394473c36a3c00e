/*
 * Builds a bead from a single number: init chooses the picture by value and centres a label with
 * the number on it. The picture and label are made only in init, so active and showNum need a bead
 * whose init succeeded.
 */
#include "minigames/taixiu/TX_HistoryItemTK.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

TX_HistoryItemTK* TX_HistoryItemTK::create(int value) {
    return createRef<TX_HistoryItemTK>(value);
}

bool TX_HistoryItemTK::init(int value) {
    if (!Node::init()) return false;
    m_value = value;
    // -1 and -2 have pictures of their own and must be caught before the last branch, which takes
    // the rest up to 10: 11 gives r0, 10 gives r1.
    const char* picture = value == -1   ? "game/bacaynguhanh/h1.png"
                          : value == -2 ? "game/bacaynguhanh/h0.png"
                          : value > 10  ? "game/taixiu/r0.png"
                                        : "game/taixiu/r1.png";
    m_picture = Sprite::create(picture);
    m_picture->setScale(0.6f);
    addChild(m_picture);
    m_number = Label::create(std::to_string(value), "fonts/UTMNeoSansIntelBold.ttf", 17);
    m_number->setColor(value > 10 ? Color3B(255, 255, 255) : Color3B(0, 0, 0));
    m_number->setScale(1.2f);
    const Size ps = m_picture->getContentSize();
    m_number->setPosition(ps.width / 2, ps.height / 2);
    // As a child of the picture the label inherits its scale, so the number shows at 0.6 * 1.2 =
    // 0.72.
    m_picture->addChild(m_number);
    return true;
}

// Both modes loop without end: 1 bobs the bead 10 units, another value pulses its scale between
// 0.7 and 1.1.
void TX_HistoryItemTK::active(int mode) {
    if (mode == 1)
        runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.5f, Vec2(0, -10)))));
    else
        runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 0.7f), ScaleTo::create(0.5f, 1.1f))));
}

void TX_HistoryItemTK::showNum(bool show) {
    m_number->setVisible(show);
}
