#include "games/baucua/BC_GameView.h"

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
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/BC_BatDia.h"
#include "games/baucua/BC_BetView.h"
#include "games/baucua/BC_Controller.h"
#include "games/baucua/BC_HistoryView.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"
#include "games/baucua/BauCuaSendBet.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankIngame.h"
#include "ui/BonusNum.h"
#include "ui/ButtonUtil.h"
#include "ui/ChatButton.h"
#include "ui/ChatView.h"
#include "ui/CommonTip.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

void sendEmpty(int16_t command) {
    CPacket packet(1000);
    packet.commandId = command;
    packet.pack();
    SocketSend::send(packet);
}

Vec2 doorPlace(int door) {
    if (door == 0) return Vec2(175, 413);
    if (door == 1) return Vec2(708, 413);
    if (door < BauCuaTable::kFaces) return Vec2(145 + 198 * static_cast<float>(door - 2), 277);
    return Vec2(88 * static_cast<float>(door) - 438, 166);
}

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

}  // namespace

Scene* BC_GameView::scene() {
    Scene* scene = Scene::create();
    if (BC_GameView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

BC_GameView* BC_GameView::create() {
    return createRef<BC_GameView>();
}

BC_GameView::~BC_GameView() {
    if (m_countDown) m_countDown->stop();
    // The table's controller goes with its screen, unless the lobby freed it first.
    if (BaseController* controller = getBaseController())
        if (SocketListenerBauCua::gameController == controller) SocketListenerBauCua::closeTable("");
}

bool BC_GameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const Size visible = director->getVisibleSize();
    setBaseController(new BC_Controller(this));

    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, -100);
    m_historyButton =
        ButtonUtil::createButtonWithImage("game/baucua/btn_history.png", Color3B(166, 166, 166), this,
                                          static_cast<SEL_MenuHandler>(&BC_GameView::onHistoryBtnClicked));
    m_historyButton->setAnchorPoint(Vec2(1, 0.5f));
    m_historyButton->setPosition(win.width, win.height / 2);
    Menu* menu = Menu::create(m_historyButton);
    menu->setPosition(0, 0);
    addChild(menu, 100);

    // The labels and the quit button are hidden first: showing the quit button with its
    // callback must come after.
    TableInfoView* bar = TableInfoView::create();
    bar->setPosition(20, 0);
    bar->setVisibleBtn();
    bar->getChatButton()->getChatView()->disableTab(0);
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&BC_GameView::onQuitBtnClicked));
    bar->setRankCallback(this, static_cast<SEL_MenuHandler>(&BC_GameView::showRank));
    addChild(bar, 9999);
    setTableInfoView(bar);

    Sprite* people = Sprite::create("game/baucua/user.png");
    people->setAnchorPoint(Vec2(0, 0.5f));
    people->setPosition(50, visible.height / 2 + 30);
    addChild(people, 10);
    m_bettors = Label::create("", kFont, 26);
    m_bettors->setPosition(people->getContentSize().width / 2, 25);
    people->addChild(m_bettors);

    m_history = BC_HistoryView::create();
    m_history->setOwner(this);
    addChild(m_history, 99990);
    showHistory(false);

    m_board = Sprite::create("game/baucua/bg_banchoi.png");
    m_board->setPosition(win.width / 2, win.height / 2 + 10);
    addChild(m_board, 1);
    const Size board = m_board->getContentSize();
    Sprite* frame = Sprite::create("game/vien_banchoi.png");
    frame->setAnchorPoint(Vec2(0.5f, 0));
    frame->setPosition(background->getContentSize().width / 2, 0);
    background->addChild(frame);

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
    m_session->setAnchorPoint(Vec2(0, 0));
    m_session->setPosition(notice.width / 2 - 240, notice.height / 2 - 50);
    m_noticeBoard->addChild(m_session);
    m_status = Label::create("12", kFont, 26);
    m_status->setAnchorPoint(Vec2(0.5f, 0));
    m_noticeBoard->addChild(m_status);
    placeStatus(0, 5);

    m_bowl = BC_BatDia::create();
    m_bowl->setHomePoint(Vec2(board.width / 2, board.height));
    m_bowl->reset();
    m_board->addChild(m_bowl, 11);
    m_countDown = CountDownEffect::create(true);
    Sprite* ringArt = Sprite::create("game/xocdia/timeLine.png");
    m_ring = ProgressTimer::create(ringArt);
    m_ring->setType(ProgressTimer::Type::RADIAL);
    m_ring->setReverseDirection(true);
    m_ring->setPercentage(0);
    m_ring->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_bowl->addChild(m_ring, 10000);

    for (int door = 0; door < BauCuaTable::kDoors; ++door) {
        BC_SlotItem* slot = BC_SlotItem::create(door);
        slot->setDelegate(this);
        slot->setPosition(doorPlace(door));
        m_board->addChild(slot, 10);
        m_slots.push_back(slot);
    }

    const float aspect = visible.height > 0 ? visible.width / visible.height : kWideAspect;
    if (aspect > kWideAspect + 0.001f) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(win.width / 2, win.height / 2);
        addChild(side, -101);
        background->setScale(kWideAspect / aspect);
        m_board->setScale(kWideAspect / aspect);
    }

    m_seat = GameProfile::create();
    m_seat->setAnchorPoint(Vec2(0.5f, 1));
    m_seat->setIgnoreAnchorPointForPosition(false);
    m_seat->setScale(1.3f);
    m_seat->setPosition(m_board->getPositionX() - board.width / 2 - 130,
                        m_board->getPositionY() - board.height / 2 + 55);
    m_seat->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&BC_GameView::showProfile));
    addChild(m_seat, 30);
    setChairCount(1);
    setProfile(0, m_seat);

    m_betView = BC_BetView::create();
    m_betView->setPosition(-70, m_seat->getPositionY() - m_seat->getContentSize().height / 2 - 75);
    m_betView->doSelectChip(0);
    m_betView->setReBetBtnListener(this, static_cast<SEL_MenuHandler>(&BC_GameView::onReBetBtnClicked));
    m_betView->setBetX2BtnListener(this, static_cast<SEL_MenuHandler>(&BC_GameView::onBetX2BtnClicked));
    addChild(m_betView, 40);
    return true;
}

void BC_GameView::onEnterTransitionDidFinish() {
    BaseGameView::onEnterTransitionDidFinish();
    DisconnectDetector::getInstance()->setDelegate(this);
}

void BC_GameView::onExit() {
    sendEmpty(BauCuaCommandIds::kQuit);
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    if (detector->getDelegate() == this) detector->removeDelegate();
    BaseGameView::onExit();
}

void BC_GameView::onDisconnect() {
    ENG_LOGI("BC_GameView: the game server went silent");
    SocketEV::getInstance()->onDisconnected(0);
}

BC_Controller* BC_GameView::getController() const {
    return static_cast<BC_Controller*>(getBaseController());
}

BC_SlotItem* BC_GameView::getSlot(int door) const {
    for (BC_SlotItem* slot : m_slots)
        if (slot->getDoor() == door) return slot;
    return nullptr;
}

void BC_GameView::placeStatus(float dx, float dy) {
    const Size notice = m_noticeBoard->getContentSize();
    m_status->setPosition(notice.width / 2 + dx, notice.height / 2 + dy);
}

Vec2 BC_GameView::seatPoint() const {
    return m_seat->getParent() ? m_seat->getParent()->convertToWorldSpace(m_seat->getPosition())
                               : m_seat->getPosition();
}

void BC_GameView::setSessionId(int32_t session) {
    m_session->setString(std::to_string(session));
}

void BC_GameView::runTimer(float seconds, float total) {
    m_ring->stopActionByTag(kRingActionTag);
    const float from = total <= 0 ? 100 : seconds * 100 / total;
    Action* run = ProgressFromTo::create(seconds, from, 0);
    run->setTag(kRingActionTag);
    m_ring->runAction(run);
}

void BC_GameView::joinRoomSuccess(const BauCuaReceiveRoomInfo& info) {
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
    m_history->setData(info.history);
    m_status->setString(text(info.phase == 0 ? "t_m74" : "t_m75"));
    placeStatus(-10, -10);
    m_countDown->start(info.secondsLeft, m_bowl, false);
    runTimer(static_cast<float>(info.secondsLeft), kJoinRingTotal);
}

void BC_GameView::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    setSessionId(session);
    m_bettors->setString("0");
    m_status->setString("");
    m_countDown->stop();
    m_betAllowed = false;
    for (BC_SlotItem* slot : m_slots) slot->reset();
    const float home = m_bowl->animXocXocStart();
    const float left = static_cast<float>(seconds) - home;
    unschedule("betStart");
    scheduleOnce([this, left](float) { betStart(left); }, home, "betStart");
    m_betView->setBetsValue(chips);
}

void BC_GameView::betStart(float seconds) {
    m_betAllowed = true;
    m_status->setString(text("t_m74"));
    m_countDown->start(static_cast<int>(seconds), m_bowl, false);
    placeStatus(-10, -10);
    runTimer(seconds, seconds);
}

void BC_GameView::onSlotClicked(int door) {
    if (!m_betAllowed) return;
    // No chip values yet: there is nothing to bet with.
    if (!m_betView->hasChips()) return;
    BauCuaSendBet bet(door, static_cast<int32_t>(m_betView->getCurChipSelected()));
    bet.putData();
    SocketSend::send(bet);
}

void BC_GameView::receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                             const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                             const std::vector<int32_t>& ownTotals) {
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        BC_SlotItem* slot = getSlot(doors[i]);
        // A door this board lacks changes nothing; the other entries still count.
        if (!slot) continue;
        m_bettors->setString(std::to_string(bettors));
        slot->setGoldTotal(totals[i]);
        if (own) slot->setGoldOwner(ownTotals[i]);
    }
    if (!own) return;
    m_seat->setChip(gold, true, 0);
    if (amount != 0) {
        CommonTip::showMoneyTip(-static_cast<int64_t>(amount), seatPoint(), 0, 10000);
        m_betView->setControl(true);
        SoundManager::playGetChip();
    }
}

void BC_GameView::onReBetBtnClicked(Ref*) {
    if (m_betAllowed) sendEmpty(BauCuaCommandIds::kCancelBets);
}

void BC_GameView::onBetX2BtnClicked(Ref*) {
    if (m_betAllowed) sendEmpty(BauCuaCommandIds::kDoubleBets);
}

void BC_GameView::notifyGameResult(const std::vector<st_BauCuaSlotInfo>& results) {
    m_countDown->stop();
    m_betView->setControl(false);
    st_BauCuaHistory round;
    round.slots = results;
    m_bowl->animShowResult(round.getSlotResult());
    m_history->pushData(round);
    m_status->setString(text("t_m92"));
    placeStatus(-10, -10);
    for (const st_BauCuaSlotInfo& s : results) {
        BC_SlotItem* slot = getSlot(s.door);
        if (!slot) continue;
        WeakRef<BC_SlotItem> weak(slot);
        scheduleOnce(
            [weak](float) {
                if (BC_SlotItem* door = weak.get()) door->animCorrect();
            },
            kBlinkDelay, "blink" + std::to_string(s.door));
    }
}

void BC_GameView::notifyGameResultDetail(int32_t change, int32_t,
                                         const std::vector<st_BauCuaSlotResult>& payouts) {
    for (const st_BauCuaSlotResult& p : payouts) {
        BC_SlotItem* slot = getSlot(p.door);
        if (!slot || p.amount == 0) continue;
        BonusNum* number = BonusNum::createBonusNum(p.amount);
        number->setAnchorPoint(Vec2(0.5f, 0.5f));
        number->setIgnoreAnchorPointForPosition(false);
        number->setScale(0.65f);
        number->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        number->setVisible(false);
        slot->addChild(number, 5);
        number->runAction(Sequence::create(DelayTime::create(kBlinkDelay), Show::create(),
                                           DelayTime::create(kPayoutShown), RemoveSelf::create()));
    }
    if (change == 0) return;
    const int64_t shown = change;
    scheduleOnce([this, shown](float) { showTipEndGame(shown); }, kBlinkDelay, "tipEnd");
}

void BC_GameView::showTipEndGame(int64_t change) {
    CommonTip::showMoneyTip(change, seatPoint(), 0, 10000);
    m_seat->setChip(UserVO::getGold(), true, 0);
    SoundManager::playEndGame();
}

void BC_GameView::notifyUpdateTableInfo(const BauCuaReceiveNotiUpdateTableInfo& info, bool own) {
    if (own) {
        m_seat->setChip(info.gold, true, 0);
        if (info.change != 0) CommonTip::showMoneyTip(info.change, seatPoint(), 0, 10000);
    }
    setSessionId(info.session);
    m_bettors->setString(std::to_string(info.bettors));
    for (size_t i = 0; i < info.doors.size() && i < info.totals.size() && i < info.ownTotals.size(); ++i) {
        BC_SlotItem* slot = getSlot(info.doors[i]);
        if (!slot) continue;
        slot->setGoldTotal(info.totals[i]);
        if (own) slot->setGoldOwner(info.ownTotals[i]);
    }
}

void BC_GameView::onQuitBtnClicked(Ref*) {
    // The coming disconnect is the player's own doing: no error dialog for it.
    ScreenPort::get()->setLobbyQuitGame(true);
    sendEmpty(BauCuaCommandIds::kLeaveGame);
}

void BC_GameView::notifyLeaveGameSuccess() {
    onOutRoom();
    Director::getInstance()->popScene();
}

void BC_GameView::onHistoryBtnClicked(Ref*) {
    showHistory(true);
}

void BC_GameView::showHistory(bool show) {
    m_history->setVisible(show);
    if (m_historyButton) m_historyButton->setVisible(!show);
}

RankIngame* BC_GameView::addRankPopup(Node* view) {
    RankIngame* rank = RankIngame::create();
    if (!rank) return nullptr;
    rank->setPosition(0, 0);
    view->addChild(rank, 10000);
    return rank;
}

void BC_GameView::showOwnProfile() {
    Scene* running = Director::getInstance()->getRunningScene();
    ProfileView* profile = ProfileView::create(true);
    if (!running || !profile) return;
    running->addChild(profile, 1000);
    profile->setData(UserVO::name, UserVO::avatarId, UserVO::avatarURL, UserVO::getGold(), UserVO::userId);
    profile->showGameProfile(true);
    profile->showProfile(true, true);
}

void BC_GameView::showRank(Ref*) {
    m_rank.reset(addRankPopup(this));
}

void BC_GameView::showProfile(Ref*) {
    showOwnProfile();
}
