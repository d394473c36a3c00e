/*
 * Ties app-wide state to a table's life: notices are switched off from construction to
 * destruction, init puts the shared mini-game buttons on the view, and joining and leaving switch
 * the sounds and the wake lock. Chat lines pass through to the table bar, which is held weakly.
 * The jackpot popup belongs to the running scene instead of this view.
 */
#include "games/table/BaseGameView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/MessageVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/TableInfoView.h"
#include "minigames/MiniGameButton.h"
#include "minigames/minipoker/MiniPokerButton.h"

using namespace eng;

BaseGameView::BaseGameView() {
    MessageVO::getInst()->setAllowNoti(false);
}

BaseGameView::~BaseGameView() {
    MessageVO::getInst()->setAllowNoti(true);
}

bool BaseGameView::init() {
    const bool miniPoker =
        ConfigLoader::getInstance()->isGameEnabled("Minipoker", SocketEV::getInstance()->getGameId());
    MiniGameButton::getInstace()->addToParent(this);
    MiniGameButton::getInstace()->setInGame(true);
    // The mini poker button is attached only when the configuration enables it for the current
    // game id.
    if (miniPoker) {
        MiniPokerButton::getInstace()->addToParent(this);
        MiniPokerButton::getInstace()->setInGame(true);
    }
    ENG_LOGD("BaseGameView::init");
    return true;
}

void BaseGameView::onJoinRoom() {
    SoundManager::playerInRoom();
    ModelLocator::getInstance()->callOutWakeLock(true);
}

void BaseGameView::onOutRoom() {
    // Both buttons are shared instances that outlive the table, so their in-game flag has to be
    // taken back here.
    MiniGameButton::getInstace()->setInGame(false);
    MiniPokerButton::getInstace()->setInGame(false);
    SoundManager::playerOutRoom();
    ModelLocator::getInstance()->callOutWakeLock(false);
}

void BaseGameView::playerLeaveRoom(int chair, int myChair) {
    // onOutRoom plays the leave sound itself, so playerOutRoom is called only for other chairs and
    // the sound plays once. The seat entry is cleared on both paths.
    if (chair == myChair)
        onOutRoom();
    else
        playerOutRoom();
    setProfile(chair, nullptr);
}

void BaseGameView::playerOutRoom() {
    SoundManager::playerOutRoom();
}

void BaseGameView::onPublicMessageInGame(int chair, const char* name, const char* text, int userId,
                                         bool count) {
    // Without a bar the line is dropped.
    if (TableInfoView* bar = m_bar.get()) bar->receiveMsg(chair, name, text, userId, count);
}

void BaseGameView::displayPopupTrungHu(const Hu_CmdReceiveTrungHu* record) {
    Scene* running = Director::getInstance()->getRunningScene();
    Hu_TrungHuPopup* popup = Hu_TrungHuPopup::create(record);
    if (!running || !popup) return;
    popup->setPosition(0, 0);
    // The tag set below is how removePopupTrungHu finds the popup again, since no pointer to it is
    // kept. That search covers only the scene running at the time.
    running->addChild(popup, kJackpotPopupZOrder);
    popup->show();
    popup->setTouchPriority(kJackpotPopupPriority);
    popup->setTag(kJackpotPopupTag);
}

void BaseGameView::removePopupTrungHu() {
    if (Scene* running = Director::getInstance()->getRunningScene())
        running->removeChildByTag(kJackpotPopupTag);
}

void BaseGameView::setTableInfoView(TableInfoView* bar) {
    m_bar.reset(bar);
}

TableInfoView* BaseGameView::getTableInfoView() const {
    return m_bar.get();
}
