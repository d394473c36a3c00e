#include "minigames/TaixiuButtonGameList.h"

#include "com/security/model/TaiXiuVO.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "minigames/taixiu/TX_GameView.h"
#include "ui/StringUtil.h"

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

void TaixiuButtonGameList::activeTick() {
    unschedule(schedule_selector(TaixiuButtonGameList::tick));
    schedule(schedule_selector(TaixiuButtonGameList::tick), 1.0f);
}

void TaixiuButtonGameList::tick(float dt) {
    if (TX_GameView::m_isShow) return;
    m_seconds -= dt;
    // The text follows the clock below zero too; it stays hidden there.
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_phase == 1 && m_seconds > 0);
}

void TaixiuButtonGameList::setTime(int seconds, int phase) {
    m_seconds = static_cast<float>(seconds);
    m_phase = phase;
    m_time->stopAllActions();
    m_time->setString(StringUtil::convertTime(seconds));
    m_time->setVisible(phase == 1 && seconds > 0);
}

void TaixiuButtonGameList::showResult(bool isTai) {
    m_isTai = isTai;
    stopActionByTag(kResultTag);
    Action* later = Sequence::create(
        DelayTime::create(4),
        CallFunc::create(this, static_cast<SEL_CallFunc>(&TaixiuButtonGameList::onShowResult)));
    later->setTag(kResultTag);
    runAction(later);
}

void TaixiuButtonGameList::onShowResult() {
    m_phase = 2;
    const float showFor = static_cast<float>(TaiXiuVO::getResultTime()) - 4;
    stopActionByTag(kNextTurnTag);
    Action* next = Sequence::create(
        DelayTime::create(showFor > 0 ? showFor : 0),
        CallFunc::create(this, static_cast<SEL_CallFunc>(&TaixiuButtonGameList::callShowTime)));
    next->setTag(kNextTurnTag);
    runAction(next);
    Sprite* word = m_isTai ? m_tai : m_xiu;
    word->stopAllActions();
    word->runAction(Repeat::create(
        Sequence::create(EaseSineInOut::create(ScaleTo::create(0.5f, 1)), DelayTime::create(0.15f),
                         EaseSineInOut::create(ScaleTo::create(0.6f, 1.25f))),
        99999));
    m_time->setVisible(false);
}

void TaixiuButtonGameList::callShowTime() {
    m_seconds = static_cast<float>(TaiXiuVO::getBetTime());
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_seconds > 5);
    m_phase = 1;
    for (Sprite* w : {m_tai, m_xiu}) {
        w->stopAllActions();
        w->setScale(1);
    }
}

void TaixiuButtonGameList::setPictureOpacity(uint8_t opacity) {
    for (Sprite* s : {m_back, m_front, m_tai, m_xiu}) s->setOpacity(opacity);
}

void TaixiuButtonGameList::setOpacityBegan() {
    setPictureOpacity(100);
}

void TaixiuButtonGameList::setOpacityEnd() {
    setPictureOpacity(255);
}
