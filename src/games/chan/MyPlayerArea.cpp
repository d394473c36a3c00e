/*
 * Lays out the local player's seat and turns table events and button taps into calls on the hand
 * or the view. init() places the badge and rows it gets from ChanPlayerArea, then adds a hand, a
 * timer, tools and a chip badge. Taps reach onToolClick(), which picks a view command by number
 * and, for eating and throwing, works on the card selected in the hand. The other methods use
 * m_hand unchecked, so init() must have succeeded before them.
 */
#include "games/chan/MyPlayerArea.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanHandCard.h"
#include "games/chan/ChanProfileUser.h"
#include "games/chan/ChanView.h"
#include "games/chan/CircleProgressbar.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/ThrowCardArea.h"
#include "games/chan/ToolGamePlayer.h"
#include "games/chan/rules/ChanCardRules.h"
#include "games/chan/rules/ChanGameLogic.h"
#include "games/table/GameProfile.h"

using namespace eng;

MyPlayerArea* MyPlayerArea::create(ChanView* view) {
    return createRef<MyPlayerArea>(view);
}

bool MyPlayerArea::init(ChanView* view) {
    // The base init must come first: m_eatenRow, m_profile and m_throwRow are used right after it.
    if (!ChanPlayerArea::init(view)) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_eatenRow->setAnchorPoint(Vec2(0, 0));
    m_eatenRow->setPosition(10, 0.01f * win.height);
    m_profile->setVisible(false);
    m_profile->setAnchorPoint(Vec2(0, 0));
    m_profile->setPosition(0.5f * win.width, 0.05f * win.height);
    m_hand = ChanHandCard::create(view);
    m_hand->setPosition(0.5f * win.width, 0.2f * win.height);
    // The z-orders climb from here (hand 100, timer 200, tools 300, chip 400), so what shares the
    // hand's place is drawn over it.
    addChild(m_hand, 100);
    const Vec2 handPlace = m_hand->getPosition();
    m_timer = CircleProgressbar::create();
    m_timer->setVisible(false);
    m_timer->setPosition(handPlace);
    addChild(m_timer, 200);
    m_tools = ToolGamePlayer::create();
    m_tools->setVisible(false);
    m_tools->setPosition(handPlace);
    addChild(m_tools, 300);
    m_chip = ChanProfileUser::create();
    m_chip->setVisible(false);
    m_chip->setPosition(handPlace.x, handPlace.y - 60);
    m_chip->setChip(100000, false);
    addChild(m_chip, 400);
    m_throwRow->setAnchorPoint(Vec2(0, 0));
    m_throwRow->setPosition(handPlace.x + 1.25f * m_hand->getCardSize().height, 0.05f * win.height);
    return true;
}

void MyPlayerArea::updateHandCard(const std::vector<int>& cards) {
    m_hand->setCardsWithAnimation(cards);
    setDisibleStatus();
}

void MyPlayerArea::throwCard(int identity, ChanPlayerArea* receiver) {
    ENG_LOGD("====================MyPlayerArea throwCard: %d", identity);
    if (!receiver) return;
    // The last card changes only when the hand reports a throw; otherwise the earlier one stays.
    if (m_hand->throwCard(identity, receiver->getThrowRow())) setLastCard(identity);
}

void MyPlayerArea::resetUI() {
    ChanPlayerArea::resetUI();
    // The hand is private to this class, so the base reset cannot reach it.
    m_hand->resetUI();
}

void MyPlayerArea::setStatus(bool active, bool mayTake, bool mayChiu) {
    // The order sets the priority: inactive beats all flags, and chiu beats taking, so (true,
    // true, true) ends in the chiu state.
    if (!active)
        setDisibleStatus();
    else if (mayChiu)
        setChiuStatus();
    else if (mayTake)
        setGetorDuoiStatus();
    else
        setThrowStatus();
}

void MyPlayerArea::onToolClick(int type) {
    ChanView* view = getView();
    if (!view) return;
    ChanCard* selected = m_hand->getSelectedCard();
    switch (type) {
        case 1:
            view->chiu();
            break;
        case 2:
            // With no last card (-1) the check fails and nothing is sent. Card 5 may eat card 9:
            // faces 1 and 2 both have number 1.
            if (selected && ChanGameLogic::checkCanEat(selected->getIdentity(), view->getLogic().lastCard))
                view->getCard(selected);
            else
                ENG_LOGD("MyPlayerArea: the selected card cannot eat the last card");
            break;
        case 3:
            view->duoi();
            break;
        case 4:
            view->u();
            break;
        case 5:
            if (selected) view->throwCard(selected);
            break;
        default:
            break;
    }
}

ChanCard* MyPlayerArea::eatingHandCard(int identity) {
    return m_hand->getCard(identity);
}

void MyPlayerArea::releaseHandCard(ChanCard* card) {
    m_hand->removeCard(card);
}

void MyPlayerArea::onEatDone() {
    m_hand->reloadRotationAllCard();
}
