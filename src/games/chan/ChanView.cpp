/*
 * Keeps the local picture of one table in step with what the controller reports: each event
 * updates m_logic, the seat areas, the draw pile and the turn timers. Card actions go the other
 * way, as plain requests to the controller, and change nothing here by themselves. A hand runs
 * from gameStart through the deal effect, the pick and the turns to endGame, with m_playing and
 * the chair statuses marking where it stands. The own chair and a chair's status must be in
 * m_logic before addPlayer, and the first pile's chair must be set before gameStart, because they
 * are read there.
 */
#include "games/chan/ChanView.h"

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanCardPool.h"
#include "games/chan/ChanControllers.h"
#include "games/chan/ChanHandCard.h"
#include "games/chan/ChiaBaiEffect.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/FriendPlayerArea.h"
#include "games/chan/MyPlayerArea.h"
#include "games/chan/ThrowCardArea.h"
#include "games/table/GameProfile.h"
#include "ui/MessageTipUtil.h"

using namespace eng;

// Shown when the quit button is tapped during a hand: the first text says the player leaves once
// the hand ends, the second that this is cancelled.
const char* const ChanView::kLeaveOnTip = "Game se duoc thoat sau khi van choi ket thuc";
const char* const ChanView::kLeaveOffTip = "Huy dang ky thoat game";

namespace {
// A violation's text in the seat's name; a code without a text shows nothing.
void showViolation(ChanPlayerArea* area, int code) {
    // Read without a null check, so the lookup has to give an empty string, not null, for a code
    // without a text.
    const char* text = ChanGameLogic::getErrorMessageByErrorCode(code);
    if (*text) area->getProfile()->showStatus(text);
}

// Chair statuses the view acts on. gameStart turns kSeated into kPlaying, playerLeaveRoom turns
// kPlaying into kLeftDuringHand, and endGame frees such a chair and puts the other occupied ones
// at kAfterHand.
constexpr uint8_t kSeated = 1;
constexpr uint8_t kAfterHand = 2;
constexpr uint8_t kPlaying = 3;
constexpr uint8_t kViewer = 4;
constexpr uint8_t kLeftDuringHand = 13;
const char* const kQuitPicture = "contentUI/contentTL/play/play_icon_back.png";

// Makes a new sprite on each call, since a node can hang under one parent only and the same
// picture serves several buttons.
Sprite* tinted(const char* picture, uint8_t grey) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setColor(Color3B(grey, grey, grey));
    return sprite;
}
}  // namespace

Scene* ChanView::scene() {
    Scene* scene = Scene::create();
    if (ChanView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

ChanView* ChanView::create() {
    return createRef<ChanView>();
}

ChanView::ChanView() = default;

ChanView::~ChanView() {
    DisconnectDetector::forgetDelegate(this);
    // After takeController the controller can outlive the view, so it must drop its pointer here.
    // While the view still owns it, it is destroyed after this body along with the other members,
    // so m_controller is still valid at this point.
    if (m_controller) m_controller->forgetView(this);
}

bool ChanView::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    m_background = Sprite::create("contentUI/contentTL/play/bg_play.png");
    m_background->setAnchorPoint(Vec2(0, 0));
    m_background->setPosition(0, 0);
    addChild(m_background);

    // m_controller is the pointer used for calls; m_ownedController only carries ownership until
    // takeController gives it away.
    m_ownedController.reset(new ChanControllers(this));
    m_controller = m_ownedController.get();

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-1000);
    m_start = MenuItemImage::create("contentChan/btn_begin.png", "contentChan/btn_begin.png", this,
                                    menu_selector(ChanView::onStartButtonClick));
    m_start->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_start->setPosition(W / 2, H / 2);
    m_start->setVisible(false);
    menu->addChild(m_start);
    m_playing = false;

    m_pool = ChanCardPool::create(this);
    m_pool->setVisible(false);
    m_pool->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pool->setPosition(W / 2, H / 2);
    addChild(m_pool);

    // The view holds both pictures itself, because the button shows one at a time and the other
    // has no parent to keep it alive until the next swap.
    m_quitPlain.reset(Sprite::create(kQuitPicture));
    m_quitGrey.reset(tinted(kQuitPicture, 160));
    m_quit = MenuItemSprite::create(m_quitPlain.get(), tinted(kQuitPicture, 166), this,
                                    menu_selector(ChanView::onQuitRoomClick));
    m_quit->setAnchorPoint(Vec2(1, 1));
    m_quit->setPosition(0.95f * W, 0.95f * H);
    menu->addChild(m_quit);
    m_replay = MenuItemSprite::create(Sprite::create(kQuitPicture), tinted(kQuitPicture, 166), this,
                                      menu_selector(ChanView::onChiaBai));
    m_replay->setAnchorPoint(Vec2(1, 1));
    m_replay->setPosition(0.8f * W, 0.95f * H);
    menu->addChild(m_replay);
    // Above the deal effect at 400 and the seat areas at 100 and 60, so the buttons are not
    // covered while cards fly.
    addChild(menu, 500);

    m_deal = ChiaBaiEffect::create(this);
    m_deal->setAnchorPoint(Vec2(0, 0));
    m_deal->setPosition(0, 0);
    addChild(m_deal, 400);
    return true;
}

// Gives up ownership but leaves m_controller set, so requests still go out. A second call returns
// null.
ChanControllers* ChanView::takeController() {
    return m_ownedController.release();
}

void ChanView::forgetController(const ChanControllers* controller) {
    if (m_controller != controller) return;
    m_controller = nullptr;
    // Released, not reset: the controller is already on its way out, and deleting it from here
    // would destroy it twice.
    if (m_ownedController.get() == controller) (void)m_ownedController.release();
}

// Turns the table so that the own chair comes out as 0. With myChair 3, chair 1 gives (1 - 3 + 4)
// % 4 = 2, the place opposite; adding kChairs keeps the remainder from going negative.
int ChanView::locationOf(int chair, int myChair) {
    if (!validChair(chair)) return ChanGameLogic::kNoChair;
    // Without a chair of its own the player looks from chair 0's place.
    const int me = validChair(myChair) ? myChair : 0;
    return (chair - me + ChanGameLogic::kChairs) % ChanGameLogic::kChairs;
}

int ChanView::getLocation(int chair) const {
    return locationOf(chair, m_logic.myChair);
}

// Null for a chair outside the table, an empty chair or an area that is already gone, so callers
// test the result before using it.
ChanPlayerArea* ChanView::getArea(int chair) const {
    return validChair(chair) ? m_areas[static_cast<size_t>(chair)].get() : nullptr;
}

// The cast also gives null when the area at the own chair was built as a friend's, which happens
// if myChair changes after addPlayer.
MyPlayerArea* ChanView::getMyArea() const {
    return dynamic_cast<MyPlayerArea*>(getArea(m_logic.myChair));
}

Sprite* ChanView::getQuitImage(bool registered) const {
    return registered ? m_quitGrey.get() : m_quitPlain.get();
}

// Takes the area off the screen first, while the weak reference can still find it, and then marks
// the chair as empty in the logic.
void ChanView::removeArea(int chair) {
    if (ChanPlayerArea* area = getArea(chair)) area->removeFromParent();
    if (validChair(chair)) m_areas[static_cast<size_t>(chair)].reset();
    m_logic.setHasArea(chair, false);
}

void ChanView::addPlayer(int64_t money, const std::string& name, int chair) {
    ENG_LOGD("==============Player: %d  - %d", chair, static_cast<int>(m_logic.myChair));
    if (!validChair(chair)) return;
    // A chair seats one area: a second record for it takes the old one's place.
    removeArea(chair);
    // Decided once, when the area is made: a later change of myChair does not turn one kind of
    // area into the other.
    const bool mine = chair == m_logic.myChair;
    ChanPlayerArea* area = mine ? static_cast<ChanPlayerArea*>(MyPlayerArea::create(this))
                                : static_cast<ChanPlayerArea*>(FriendPlayerArea::create(this));
    area->resetUI();
    GameProfile* seat = area->getProfile();
    seat->fade(m_logic.getStatus(chair) == kViewer);
    seat->setName(name.c_str());
    seat->setChip(money, true, 0);
    // This reference is weak and does not keep the area alive; addChild below gives the area its
    // owner.
    m_areas[static_cast<size_t>(chair)].reset(area);
    m_logic.setHasArea(chair, true);
    if (mine) {
        area->setPosition(0, 0);
    } else {
        static_cast<FriendPlayerArea*>(area)->setChair(getLocation(chair));
    }
    addChild(area, mine ? kMyAreaZOrder : kFriendAreaZOrder);
    checkShowButtonStart();
}

void ChanView::setOwner(int chair) {
    if (!validChair(chair)) return;
    // Only one seat shows the owner's icon.
    if (ChanPlayerArea* previous = getArea(m_logic.ownerChair)) previous->getProfile()->setRoomOwner(false);
    m_logic.ownerChair = static_cast<uint8_t>(chair);
    if (ChanPlayerArea* area = getArea(chair)) area->getProfile()->setRoomOwner(true);
    ENG_LOGD("===================Set owner: %d - %d - %d - %d ", chair, static_cast<int>(m_logic.myChair),
             m_playing ? 1 : 0, m_logic.getPlayerNum());
    if (chair == m_logic.myChair && !m_playing && m_logic.getPlayerNum() > 1) m_start->setVisible(true);
}

void ChanView::playerLeaveRoom(int chair) {
    if (!validChair(chair)) return;
    // A player who leaves in mid-hand keeps the area, so that later events naming this chair still
    // find a seat. endGame removes it.
    if (m_playing && m_logic.getStatus(chair) == kPlaying) {
        m_logic.setStatus(chair, kLeftDuringHand);
        return;
    }
    removeArea(chair);
    m_logic.setStatus(chair, 0);
}

void ChanView::gameStart(int seconds) {
    m_logic.lastCard = ChanGameLogic::kNoCard;
    ENG_LOGD("ChanView====================gameStart");
    m_playing = true;
    m_start->setVisible(false);
    // Chairs with another status, such as viewers, are left as they are and do not count as
    // playing in this hand.
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair)
        if (m_logic.getStatus(chair) == kSeated) m_logic.setStatus(chair, kPlaying);
    ENG_LOGD("ChanView====================chairBocCai: %d", static_cast<int>(m_firstPileChair));
    m_deal->startChiaBai(m_firstPileChair);
    ENG_LOGD("ChanView====================End gameStart");
    // The wait for the pick counts as this chair's turn, so showCountDownWaitBocCai starts the
    // timer on the right seat and endTurnTimer can stop it.
    m_logic.turnChair = m_firstPileChair;
    m_waitSeconds = seconds;
    schedule(schedule_selector(ChanView::waitTick), 1.0f);
}

void ChanView::waitTick(float) {
    // The count stops at 0: a late pick shows no wrapped count.
    if (m_waitSeconds > 0) --m_waitSeconds;
    ENG_LOGD("========timeWaitBocCai: %d", m_waitSeconds);
}

// Called by the deal effect once the piles are gathered. The seat timer gets what the deal has
// left over: with 20 seconds from gameStart and about 4 spent on the animation, it starts at about
// 16.
void ChanView::showCountDownWaitBocCai() {
    runTimer(m_logic.turnChair, m_waitSeconds);
    unschedule(schedule_selector(ChanView::waitTick));
}

void ChanView::sendBocCai() {
    if (m_controller) m_controller->sendBocCai();
    if (m_logic.getStatus(m_logic.myChair) == kPlaying)
        if (MyPlayerArea* mine = getMyArea()) mine->getHand()->reloadRotationAllCard();
}

// Finds the seat through turnChair, so it has to run before turnChair is changed; otherwise the
// old seat's timer would keep going.
void ChanView::endTurnTimer() {
    if (ChanPlayerArea* area = getArea(m_logic.turnChair)) area->getProfile()->endTimer();
}

void ChanView::runTimer(int chair, int seconds) {
    if (ChanPlayerArea* area = getArea(chair))
        area->getProfile()->runTimer(static_cast<float>(seconds), true, static_cast<float>(seconds));
}

void ChanView::notifyBocCai(int card, int chair) {
    endTurnTimer();
    // The argument order is reversed here. Both are plain ints, so a mix-up would still compile.
    m_deal->bocCaiSucc(chair, card);
}

void ChanView::changeTurn(int chair, int seconds, bool mayTake, bool mayChiu) {
    ENG_LOGD("===========================changeTurn: %d - time: %d -canGetCard: %d", chair, seconds,
             mayTake ? 1 : 0);
    // A bad chair is ignored as a whole: the running timer and the current turn stay as they were.
    if (!validChair(chair)) return;
    endTurnTimer();
    m_logic.turnChair = static_cast<uint8_t>(chair);
    runTimer(chair, seconds);
    MyPlayerArea* mine = getMyArea();
    if (chair == m_logic.myChair) {
        if (mine) mine->setStatus(true, mayTake, mayChiu);
        m_pool->setCanBoc(mayTake);
    } else if (m_logic.getStatus(m_logic.myChair) == kPlaying && mine) {
        // Someone else's turn closes the own actions and the pile, but only for a player in the
        // hand; a viewer's controls are not touched.
        mine->setStatus(false, false, false);
        m_pool->setCanBoc(false);
    }
}

void ChanView::notifyThrowCard(int thrower, int receiver, int card, int code) {
    ChanPlayerArea* from = getArea(thrower);
    ChanPlayerArea* to = getArea(receiver);
    // The card flies from one seat to the other, so with either area missing there is nothing to
    // show and the violation text is dropped too.
    if (!from || !to) return;
    from->throwCard(card, to);
    showViolation(from, code);
}

void ChanView::notifyGetCard(int source, int eater, int eatenCard, int handCard, int seconds, int code) {
    ChanPlayerArea* to = getArea(eater);
    if (!to) return;
    // The source area may be null here, unlike the eater's, and is passed on as it is.
    to->getCard(eatenCard, handCard, getArea(source), seconds);
    showViolation(to, code);
    runTimer(eater, seconds);
    // Having taken a card, the own player moves on to throwing one, and the pile is closed to
    // further draws.
    if (eater == m_logic.myChair)
        if (MyPlayerArea* mine = getMyArea()) mine->setThrowStatus();
    m_pool->setCanBoc(false);
}

void ChanView::notifyBocLoc(int chair, int card, int seconds) {
    // Closed before the area is looked up, so the pile stops accepting draws even when the chair
    // has no area.
    m_pool->setCanBoc(false);
    ChanPlayerArea* area = getArea(chair);
    if (!area) return;
    area->bocLoc(card, seconds, m_pool);
    runTimer(chair, seconds);
}

void ChanView::notifyU(bool dealtWin, int chair, int seconds) {
    endTurnTimer();
    // Without a valid chair the event only stops the running timer, and turnChair keeps its value.
    if (validChair(chair)) {
        m_logic.turnChair = static_cast<uint8_t>(chair);
        runTimer(chair, seconds);
    }
    ENG_LOGD("====================notifyU=================isThienU: %d ======chairU: %d ====turnTime: %d",
             dealtWin ? 1 : 0, chair, seconds);
}

void ChanView::notifyHoa() {
    endTurnTimer();
}

void ChanView::endGame() {
    // Runs first, because turnChair is cleared further down and the timer could no longer be found
    // after that.
    endTurnTimer();
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair) {
        ChanPlayerArea* area = getArea(chair);
        if (!area) continue;
        if (m_logic.getStatus(chair) == kLeftDuringHand) {
            removeArea(chair);
            m_logic.setStatus(chair, 0);
        } else {
            area->newGame();
            m_logic.setStatus(chair, kAfterHand);
        }
    }
    m_pool->setVisible(false);
    m_pool->setCanBoc(false);
    // Must come before checkShowButtonStart, which keeps the start button hidden while a hand
    // runs.
    m_playing = false;
    checkShowButtonStart();
    m_logic.turnChair = ChanGameLogic::kNoChair;
    m_logic.lastCard = ChanGameLogic::kNoCard;
    if (m_leaveRegistered) {
        // Cleared before the request goes out, so one registration leads to one quit request.
        m_leaveRegistered = false;
        m_quit->setNormalImage(m_quitPlain.get());
        if (m_controller) m_controller->sendQuitRoom();
    }
}

void ChanView::notifyUpdateMyCard(const std::vector<int>& cards) {
    ENG_LOGD("============myChair: %d", static_cast<int>(m_logic.myChair));
    if (MyPlayerArea* mine = getMyArea()) mine->updateHandCard(cards);
    m_pool->setVisible(true);
    // New cards do not open the pile; changeTurn does that when the own player may draw.
    m_pool->setCanBoc(false);
}

void ChanView::clearTable() {
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair) removeArea(chair);
    // Comes after the loop, since removeArea still writes to the logic.
    m_logic.reset();
    m_deal->clear();
    // The tick is normally stopped by showCountDownWaitBocCai, which is not reached if the deal is
    // cleared halfway, so it is stopped here as well.
    unschedule(schedule_selector(ChanView::waitTick));
    m_pool->setVisible(false);
    m_pool->setCanBoc(false);
    m_start->setVisible(false);
    m_playing = false;
}

// Only sends the card's identity. The card moves on the table when notifyThrowCard comes in, so a
// refused throw leaves nothing to undo here; the other action methods below work in the same way.
void ChanView::throwCard(ChanCard* card) {
    ENG_LOGD("=================ChanView throwCard card");
    if (card && m_controller) m_controller->sendThrowCard(card->getIdentity());
}

void ChanView::getCard(ChanCard* card) {
    if (card && m_controller) m_controller->sendGetCard(card->getIdentity());
}

void ChanView::duoi() {
    if (m_controller) m_controller->sendDuoi();
}

void ChanView::chiu() {
    if (m_controller) m_controller->sendChiu();
}

void ChanView::u() {
    if (m_controller) m_controller->sendU();
}

void ChanView::bocLoc() {
    if (m_controller) m_controller->sendBocLoc();
}

void ChanView::onStartButtonClick(Ref*) {
    if (m_controller) m_controller->ready();
}

void ChanView::onQuitRoomClick(Ref*) {
    if (!m_playing) {
        if (m_controller) m_controller->sendQuitRoom();
        return;
    }
    // During a hand the button is a switch: one tap registers the wish to leave, a second one
    // withdraws it. endGame acts on the flag.
    m_leaveRegistered = !m_leaveRegistered;
    MessageTipUtil::showMessage(m_leaveRegistered ? kLeaveOnTip : kLeaveOffTip);
    m_quit->setNormalImage(m_leaveRegistered ? m_quitGrey.get() : m_quitPlain.get());
}

void ChanView::onChiaBai(Ref*) {
    m_deal->startChiaBai(m_firstPileChair);
}

void ChanView::checkShowButtonStart() {
    // Two unset chairs are equal, so the range test is needed to keep the button from a player
    // without a seat. For anyone but the owner the button is left as it is.
    if (m_logic.myChair != m_logic.ownerChair || !validChair(m_logic.myChair)) return;
    // No start while a hand runs.
    m_start->setVisible(!m_playing && m_logic.getPlayerNum() >= 1);
}

void ChanView::onDisconnect() {
    ENG_LOGI("ChanView: connection has been lost.");
    SocketEV::getInstance()->onDisconnected(0);
}

void ChanView::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The view starts listening for a lost connection only when the scene change is over; onExit
    // and the destructor both end it.
    DisconnectDetector::getInstance()->setDelegate(this);
}

void ChanView::onExit() {
    DisconnectDetector::forgetDelegate(this);
    Layer::onExit();
}
