/*
 * Holds what door-betting table screens share: the add methods build the parts and the round
 * methods drive them. m_board must exist before addBowl, addSlot, fitWide and addSeat, and addSeat
 * must come before addBetView, which places itself by the seat. In a round, clearRound closes
 * betting through m_betAllowed, shakeThenBet schedules betStart for the end of the shaking, and
 * openBets allows bets and starts the countdown and the ring. Doors are found by number through
 * m_slots.
 */
#include "games/baucua/DoorGameView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/BC_BatDia.h"
#include "games/baucua/BC_BetView.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/table/CountDownEffect.h"
#include "games/table/TableInfoView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankIngame.h"
#include "ui/BonusNum.h"
#include "ui/ChatButton.h"
#include "ui/ChatView.h"
#include "ui/CommonTip.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

}  // namespace

void DoorGameView::sendEmpty(int16_t command) {
    CPacket packet(1000);
    packet.commandId = command;
    packet.pack();
    SocketSend::send(packet);
}

std::string DoorGameView::text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

void DoorGameView::onEnterTransitionDidFinish() {
    BaseGameView::onEnterTransitionDidFinish();
    // The detector has one delegate at a time, so the screen takes that place once its transition
    // is done.
    DisconnectDetector::getInstance()->setDelegate(this);
}

void DoorGameView::onExit() {
    // Part of the exit itself, so the quit command also goes out when notifyLeaveGameSuccess pops
    // the scene.
    sendEmpty(quitCommand());
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    // Another screen may have taken the delegate place by now; removing it unchecked would cut
    // that screen off.
    if (detector->getDelegate() == this) detector->removeDelegate();
    BaseGameView::onExit();
}

void DoorGameView::onDisconnect() {
    ENG_LOGI("%s: the game server went silent", typeName());
    // Silence from the server is passed on as a disconnection, so both end in the same handler.
    SocketEV::getInstance()->onDisconnected(0);
}

void DoorGameView::addTableBar(SEL_MenuHandler quit) {
    // The labels and the quit button are hidden first: showing the quit button with its
    // callback must come after.
    TableInfoView* bar = TableInfoView::create();
    bar->setPosition(20, 0);
    bar->setVisibleBtn();
    bar->getChatButton()->getChatView()->disableTab(0);
    bar->setQuitCallback(this, quit);
    bar->setRankCallback(this, static_cast<SEL_MenuHandler>(&DoorGameView::showRank));
    addChild(bar, 9999);
    setTableInfoView(bar);
}

void DoorGameView::addBettors(float height) {
    Sprite* people = Sprite::create("game/baucua/user.png");
    people->setAnchorPoint(Vec2(0, 0.5f));
    people->setPosition(50, height / 2 + 30);
    addChild(people, 10);
    // A child of the picture, so it moves with it. It stays empty until clearRound writes 0 or
    // setDoorTotals writes the count.
    m_bettors = Label::create("", kFont, 26);
    m_bettors->setPosition(people->getContentSize().width / 2, 25);
    people->addChild(m_bettors);
}

void DoorGameView::addFrame(Sprite* background) {
    Sprite* frame = Sprite::create("game/vien_banchoi.png");
    frame->setAnchorPoint(Vec2(0.5f, 0));
    frame->setPosition(background->getContentSize().width / 2, 0);
    background->addChild(frame);
}

void DoorGameView::addNoticeBoard(const Vec2& at, bool white, const Vec2& statusAnchor) {
    m_noticeBoard = Sprite::create("game/baucua/thongBao.png");
    m_noticeBoard->setPosition(at);
    addChild(m_noticeBoard, 20);
    const Size notice = m_noticeBoard->getContentSize();
    Label* caption = Label::create("Phiên:", kFont, 26);
    caption->setColor(Color3B(57, 254, 237));
    caption->setAnchorPoint(Vec2(0, 0));
    caption->setPosition(notice.width / 2 - 240, notice.height / 2 - 20);
    m_noticeBoard->addChild(caption);
    m_session = Label::create("", kFont, 26);
    if (white) m_session->setColor(Color3B(255, 255, 255));
    m_session->setAnchorPoint(Vec2(0, 0));
    m_session->setPosition(notice.width / 2 - 240, notice.height / 2 - 50);
    m_noticeBoard->addChild(m_session);
    m_status = Label::create("12", kFont, 26);
    if (white) m_status->setColor(Color3B(255, 255, 255));
    m_status->setAnchorPoint(statusAnchor);
    m_noticeBoard->addChild(m_status);
    // Uses m_noticeBoard and m_status, so both must be set by now.
    placeStatus(0, 5);
}

// With a null offset the countdown and the ring keep their default positions. The countdown gets
// no parent here; openBets hands it the bowl when it starts.
void DoorGameView::addBowl(BC_BatDia* bowl, const Vec2& home, const Vec2* offset) {
    m_bowl = bowl;
    m_bowl->setHomePoint(home);
    m_bowl->reset();
    m_board->addChild(m_bowl, 11);
    m_countDown = CountDownEffect::create(true);
    if (offset) m_countDown->setPosition(*offset);
    m_ring = ProgressTimer::create(Sprite::create("game/xocdia/timeLine.png"));
    m_ring->setType(ProgressTimer::Type::RADIAL);
    m_ring->setReverseDirection(true);
    // The ring stays empty until runTimer gives it a percentage.
    m_ring->setPercentage(0);
    m_ring->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (offset) m_ring->setPosition(*offset);
    m_bowl->addChild(m_ring, 10000);
}

// Registers the door as well as placing it: the delegate brings its clicks to this view, and
// slotAt finds only doors listed in m_slots.
void DoorGameView::addSlot(BC_SlotItem* slot, const Vec2& at) {
    slot->setDelegate(this);
    slot->setPosition(at);
    m_board->addChild(slot, 10);
    m_slots.push_back(slot);
}

void DoorGameView::fitWide(Sprite* background, const Vec2& centre) {
    const Size visible = Director::getInstance()->getVisibleSize();
    const float aspect = visible.height > 0 ? visible.width / visible.height : kWideAspect;
    // Screens up to 16:9 keep their scale; the 0.001 absorbs rounding at exactly that ratio. A
    // height of 0 counts as 16:9 and ends here too.
    if (aspect <= kWideAspect + 0.001f) return;
    Sprite* side = Sprite::create("game/bg_banchoi_add.png");
    side->setPosition(centre);
    addChild(side, -101);
    // Shrinks the background and the board by the same factor, so that they stay matched: an
    // aspect of 2.0 gives about 0.89.
    background->setScale(kWideAspect / aspect);
    m_board->setScale(kWideAspect / aspect);
}

void DoorGameView::addSeat(float dx, float dy) {
    const Size board = m_board->getContentSize();
    m_seat = GameProfile::create();
    m_seat->setAnchorPoint(Vec2(0.5f, 1));
    m_seat->setIgnoreAnchorPointForPosition(false);
    m_seat->setScale(1.3f);
    // dx and dy count from the board's lower left corner, taking its position as its middle and
    // its size before scaling: a board 1000 wide at x 640 with dx 100 puts the seat at x 240.
    m_seat->setPosition(m_board->getPositionX() - board.width / 2 + dx,
                        m_board->getPositionY() - board.height / 2 + dy);
    m_seat->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&DoorGameView::showProfile));
    addChild(m_seat, 30);
    // The player's is the only seat on this screen, so there is one chair and its index is 0.
    setChairCount(1);
    setProfile(0, m_seat);
}

void DoorGameView::addBetView(BC_BetView* bar, float dy, SEL_MenuHandler reBet, SEL_MenuHandler x2) {
    m_betView = bar;
    m_betView->setPosition(-70, m_seat->getPositionY() - m_seat->getContentSize().height / 2 + dy);
    m_betView->doSelectChip(0);
    m_betView->setReBetBtnListener(this, reBet);
    m_betView->setBetX2BtnListener(this, x2);
    addChild(m_betView, 40);
}

// Returns null for a door that was never added, so callers must check the result before using it.
BC_SlotItem* DoorGameView::slotAt(int door) const {
    for (BC_SlotItem* slot : m_slots)
        if (slot->getDoor() == door) return slot;
    return nullptr;
}

void DoorGameView::placeStatus(float dx, float dy) {
    const Size notice = m_noticeBoard->getContentSize();
    m_status->setPosition(notice.width / 2 + dx, notice.height / 2 + dy);
}

// The seat's position is relative to its parent, while the money tip is given a world point;
// without a parent the position is used as it stands.
Vec2 DoorGameView::seatPoint() const {
    return m_seat->getParent() ? m_seat->getParent()->convertToWorldSpace(m_seat->getPosition())
                               : m_seat->getPosition();
}

void DoorGameView::setSessionId(int32_t session) {
    m_session->setString(std::to_string(session));
}

void DoorGameView::runTimer(float seconds, float total) {
    // A run from an earlier call would go on changing the same percentage, so it is stopped by its
    // tag first.
    m_ring->stopActionByTag(kRingActionTag);
    // The ring starts at the share of time left: 10 s of 40 start at 25 and reach 0 after 10 s. A
    // total of 0 or less starts it full.
    const float from = total <= 0 ? 100 : seconds * 100 / total;
    Action* run = ProgressFromTo::create(seconds, from, 0);
    run->setTag(kRingActionTag);
    m_ring->runAction(run);
}

// Resets the texts and the countdown and closes betting; the totals on the doors stay as they are.
void DoorGameView::clearRound(int32_t session) {
    setSessionId(session);
    m_bettors->setString("0");
    m_status->setString("");
    m_countDown->stop();
    m_betAllowed = false;
}

void DoorGameView::shakeThenBet(int32_t seconds, const std::vector<int32_t>& chips) {
    const float home = m_bowl->animXocXocStart();
    // The shaking uses up part of the betting time: with 20 s given and 3 s of shaking, betStart
    // gets 17.
    const float left = static_cast<float>(seconds) - home;
    // A start still pending under this key is dropped, so that an earlier round cannot open the
    // bets of this one.
    unschedule("betStart");
    scheduleOnce([this, left](float) { betStart(left); }, home, "betStart");
    m_betView->setBetsValue(chips);
}

void DoorGameView::openBets(float seconds, float statusDy) {
    m_betAllowed = true;
    m_status->setString(text("t_m74"));
    // The countdown takes whole seconds and the ring the exact time: 17.6 counts from 17 while the
    // ring runs 17.6 s.
    m_countDown->start(static_cast<int>(seconds), m_bowl, false);
    placeStatus(-10, statusDy);
    runTimer(seconds, seconds);
}

void DoorGameView::blinkLater(int door, float delay) {
    BC_SlotItem* slot = slotAt(door);
    if (!slot) return;
    // The door may be gone when the delay ends, so the callback holds it weakly and does nothing
    // then.
    WeakRef<BC_SlotItem> weak(slot);
    // The key contains the door number, so that several winning doors can wait side by side, as
    // blink0 and blink7.
    scheduleOnce(
        [weak](float) {
            if (BC_SlotItem* s = weak.get()) s->animCorrect();
        },
        delay, "blink" + std::to_string(door));
}

// The number hangs on the door, hidden until the delay is over, and removes itself afterwards:
// delay 2 and shown 3 take it away after 5 s.
void DoorGameView::showPayout(BC_SlotItem* slot, int32_t amount, float delay, float shown) {
    BonusNum* number = BonusNum::createBonusNum(amount);
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setIgnoreAnchorPointForPosition(false);
    number->setScale(0.65f);
    number->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
    number->setVisible(false);
    slot->addChild(number, 5);
    number->runAction(Sequence::create(DelayTime::create(delay), Show::create(), DelayTime::create(shown),
                                       RemoveSelf::create()));
}

void DoorGameView::showTableGold(int32_t gold, int64_t change) {
    m_seat->setChip(gold, true, 0);
    // The gold is refreshed in either case; a change of 0 merely shows no tip.
    if (change != 0) CommonTip::showMoneyTip(change, seatPoint(), 0, 10000);
}

void DoorGameView::setDoorTotals(int32_t bettors, const std::vector<int32_t>& doors,
                                 const std::vector<int32_t>& totals, const std::vector<int32_t>& ownTotals,
                                 bool own) {
    m_bettors->setString(std::to_string(bettors));
    // The three lists run in parallel by index, and the shortest one ends the loop.
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        BC_SlotItem* slot = slotAt(doors[i]);
        if (!slot) continue;
        slot->setGoldTotal(totals[i]);
        // With own false the player's own totals stay untouched, as ownTotals may belong to
        // another bettor.
        if (own) slot->setGoldOwner(ownTotals[i]);
    }
}

void DoorGameView::notifyLeaveGameSuccess() {
    // Called before the pop, while this screen is still the one in place.
    onOutRoom();
    Director::getInstance()->popScene();
}

RankIngame* DoorGameView::addRankPopup(Node* view) {
    RankIngame* rank = RankIngame::create();
    if (!rank) return nullptr;
    rank->setPosition(0, 0);
    view->addChild(rank, 10000);
    return rank;
}

void DoorGameView::showOwnProfile() {
    Scene* running = Director::getInstance()->getRunningScene();
    ProfileView* profile = ProfileView::create(true);
    // Without a running scene there is nothing to attach the popup to, so nothing is shown.
    if (!running || !profile) return;
    // Goes on the running scene rather than on this view, unlike the rank popup.
    running->addChild(profile, 1000);
    profile->setData(UserVO::name, UserVO::avatarId, UserVO::avatarURL, UserVO::getGold(), UserVO::userId);
    profile->showGameProfile(true);
    profile->showProfile(true, true);
}

void DoorGameView::showRank(Ref*) {
    // addRankPopup may return null, and m_rank then holds nothing.
    m_rank.reset(addRankPopup(this));
}

void DoorGameView::showProfile(Ref*) {
    showOwnProfile();
}
