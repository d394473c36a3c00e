/*
 * Runs the draggable bubble that leads to the Tai Xiu window. A touch on it stops any glide, moves
 * drag it within the visible area, and lifting the finger opens the window if it was a tap and in
 * any case sends the bubble to a side. addToParent carries the same object from screen to screen,
 * and setInGame gives it the place and look for the new one. The picture itself is left to
 * m_content.
 */
#include "minigames/MiniGameButton.h"

#include <algorithm>

#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniGamePlace.h"
#include "minigames/TaiXiuButton.h"
#include "minigames/taixiu/TX_GameView.h"

using namespace eng;

bool MiniGameButton::init() {
    if (!Layer::init()) return false;
    m_content = TaiXiuButton::create();
    addChild(m_content);
    // The layer takes the size of its picture, since edge positions and clamping are worked out
    // from it.
    setContentSize(m_content->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size win = Director::getInstance()->getWinSize();
    // The anchor is the centre, so half the width keeps the bubble flush with the right edge: 1280
    // wide with a bubble of 100 gives x 1230.
    setPosition(win.width - getContentSize().width / 2, 295);
    return true;
}

void MiniGameButton::describe(std::string& out) const {
    Layer::describe(out);
    out += m_inGame ? " table" : " lobby";
}

void MiniGameButton::addToParent(Node* node) {
    if (!node) return;
    setScale(kScale);
    // A second call for the same screen keeps the bubble where it is (a glide under way goes on).
    if (node == getParent()) return;
    // Kept alive across the move: the old screen may hold the only other reference.
    RefPtr<MiniGameButton> keep(this);
    // Passes false because the same node joins another parent at once and is not being disposed
    // of.
    removeFromParentAndCleanup(false);
    node->addChild(this, kZOrder);
}

void MiniGameButton::setInGame(bool atTable) {
    m_inGame = atTable;
    m_content->setInGame(atTable);
    const Size win = Director::getInstance()->getWinSize();
    const float w = getContentSize().width;
    setPosition(atTable ? w / 2 : win.width - w / 2, win.height - kFromTop);
}

void MiniGameButton::onEnter() {
    Layer::onEnter();
    m_content->activeTick();
}

Vec2 MiniGameButton::clamp(const Vec2& p) const {
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Size visible = Director::getInstance()->getVisibleSize();
    const Size s = getContentSize();
    // Limits the centre, not the corner: with origin 0, a visible width of 1280 and a bubble of
    // 100, x 20 becomes 50 and x 1275 becomes 1230.
    return Vec2(std::min(std::max(p.x, origin.x + s.width / 2), origin.x + visible.width - s.width / 2),
                std::min(std::max(p.y, origin.y + s.height / 2), origin.y + visible.height - s.width / 2));
}

bool MiniGameButton::onTouchBegan(Touch* touch) {
    // A touch beside the bubble is declined, leaving it to whatever lies below.
    if (!touchHits(touch)) return false;
    // A glide still running would pull the bubble away from the finger.
    stopAllActions();
    return true;
}

void MiniGameButton::onTouchMoved(Touch* touch) {
    Node* parent = getParent();
    // Positions are relative to the parent, so the touch is converted before use.
    const Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    setPosition(clamp(at));
}

void MiniGameButton::onTouchEnded(Touch* touch) {
    if (isTap(touch, kTapDistance)) showContent();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Size visible = Director::getInstance()->getVisibleSize();
    const float w = getContentSize().width;
    // The finger, not the bubble, picks the side, and the exact middle counts as left: with origin
    // 0 and width 1280, 640 goes left and 641 right.
    const float x = touch->getLocation().x <= origin.x + visible.width / 2 ? origin.x + w / 2
                                                                           : origin.x + visible.width - w / 2;
    const Vec2 rest = clamp(Vec2(x, getPositionY()));
    runAction(EaseSineInOut::create(MoveTo::create(0.2f, rest)));
}

void MiniGameButton::showContent() {
    ScreenPort* services = ScreenPort::get();
    // Without a session token the window is not opened; the player gets a message instead.
    if (UserVO::getToken().empty()) {
        services->showMessageDialog(services->text("c_m45"));
        return;
    }
    MiniGamePlace::openTaiXiu(100);
}

void MiniGameButton::onConnectServer() {
    // The typed null selects the overload taking a Ref*; a bare nullptr has no pointer type to
    // choose by.
    MiniGameController::getInstance()->connectToServer(static_cast<Ref*>(nullptr));
}

void MiniGameButton::updateTaiXiuOverView(int turnType, int seconds, signed char result) {
    m_content->updateOverView(turnType, seconds, result);
}
