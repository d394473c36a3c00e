/*
 * Draws the button from two stacked copies of one picture, a word for each side and a clock label,
 * and makes the winning word pulse after a result. The inherited timers call onShowResult and
 * later callShowTime, which stops the pulse and starts the next count-down.
 */
#include "minigames/TaixiuButtonGameList.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

TaixiuButtonGameList* TaixiuButtonGameList::create() {
    return createRef<TaixiuButtonGameList>();
}

bool TaixiuButtonGameList::init() {
    if (!Node::init()) return false;
    m_back = Sprite::create("game/taixiu/btn_taiXiu.png");
    m_back->setAnchorPoint(Vec2(0, 0));
    m_back->setOpacity(155);
    addChild(m_back);
    const Size size = m_back->getContentSize();
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    m_front = Sprite::create("game/taixiu/btn_taiXiu.png");
    m_front->setPosition(centre);
    addChild(m_front, 1);
    m_time = Label::create("1:00", "fonts/UTMNeoSansIntelBold.ttf", 28);
    m_time->setPosition(size.width / 2, 30);
    addChild(m_time, 2);
    m_tai = Sprite::create("game/taixiu/Tai.png");
    m_tai->setPosition(centre + Vec2(100, 23));
    addChild(m_tai, 2);
    m_xiu = Sprite::create("game/taixiu/Xiu.png");
    m_xiu->setPosition(centre + Vec2(100, -23));
    addChild(m_xiu, 2);
    return true;
}

void TaixiuButtonGameList::tick(float dt) {
    // The text follows the clock below zero too; it stays hidden there.
    if (countDown(dt)) showClock();
}

void TaixiuButtonGameList::onShowResult() {
    // This timer runs on the node itself, like the result delay, so its tag must differ from
    // kResultTag.
    beginResult(this, kNextTurnTag);
    Sprite* word = m_isTai ? m_tai : m_xiu;
    word->stopAllActions();
    // From rest at scale 1 the first 0.5 s shows no change; the word then holds 0.15 s and grows
    // to 1.25 in 0.6 s.
    word->runAction(Repeat::create(
        Sequence::create(EaseSineInOut::create(ScaleTo::create(0.5f, 1)), DelayTime::create(0.15f),
                         EaseSineInOut::create(ScaleTo::create(0.6f, 1.25f))),
        99999));
}

void TaixiuButtonGameList::callShowTime() {
    TaiXiuClock::callShowTime();
    // Reset both words, whichever side won, since a stopped pulse can leave its word larger than
    // 1.
    for (Sprite* w : {m_tai, m_xiu}) {
        w->stopAllActions();
        w->setScale(1);
    }
}

void TaixiuButtonGameList::setPictureOpacity(uint8_t opacity) {
    // The clock label is left out, so it keeps its own opacity.
    for (Sprite* s : {m_back, m_front, m_tai, m_xiu}) s->setOpacity(opacity);
}

void TaixiuButtonGameList::setOpacityBegan() {
    setPictureOpacity(100);
}

void TaixiuButtonGameList::setOpacityEnd() {
    setPictureOpacity(255);
}
