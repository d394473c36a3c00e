#include "games/xocxoc/XD_GameView.h"

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BauCuaSendBet.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "games/xocxoc/XD_BatDia.h"
#include "games/xocxoc/XD_BetView.h"
#include "games/xocxoc/XD_Controller.h"
#include "games/xocxoc/XD_HistoryView.h"
#include "games/xocxoc/XD_SlotItem.h"
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"
#include "games/xocxoc/XocXocCommandIds.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"
#include "lobby/RankIngame.h"
#include "ui/BonusNum.h"
#include "ui/ChatButton.h"
#include "ui/ChatView.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/SocketSend.h"

using namespace eng;

const int XD_GameView::kDoorCodes[6] = {5, 6, 0, 1, 2, 3};

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
const Vec2 kChipOffset(20, 5);
const Vec2 kHouse(225, 50);
const Vec2 kCoinPoint(60, 20);

void sendEmpty(int16_t command) {
    CPacket packet(1000);
    packet.commandId = command;
    packet.pack();
    SocketSend::send(packet);
}

Vec2 doorPlace(int code) {
    switch (code) {
        case 5:
            return Vec2(340, 197);
        case 6:
            return Vec2(575, 196);
        case 0:
            return Vec2(137, 281);
        case 1:
            return Vec2(137, 116);
        case 2:
            return Vec2(777, 115);
        default:
            return Vec2(777, 281);
    }
}

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

long drawCoin() {
    return eng::random().next();
}

}  // namespace

Scene* XD_GameView::scene() {
    Scene* scene = Scene::create();
    if (XD_GameView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

XD_GameView* XD_GameView::create() {
    return createRef<XD_GameView>();
}

XD_GameView::~XD_GameView() {
    if (m_countDown) m_countDown->stop();
    if (BaseController* controller = getBaseController())
        if (SocketListenerXocDiaNew::gameController == controller) SocketListenerXocDiaNew::closeTable("");
}

bool XD_GameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    setBaseController(new XD_Controller(this));

    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, -100);

    // Hidden first; the quit callback then shows the quit button.
    TableInfoView* bar = TableInfoView::create();
    bar->setPosition(20, 0);
    bar->setVisibleBtn();
    bar->getChatButton()->getChatView()->disableTab(0);
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&XD_GameView::onQuitBtnClicked));
    bar->setRankCallback(this, static_cast<SEL_MenuHandler>(&XD_GameView::showRank));
    addChild(bar, 9999);
    setTableInfoView(bar);

    Sprite* people = Sprite::create("game/baucua/user.png");
    people->setAnchorPoint(Vec2(0, 0.5f));
    people->setPosition(50, visible.height / 2 + 30);
    addChild(people, 10);
    m_bettors = Label::create("", kFont, 26);
    m_bettors->setPosition(people->getContentSize().width / 2, 25);
    people->addChild(m_bettors);

    m_board = Sprite::create("game/xocdia/banchoi.png");
    m_board->setPosition(visible.width / 2, visible.height / 2 + 10);
    addChild(m_board, 1);
    const Size board = m_board->getContentSize();
    Sprite* frame = Sprite::create("game/vien_banchoi.png");
    frame->setAnchorPoint(Vec2(0.5f, 0));
    frame->setPosition(background->getContentSize().width / 2, 0);
    background->addChild(frame);

    m_history = XD_HistoryView::create();
    m_history->setPosition(board.width / 2, -25);
    m_board->addChild(m_history, 99990);

    m_noticeBoard = Sprite::create("game/baucua/thongBao.png");
    m_noticeBoard->setPosition(visible.width / 2, visible.height - 35);
    addChild(m_noticeBoard, 20);
    const Size notice = m_noticeBoard->getContentSize();
    Label* caption = Label::create("Phiên:", kFont, 26);
    caption->setColor(Color3B(57, 254, 237));
    caption->setAnchorPoint(Vec2(0, 0));
    caption->setPosition(notice.width / 2 - 240, notice.height / 2 - 20);
    m_noticeBoard->addChild(caption);
    m_session = Label::create("", kFont, 26);
    m_session->setColor(Color3B(255, 255, 255));
    m_session->setAnchorPoint(Vec2(0, 0));
    m_session->setPosition(notice.width / 2 - 240, notice.height / 2 - 50);
    m_noticeBoard->addChild(m_session);
    m_status = Label::create("12", kFont, 26);
    m_status->setColor(Color3B(255, 255, 255));
    m_status->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_noticeBoard->addChild(m_status);
    placeStatus(0, 5);

    m_bowl = XD_BatDia::create();
    m_bowl->setHomePoint(Vec2(board.width / 2, board.height + 50));
    m_bowl->reset();
    m_board->addChild(m_bowl, 11);
    m_countDown = CountDownEffect::create(true);
    m_countDown->setPosition(-1, 2);
    m_ring = ProgressTimer::create(Sprite::create("game/xocdia/timeLine.png"));
    m_ring->setType(ProgressTimer::Type::RADIAL);
    m_ring->setReverseDirection(true);
    m_ring->setPercentage(0);
    m_ring->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_ring->setPosition(-1, 2);
    m_bowl->addChild(m_ring, 10000);

    for (int code : kDoorCodes) {
        XD_SlotItem* slot = XD_SlotItem::create(code);
        slot->setDelegate(this);
        slot->setPosition(doorPlace(code));
        m_board->addChild(slot, 10);
        m_slots.push_back(slot);
    }

    const float aspect = visible.height > 0 ? visible.width / visible.height : kWideAspect;
    if (aspect > kWideAspect + 0.001f) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(visible.width / 2, visible.height / 2);
        addChild(side, -101);
        background->setScale(kWideAspect / aspect);
        m_board->setScale(kWideAspect / aspect);
    }

    m_seat = GameProfile::create();
    m_seat->setAnchorPoint(Vec2(0.5f, 1));
    m_seat->setIgnoreAnchorPointForPosition(false);
    m_seat->setScale(1.3f);
    m_seat->setPosition(m_board->getPositionX() - board.width / 2 - 110,
                        m_board->getPositionY() - board.height / 2 + 20);
    m_seat->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&XD_GameView::showProfile));
    addChild(m_seat, 30);
    setChairCount(1);
    setProfile(0, m_seat);

    m_betView = XD_BetView::create();
    m_betView->setPosition(-70, m_seat->getPositionY() - m_seat->getContentSize().height / 2 - 70);
    m_betView->doSelectChip(0);
    m_betView->setReBetBtnListener(this, static_cast<SEL_MenuHandler>(&XD_GameView::onReBetBtnClicked));
    m_betView->setBetX2BtnListener(this, static_cast<SEL_MenuHandler>(&XD_GameView::onBetX2BtnClicked));
    addChild(m_betView, 40);
    return true;
}

void XD_GameView::onEnterTransitionDidFinish() {
    BaseGameView::onEnterTransitionDidFinish();
    DisconnectDetector::getInstance()->setDelegate(this);
}

void XD_GameView::onExit() {
    sendEmpty(XocXocCommandIds::kQuit);
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    if (detector->getDelegate() == this) detector->removeDelegate();
    BaseGameView::onExit();
}

void XD_GameView::onDisconnect() {
    ENG_LOGI("XD_GameView: the game server went silent");
    SocketEV::getInstance()->onDisconnected(0);
}

XD_Controller* XD_GameView::getController() const {
    return static_cast<XD_Controller*>(getBaseController());
}

XD_SlotItem* XD_GameView::getSlot(int door) const {
    for (XD_SlotItem* slot : m_slots)
        if (slot->getDoor() == door) return slot;
    return nullptr;
}

void XD_GameView::placeStatus(float dx, float dy) {
    const Size notice = m_noticeBoard->getContentSize();
    m_status->setPosition(notice.width / 2 + dx, notice.height / 2 + dy);
}

Vec2 XD_GameView::coinPoint() const {
    return m_seat->convertToWorldSpace(kCoinPoint);
}

Vec2 XD_GameView::housePoint() const {
    return m_noticeBoard->convertToWorldSpace(kHouse);
}

Vec2 XD_GameView::doorPoint(const XD_SlotItem* slot) const {
    return m_board->convertToWorldSpace(slot->getPosition());
}

void XD_GameView::flyCoins(const Vec2& from, const Vec2& to) {
    CommonEffect::createFlyCoinEffect(5, from, to, 1, 4, 0.1f);
}

void XD_GameView::setSessionId(int32_t session) {
    m_session->setString(std::to_string(session));
}

void XD_GameView::runTimer(float seconds, float total) {
    m_ring->stopActionByTag(kRingActionTag);
    const float from = total <= 0 ? 100 : seconds * 100 / total;
    Action* run = ProgressFromTo::create(seconds, from, 0);
    run->setTag(kRingActionTag);
    m_ring->runAction(run);
}

void XD_GameView::joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info) {
    m_player = st_PlayerFull();
    m_player.userId = info.userId;
    m_player.displayName = info.displayName;
    m_player.avatarUrl = info.avatarUrl;
    m_player.avatarId = info.avatarId;
    m_player.avatarIdCopy = info.avatarId;
    m_player.gold = info.gold;
    m_seat->setPlayerInfo(&m_player);
    m_seat->setAvatar(info.avatarId, info.avatarUrl);
    m_seat->setName(info.displayName.c_str());
    m_seat->setChip(info.gold, true, 0);
    m_betView->setBetsValue(info.chips);
    m_status->setString(text(info.phase == 0 ? "t_m74" : "t_m75"));
    placeStatus(-10, 5);
    m_countDown->start(info.secondsLeft, m_bowl, false);
    runTimer(static_cast<float>(info.secondsLeft), kJoinRingTotal);
    m_ring->setVisible(true);
}

void XD_GameView::setHistoryJoinroom(const std::vector<int>& values) {
    m_history->setHistory(values);
}

void XD_GameView::setHistory(const std::vector<int>& values) {
    WeakRef<XD_HistoryView> strip(m_history);
    scheduleOnce(
        [strip, values](float) {
            if (XD_HistoryView* h = strip.get()) h->setHistory(values);
        },
        kHistoryDelay, "history");
}

void XD_GameView::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    setSessionId(session);
    m_bettors->setString("0");
    m_status->setString("");
    m_countDown->stop();
    m_betAllowed = false;
    // A new round: the chips on the board are the server's again, none of them the player's.
    m_betDoors.clear();
    m_betView->setControl(false);
    for (XD_SlotItem* slot : m_slots) slot->reset();
    m_ring->setVisible(false);
    const float home = m_bowl->animXocXocStart();
    const float left = static_cast<float>(seconds) - home;
    unschedule("betStart");
    scheduleOnce([this, left](float) { betStart(left); }, home, "betStart");
    m_betView->setBetsValue(chips);
}

void XD_GameView::betStart(float seconds) {
    m_betAllowed = true;
    m_status->setString(text("t_m74"));
    m_countDown->start(static_cast<int>(seconds), m_bowl, false);
    placeStatus(-10, 5);
    runTimer(seconds, seconds);
    m_ring->setVisible(true);
}

void XD_GameView::onSlotClicked(int door) {
    if (!m_betAllowed) return;
    SoundManager::playButtonClick();
    if (!m_betView->hasChips()) return;
    BauCuaSendBet bet(door, static_cast<int32_t>(m_betView->getCurChipSelected()));
    bet.putData();
    SocketSend::send(bet);
}

void XD_GameView::receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                             const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                             const std::vector<int32_t>& ownTotals) {
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        XD_SlotItem* slot = getSlot(doors[i]);
        // A door this board lacks (4) changes nothing; the other entries still count.
        if (!slot) continue;
        m_lastDoor = doors[i];
        const int32_t r1 = eng::random().next();
        const int32_t r2 = eng::random().next();
        m_bettors->setString(std::to_string(bettors));
        slot->setGoldTotal(totals[i]);
        if (!own) continue;
        SoundManager::playGetChip();
        slot->setGoldOwner(ownTotals[i]);
        m_betDoors.push_back(doors[i]);
        flyCoins(coinPoint(), doorPoint(slot) + Vec2(110 + r1 % 71, 100 + r2 % 71) + kChipOffset);
    }
    if (!own) return;
    m_seat->setChip(gold, true, 0);
    if (amount != 0) {
        CommonTip::showMoneyTip(-static_cast<int64_t>(amount),
                                m_seat->getParent()->convertToWorldSpace(m_seat->getPosition()), 0, 10000);
        m_betView->setControl(true);
    }
}

void XD_GameView::onReBetBtnClicked(Ref*) {
    SoundManager::playButtonClick();
    if (!m_betAllowed) return;
    sendEmpty(XocXocCommandIds::kCancelBets);
    for (int door : m_betDoors) {
        XD_SlotItem* slot = getSlot(door);
        if (!slot) continue;
        SoundManager::playGetChip();
        flyCoins(slot->convertToWorldSpace(Vec2()) + kChipOffset, coinPoint());
    }
    m_betDoors.clear();
    m_betView->setControl(false);
}

void XD_GameView::onBetX2BtnClicked(Ref*) {
    SoundManager::playButtonClick();
    if (!m_betAllowed) return;
    SoundManager::playGetChip();
    sendEmpty(XocXocCommandIds::kDoubleBets);
}

void XD_GameView::onBetX2Fail(bool on) {
    SoundManager::playButtonClick();
    m_betView->setBetX2(on);
    if (!on) return;
    if (XD_SlotItem* slot = getSlot(m_lastDoor)) {
        SoundManager::playGetChip();
        flyCoins(coinPoint(), doorPoint(slot) + Vec2(150, 150) + kChipOffset);
    }
}

void XD_GameView::notifyGameResult(int result) {
    m_coins.clear();
    m_countDown->stop();
    m_betView->setControl(false);
    m_ring->setVisible(false);
    m_status->setString(text("t_m92"));
    placeStatus(-10, 5);
    // A result byte with no coin count shows no coins and blinks no door.
    for (int door : st_XocDiaSlotInfo::winningDoors(result)) {
        WeakRef<XD_SlotItem> weak(getSlot(door));
        scheduleOnce(
            [weak](float) {
                if (XD_SlotItem* slot = weak.get()) slot->animCorrect();
            },
            kBlinkDelay, "blink" + std::to_string(door));
    }
    m_coins = st_XocDiaSlotInfo::bowlCoins(result, &drawCoin);
    if (!m_coins.empty()) m_bowl->animShowResult(m_coins);
}

void XD_GameView::notifyGameResultDetail(int32_t change, int32_t,
                                         const std::vector<st_XocDiaSlotResult>& payouts) {
    const Vec2 house = housePoint();
    const Vec2 coins = coinPoint();
    for (const st_XocDiaSlotResult& p : payouts) {
        XD_SlotItem* slot = getSlot(p.door);
        if (!slot) continue;
        const Vec2 door = doorPoint(slot) + Vec2(150, 150) + kChipOffset;
        if (p.amount != 0) {
            BonusNum* number = BonusNum::createBonusNum(p.amount);
            number->setAnchorPoint(Vec2(0.5f, 0.5f));
            number->setIgnoreAnchorPointForPosition(false);
            number->setScale(0.65f);
            number->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
            number->setVisible(false);
            slot->addChild(number, 5);
            number->runAction(Sequence::create(DelayTime::create(kBlinkDelay), Show::create(),
                                               DelayTime::create(kPayoutShown), RemoveSelf::create()));
            runAction(Sequence::create(DelayTime::create(kHouseToSeat), CallFunc::create([house, coins] {
                                           SoundManager::playGetChip();
                                           flyCoins(house, coins);
                                       })));
        }
        runAction(Sequence::create(DelayTime::create(kBlinkDelay), CallFunc::create([door, house] {
                                       SoundManager::playGetChip();
                                       flyCoins(door, house);
                                   })));
    }
    if (change == 0) return;
    const int64_t shown = change;
    scheduleOnce([this, shown](float) { showTipEndGame(shown); }, kTipEndGame, "tipEnd");
}

void XD_GameView::showTipEndGame(int64_t change) {
    SoundManager::playWin();
    CommonTip::showMoneyTip(change, m_seat->getParent()->convertToWorldSpace(m_seat->getPosition()), 0,
                            10000);
}

void XD_GameView::notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info, bool own) {
    if (own) {
        m_seat->setChip(info.gold, true, 0);
        if (info.change != 0)
            CommonTip::showMoneyTip(
                info.change, m_seat->getParent()->convertToWorldSpace(m_seat->getPosition()), 0, 10000);
    }
    setSessionId(info.session);
    m_bettors->setString(std::to_string(info.bettors));
    for (size_t i = 0; i < info.doors.size() && i < info.totals.size() && i < info.ownTotals.size(); ++i) {
        XD_SlotItem* slot = getSlot(info.doors[i]);
        if (!slot) continue;
        slot->setGoldTotal(info.totals[i]);
        if (own) slot->setGoldOwner(info.ownTotals[i]);
    }
}

void XD_GameView::onQuitBtnClicked(Ref*) {
    SoundManager::playButtonClick();
    ScreenPort::get()->setLobbyQuitGame(true);
    sendEmpty(XocXocCommandIds::kLeaveGame);
}

void XD_GameView::notifyLeaveGameSuccess() {
    onOutRoom();
    Director::getInstance()->popScene();
}

void XD_GameView::showRank(Ref*) {
    m_rank.reset(BC_GameView::addRankPopup(this));
}

void XD_GameView::showProfile(Ref*) {
    BC_GameView::showOwnProfile();
}
