/*
 * Builds the table screen in init and then changes it as the controller delivers packets. A round
 * runs from notifyGameStart, which clears the doors and schedules betStart, through receiveBet
 * while bets come in, to notifyGameResult, which closes betting and has showCards deal the hands,
 * and notifyGameResultDetail, which shows the payouts. joinRoomSuccess enters that cycle at
 * whatever phase the table is in. Clicks send commands, while balances and door totals change when
 * packets arrive. m_betAllowed gates the betting clicks, and m_ownDoors remembers the doors whose
 * coins fly back on a cancel.
 */
#include "games/bacaynguhanh/BCNH_GameView.h"

#include <algorithm>

#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/bacaynguhanh/BCNH_BetView.h"
#include "games/bacaynguhanh/BCNH_Controller.h"
#include "games/bacaynguhanh/BCNH_SlotItem.h"
#include "games/bacaynguhanh/BaCayNguHanhBonusNum.h"
#include "games/bacaynguhanh/BaCayNguHanhCard.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/CmdJoinRoomSuccess.h"
#include "games/bacaynguhanh/CmdRTableInfo.h"
#include "games/bacaynguhanh/Hu_PopupTrunghu.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/baucua/BauCuaSendBet.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "minigames/taixiu/TX_HelpPopup.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/NumberLabelUtil.h"
#include "ui/OnOffMessage.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

namespace ids = BaCayNguHanhCommandIds;
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr float kHouseScale = 0.5f;
constexpr float kDoorScale = 0.48f;
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr float kWideBoardRise = 50;

}  // namespace

// Key under which showWait posts the waiting notice; isWaitShown and the destructor find the
// notice by the same key.
const std::string BCNH_GameView::WAIT_NEW_GAME = "wait_new_game";

Scene* BCNH_GameView::scene() {
    Scene* scene = Scene::create();
    // When no view could be made, the scene is returned empty rather than null.
    if (BCNH_GameView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

BCNH_GameView* BCNH_GameView::create() {
    return createRef<BCNH_GameView>();
}

BCNH_GameView::~BCNH_GameView() {
    // Still null if init failed before the countdown was made.
    if (m_countDown) m_countDown->stop();
    // The message board is shared and outlives this view, so the notice has to be withdrawn here.
    OnOffMessage::getIns()->offMessages(WAIT_NEW_GAME);
    // The table's controller goes with its screen, unless the lobby freed it first.
    if (BaseController* controller = getBaseController())
        if (SocketListenerBaCayNguHanh::gameController == controller)
            SocketListenerBaCayNguHanh::closeTable("");
}

// Gives a door's place in background coordinates; any number outside 0 to 4 gets the house's
// place. Every place is shifted by (138, 100) at the end. On a 1200 by 720 background door 0
// starts as (600, 415) and comes out as (738, 515). Before the shift, doors 1 and 4 mirror each
// other about the centre line, at 830 and 370 there, and so do doors 2 and 3.
Vec2 BCNH_GameView::getPos(int door) const {
    const Size bg = m_background->getContentSize();
    const float W = bg.width, H = bg.height;
    Vec2 p;
    switch (door) {
        case 0:
            p = Vec2(W / 2, H * 2 / 3 - 65);
            break;
        case 1:
            p = Vec2(W * 3 / 4 - 70, H / 2 - 45);
            break;
        case 2:
            p = Vec2(W * 2 / 3 - 50, H / 4 + 50);
            break;
        case 3:
            p = Vec2(W / 3 + 50, H / 4 + 50);
            break;
        case 4:
            p = Vec2(W / 4 + 70, H / 2 - 45);
            break;
        default:
            p = Vec2(W * 2 / 3 + 30, H * 2 / 3 + 90);
            break;
    }
    return p + Vec2(138, 100);
}

bool BCNH_GameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const Size visible = director->getVisibleSize();
    setBaseController(new BCNH_Controller(this));

    m_background = Sprite::create("game/bg_banchoi.jpg");
    m_background->setPosition(win.width / 2, win.height / 2);
    addChild(m_background, -100);
    m_board = m_background;
    const Size bg = m_background->getContentSize();
    const float W = bg.width, H = bg.height;

    // A zero height falls back to 16:9 instead of dividing by zero. The 0.001 margin keeps an
    // exact 16:9 screen from counting as wide through rounding: 1920 by 1080 is not wide, 2160 by
    // 1080 is.
    const float aspect = visible.height > 0 ? visible.width / visible.height : kWideAspect;
    const bool wide = aspect > kWideAspect + 0.001f;
    Sprite* dealerBoard = Sprite::create("game/bacaynguhanh/bg_dealer.png");
    dealerBoard->setAnchorPoint(Vec2(0.5f, 1));
    // The background is centred on the window, so H / 2 + win.height / 2 is the window's top edge
    // in background coordinates, and the top anchor hangs the board from it. Wide screens lift it
    // 50 further.
    dealerBoard->setPosition(win.width / 2, H / 2 + win.height / 2 + (wide ? kWideBoardRise : 0));
    m_background->addChild(dealerBoard, 0, kDealerBoardTag);
    addFrame(m_background);
    fitWide(m_background, Vec2(win.width / 2, win.height / 2));
    m_dealer = Sprite::create("game/dealer.png");
    m_dealer->setPosition(W / 2, H / 2 + 270);
    m_background->addChild(m_dealer, 2);
    Sprite* wheel = Sprite::create("game/bacaynguhanh/nguHanh.png");
    wheel->setPosition(W / 2, H / 2);
    m_background->addChild(wheel, 1);

    MenuItemSprite* huGa =
        ButtonUtil::createButtonWithImage("game/bacaynguhanh/iconHuGa.png", Color3B(166, 166, 166), this,
                                          static_cast<SEL_MenuHandler>(&BCNH_GameView::onClickHuGa));
    m_huGa = huGa;
    huGa->setAnchorPoint(Vec2(0, 0));
    huGa->setPosition(W / 5 - 70, H * 2 / 3 - 50);
    Menu* menu = Menu::create(huGa);
    menu->setPosition(0, 0);
    m_background->addChild(menu, 5);
    m_jackpot = NumberLabelUtil::create(0, 25);
    m_jackpot->setColor(Color3B(255, 255, 0));
    m_jackpot->setAnimationTime(0.5f);
    m_jackpot->setMoneyFormat(false);
    m_jackpot->setAnchorPoint(Vec2(0, 0));
    // Relative to the button, since the label is its child and moves along with it.
    m_jackpot->setPosition(102, 10);
    huGa->addChild(m_jackpot);

    addTableBar(static_cast<SEL_MenuHandler>(&BCNH_GameView::onQuitBtnClicked));
    addBettors(visible.height);
    // The label's parent is moved, not the label, so whatever shares that panel shifts with it.
    m_bettors->getParent()->setPositionX(30);
    m_bettors->setString("12343");

    m_statusPanel = Scale9Sprite::create("game/baucua/bg_khungbanchoi.png");
    m_statusPanel->setAnchorPoint(Vec2(1, 0));
    m_background->addChild(m_statusPanel, 20);
    m_status = Label::create("", kFont, 26);
    m_status->setColor(Color3B(255, 255, 255));
    m_status->setAnchorPoint(Vec2(0.5f, 0));
    m_statusPanel->addChild(m_status);

    const Vec2 dealer = m_dealer->getPosition();
    Label* caption = Label::create("Phiên:", kFont, 26);
    caption->setColor(Color3B(57, 254, 237));
    caption->setAnchorPoint(Vec2(0, 0));
    caption->setPosition(dealer.x - 500, dealer.y + 35);
    m_background->addChild(caption, 20);
    m_session = Label::create("#1123", kFont, 26);
    m_session->setColor(Color3B(255, 255, 255));
    m_session->setAnchorPoint(Vec2(0, 0));
    m_session->setPosition(dealer.x - 500, dealer.y + 5);
    m_background->addChild(m_session, 20);

    m_countDown = CountDownEffect::create(true);
    m_countDown->setAnchorPoint(Vec2(0, 0));
    m_countDown->setPosition(W * 2 / 3 - 50, H - 210);

    // Added in door order, because getSlot later looks a slot up by its door number.
    for (int door = 0; door < BaCayNguHanhTable::kElementDoors; ++door)
        addSlot(BCNH_SlotItem::create(door), getPos(door));
    // The house is kept apart from the slots given to addSlot, which is why getSlot treats it
    // separately. It stays hidden until there is a result to show.
    m_house = BCNH_SlotItem::create(BaCayNguHanhTable::kHouse);
    m_house->setPosition(getPos(BaCayNguHanhTable::kHouse));
    m_house->setVisible(false);
    m_background->addChild(m_house, 10);

    // The seat has to exist and be placed before the chip bar, whose position is worked out from
    // the seat's position and width.
    addSeat(0, 0);
    m_seat->setAnchorPoint(Vec2(0, 0));
    m_seat->setPosition(90, H / 5);
    BCNH_BetView* bar = BCNH_BetView::create();
    addBetView(bar, 0, static_cast<SEL_MenuHandler>(&BCNH_GameView::onReBetBtnClicked),
               static_cast<SEL_MenuHandler>(&BCNH_GameView::onBetX2BtnClicked));
    bar->setPosition(m_seat->getPositionX() - m_seat->getContentSize().width, m_seat->getPositionY() + 10);
    // Comes after the panel, its label and the dealer, since showStatus places the panel by the
    // dealer as well as setting the text.
    showStatus(0);
    return true;
}

int16_t BCNH_GameView::quitCommand() const {
    return ids::kQuit;
}

// The cast relies on init having installed a BCNH_Controller.
BCNH_Controller* BCNH_GameView::getController() const {
    return static_cast<BCNH_Controller*>(getBaseController());
}

// Covers the house as well as the element doors. The cast holds because init adds only
// BCNH_SlotItem objects as slots. Callers that take a door number from a packet test the result
// for null.
BCNH_SlotItem* BCNH_GameView::getSlot(int door) const {
    if (door == BaCayNguHanhTable::kHouse) return m_house;
    return static_cast<BCNH_SlotItem*>(slotAt(door));
}

BCNH_BetView* BCNH_GameView::getBetView() const {
    return static_cast<BCNH_BetView*>(m_betView);
}

// Phase 0 and phase 1 each have their own text, and any other phase shares the third. The panel is
// anchored at its bottom right corner, so it ends 50 to the left of the dealer's centre. The
// label's place is taken from the panel's size, which is why the size is set first; 320 by 70 puts
// it at (150, 20).
void BCNH_GameView::showStatus(int phase) {
    m_statusPanel->setPreferredSize(Size(320, 70));
    m_statusPanel->setPosition(m_dealer->getPosition() - Vec2(50, 0));
    const Size panel = m_statusPanel->getContentSize();
    m_status->setPosition(panel.width / 2 - 10, panel.height / 2 - 15);
    m_status->setString(text(phase == 0 ? "t_m74" : phase == 1 ? "t_m86" : "t_m75"));
}

void BCNH_GameView::showWait(bool on) {
    OnOffMessage* messages = OnOffMessage::getIns();
    if (!on) {
        messages->offMessages(WAIT_NEW_GAME);
        return;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    messages->onMessageWithLoading(this, WAIT_NEW_GAME, Sprite::create("game/text/game_stt_04.png"),
                                   Vec2(visible.width / 2, 130), Vec2(0, 15), 1);
}

bool BCNH_GameView::isWaitShown() const {
    return OnOffMessage::getIns()->checkMessageAvailable(WAIT_NEW_GAME);
}

// Brings a newly joined player level with the running round. Phase 0 shows the bet prompts and
// starts the countdown; phases 1, 2 and 4 show the last result with the waiting notice; any other
// phase stops after the common setup.
void BCNH_GameView::joinRoomSuccess(const bcnh::CmdJoinRoomSuccess& info) {
    seatPlayer(info);
    m_betView->setBetsValue(info.chips);
    m_jackpot->setNumber(info.jackpot);
    showStatus(info.phase);
    for (int door = 0; door < BaCayNguHanhTable::kElementDoors; ++door) {
        BCNH_SlotItem* slot = getSlot(door);
        slot->showDat(info.phase == 0);
        // The packet may list fewer histories than there are doors; the remaining doors keep what
        // they have.
        if (static_cast<size_t>(door) < info.histories.size()) {
            slot->setHistory(info.histories[static_cast<size_t>(door)]);
            slot->onReloadHistory();
        }
    }
    const int phase = info.phase;
    if (phase == 0) {
        m_countDown->start(info.secondsLeft, m_background, false);
        return;
    }
    if (phase != 1 && phase != 2 && phase != 4) return;
    for (size_t i = 0; i < BaCayNguHanhTable::kDoors; ++i) {
        BCNH_SlotItem* slot = getSlot(static_cast<int>(i));
        slot->setVisible(true);
        slot->showDat(false);
        // A door without a score in the packet gets a default one, so setResult is still called
        // for it.
        const st_BCNHSlotScore s = i < info.scores.size() ? info.scores[i] : st_BCNHSlotScore();
        slot->setResult(s.score, s.win);
    }
    // The deal is animated only early in phase 1: with 8 seconds left the cards are dealt, with 7
    // they are put up at once.
    const bool replay = phase == 1 && info.secondsLeft > 7;
    showCards(info.cards, replay);
    // The jackpot mark goes up only in phase 4. The door comes from the packet and may match no
    // slot, hence the null test.
    if (!replay && phase == 4)
        if (BCNH_SlotItem* won = getSlot(info.jackpotDoor)) won->setHu(true);
    showWait(true);
}

// Expects setResult to have been called on the slots, because onShowScore and onShowWin take no
// values of their own. Both ways of showing accept a short card list: the immediate one creates
// only the cards it has, the dealt one fills the gaps with face-down cards.
void BCNH_GameView::showCards(const std::vector<std::vector<int32_t>>& cards, bool animate) {
    if (!animate) {
        for (size_t i = 0; i < BaCayNguHanhTable::kDoors; ++i) {
            BCNH_SlotItem* slot = getSlot(static_cast<int>(i));
            const std::vector<int32_t> none;
            const std::vector<int32_t>& ids = i < cards.size() ? cards[i] : none;
            for (size_t r = 0; r < ids.size() && r < BaCayNguHanhTable::kCardsPerDoor; ++r) {
                BaCayNguHanhCard* card = BaCayNguHanhCard::create(ids[r]);
                card->setAnchorPoint(Vec2(0, 0.5f));
                card->setScale(slot->isHouse() ? kHouseScale : kDoorScale);
                // nextCardPos answers in world coordinates, so the place is converted into the
                // slot's own space. It is read before receiveCard hands the card over.
                card->setPosition(slot->convertToNodeSpace(slot->nextCardPos()));
                slot->receiveCard(card);
                slot->onCardDealEnd(card);
            }
            slot->onShowScore();
            slot->onShowWin();
        }
        return;
    }
    // Every dealt card starts from this one world point beside the dealer and is converted into
    // its own slot's space below.
    const Vec2 start = m_dealer->getParent()->convertToWorldSpace(m_dealer->getPosition() + Vec2(150, -120));
    // Counts cards over the whole deal and sets each one's start time. The round of cards is the
    // outer loop, so each door gets its first card before any gets a second. With six doors, door
    // 0 gets cards 1, 7 and 13, which leave after 0.7, 4.9 and 9.1 seconds.
    int k = 0;
    for (size_t r = 0; r < BaCayNguHanhTable::kCardsPerDoor; ++r) {
        for (size_t i = 0; i < BaCayNguHanhTable::kDoors; ++i) {
            ++k;
            BCNH_SlotItem* slot = getSlot(static_cast<int>(i));
            const int id = i < cards.size() && r < cards[i].size() ? cards[i][r] : TLMNCard::kFaceDown;
            BaCayNguHanhCard* card = BaCayNguHanhCard::create(id);
            card->setAnchorPoint(Vec2(0, 0.5f));
            card->setScale(0);
            // Taken before receiveCard, so the target is the place that was free before this card
            // joined the slot.
            const Vec2 target = slot->convertToNodeSpace(slot->nextCardPos());
            slot->receiveCard(card);
            card->setPosition(slot->convertToNodeSpace(start));
            const float scale = slot->isHouse() ? kHouseScale : kDoorScale;
            // The callbacks run seconds later, when the slot or card may be gone. Weak references
            // let them do nothing then, and keep the card's own action from holding the card
            // alive.
            WeakRef<BCNH_SlotItem> weakSlot(slot);
            WeakRef<BaCayNguHanhCard> weakCard(card);
            std::vector<FiniteTimeAction*> steps{
                DelayTime::create(kDealStep * static_cast<float>(k)),
                Spawn::create(MoveTo::create(kCardMove, target), ScaleTo::create(kCardMove, scale)),
                CallFunc::create([weakSlot, weakCard] {
                    if (BCNH_SlotItem* s = weakSlot.get())
                        if (BaCayNguHanhCard* c = weakCard.get()) s->onCardDealEnd(c);
                })};
            // Only the last card of a hand brings up the score, half a second after it lands.
            if (r + 1 == BaCayNguHanhTable::kCardsPerDoor) {
                steps.push_back(DelayTime::create(kScoreDelay));
                steps.push_back(CallFunc::create([weakSlot] {
                    if (BCNH_SlotItem* s = weakSlot.get()) s->onShowScore();
                }));
                // The house's last card also ends the deal: half a second after the house's score,
                // onOpenCardDone reveals the winning doors.
                if (slot->isHouse()) {
                    WeakRef<BCNH_GameView> self(this);
                    steps.push_back(DelayTime::create(kScoreDelay));
                    steps.push_back(CallFunc::create([self] {
                        if (BCNH_GameView* v = self.get()) v->onOpenCardDone();
                    }));
                }
            }
            card->runAction(Sequence::create(steps));
        }
    }
}

// Wins and histories wait for this point so that neither gives the outcome away while cards are
// still being dealt. notifyGameResult has stored both in the slots beforehand.
void BCNH_GameView::onOpenCardDone() {
    for (int door = 0; door < BaCayNguHanhTable::kElementDoors; ++door) {
        BCNH_SlotItem* slot = getSlot(door);
        slot->onShowWin();
        slot->onReloadHistory();
    }
}

// Clears the previous round before betting opens: the waiting notice, the house's hand, the door
// slots and the list of own bets.
void BCNH_GameView::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    showWait(false);
    clearRound(session);
    m_house->setVisible(false);
    m_house->reset();
    for (int door = 0; door < BaCayNguHanhTable::kElementDoors; ++door) getSlot(door)->reset();
    // A new round: the player has bet on no door yet.
    m_ownDoors.clear();
    // Drops a betStart still pending from an earlier call, so that two never run for one round.
    unschedule("betStart");
    // The countdown gets one second less than the packet states: 20 becomes 19.
    const float left = static_cast<float>(seconds - 1);
    scheduleOnce([this, left](float) { betStart(left); }, 0, "betStart");
    m_betView->setBetsValue(chips);
}

// Opens betting; notifyGameResult closes it again.
void BCNH_GameView::betStart(float seconds) {
    m_betAllowed = true;
    showStatus(0);
    m_countDown->start(static_cast<int>(seconds), m_background, false);
}

// Sends a bet of the selected chip on the door and draws nothing itself. The coins and new totals
// appear when receiveBet brings the bet back. The house cannot be bet on, since only element door
// numbers pass the range test.
void BCNH_GameView::onSlotClicked(int door) {
    if (!m_betAllowed || door < 0 || door >= BaCayNguHanhTable::kElementDoors) return;
    // Without chips in the bar there is no selected value to bet.
    if (!m_betView->hasChips()) return;
    BauCuaSendBet bet(door, static_cast<int32_t>(m_betView->getCurChipSelected()));
    bet.putData();
    SocketSend::send(bet);
}

Vec2 BCNH_GameView::ownCoinPoint() const {
    return m_seat->convertToWorldSpace(Vec2(60, 20));
}

void BCNH_GameView::onClickHuGa(Ref*) {
    TX_HelpPopup* rules = TX_HelpPopup::create(kRulesPicture, 2);
    if (!rules) return;
    rules->setTouchPriority(getTouchPriority() - 10000);
    addChild(rules, kRulesZ);
}

void BCNH_GameView::setEffectChipFlyDealer(const Vec2& from) {
    flyCoins(from, m_dealer->convertToWorldSpace(Vec2(75, 50)), 0);
}

void BCNH_GameView::setEffectChipFlyUser(const Vec2& from) {
    Node* people = m_bettors->getParent();
    const Size size = people->getContentSize();
    flyCoins(from, people->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), 0);
}

// A delayed flight is an action on this view, and it copies both points because the references
// would not outlive the call.
void BCNH_GameView::flyCoins(const Vec2& from, const Vec2& to, float delay) {
    if (delay <= 0) {
        CommonEffect::createFlyCoinEffect(kCoins, from, to, kCoinMove, kCoinEase, kCoinStagger);
        return;
    }
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([from, to] {
                                   CommonEffect::createFlyCoinEffect(kCoins, from, to, kCoinMove, kCoinEase,
                                                                     kCoinStagger);
                               }),
                               nullptr));
}

// Applies one bet packet, which may cover several doors. The three lists run in parallel and are
// read up to the shortest. Door totals change for anyone's bet; own totals, coins and the seat's
// balance change only for the player's own.
void BCNH_GameView::receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                               const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                               const std::vector<int32_t>& ownTotals) {
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        BCNH_SlotItem* slot = getSlot(doors[i]);
        if (!slot || slot->isHouse()) continue;
        // Noted for every player's bet, not just the player's own; onBetX2Fail sends its coins to
        // this door.
        m_lastDoor = doors[i];
        m_bettors->setString(std::to_string(bettors));
        slot->setGoldTotal(totals[i]);
        if (!own) continue;
        slot->setGoldOwner(ownTotals[i]);
        // Each door is listed once however often it is bet on, so a cancel returns one flight of
        // coins per door.
        if (std::find(m_ownDoors.begin(), m_ownDoors.end(), doors[i]) == m_ownDoors.end())
            m_ownDoors.push_back(doors[i]);
        flyCoins(ownCoinPoint(), slot->convertToWorldSpace(Vec2(20, 5)), 0);
        SoundManager::playGetChip();
    }
    if (!own) return;
    m_seat->setChip(gold, true, 0);
    if (amount != 0) {
        // Shown as a loss: a bet of 500 appears as -500. Widening before the negation keeps even
        // the lowest 32-bit value from overflowing.
        CommonTip::showMoneyTip(-static_cast<int64_t>(amount), seatPoint() + Vec2(90, 0), 0, 10000);
        m_betView->setControl(true);
    }
}

// Hands the flag to the chip bar. When it is true, coins also fly from the seat to the door of the
// latest bet packet.
void BCNH_GameView::onBetX2Fail(bool on) {
    getBetView()->setBetX2(on);
    if (!on) return;
    if (BCNH_SlotItem* slot = getSlot(m_lastDoor))
        flyCoins(ownCoinPoint(), slot->convertToWorldSpace(Vec2(20, 5)), 0);
}

// Takes the player's bets back, as the command sent shows. The coins fly home without waiting for
// the answer, and the door list is cleared only after the loop that reads it.
void BCNH_GameView::onReBetBtnClicked(Ref*) {
    if (!m_betAllowed) return;
    sendEmpty(ids::kCancelBets);
    for (int door : m_ownDoors)
        if (BCNH_SlotItem* slot = getSlot(door))
            flyCoins(slot->convertToWorldSpace(Vec2(0, 0)), ownCoinPoint(), 0);
    m_ownDoors.clear();
    m_betView->setControl(false);
}

// Nothing changes on screen here; only the request is sent, and only while betting is open.
void BCNH_GameView::onBetX2BtnClicked(Ref*) {
    if (m_betAllowed) sendEmpty(ids::kDoubleBets);
}

void BCNH_GameView::onQuitBtnClicked(Ref*) {
    // The coming disconnect is the player's own doing: no error dialog for it.
    ScreenPort::get()->setLobbyQuitGame(true);
    sendEmpty(ids::kLeaveGame);
}

// Closes betting, then stores each door's score, win and history before showCards starts, since
// the deal's callbacks reveal the stored values later.
void BCNH_GameView::notifyGameResult(const std::vector<std::vector<int32_t>>& cards,
                                     const std::vector<st_BCNHSlotScore>& scores,
                                     const std::vector<std::vector<bool>>& histories) {
    m_countDown->stop();
    m_betView->setControl(false);
    m_betAllowed = false;
    showStatus(1);
    for (size_t i = 0; i < BaCayNguHanhTable::kDoors; ++i) {
        BCNH_SlotItem* slot = getSlot(static_cast<int>(i));
        slot->setVisible(true);
        slot->showDat(false);
        const st_BCNHSlotScore s = i < scores.size() ? scores[i] : st_BCNHSlotScore();
        slot->setResult(s.score, s.win);
        if (i < histories.size()) slot->setHistory(histories[i]);
    }
    showCards(cards, true);
}

// Shows the payouts door by door, then the player's total change and new balance. Entries with an
// unknown door or a zero amount are skipped.
void BCNH_GameView::notifyGameResultDetail(int32_t change, int32_t gold,
                                           const std::vector<st_BCNHSlotResult>& payouts, int64_t jackpot) {
    for (const st_BCNHSlotResult& p : payouts) {
        BCNH_SlotItem* slot = getSlot(p.door);
        if (!slot || p.amount == 0) continue;
        BaCayNguHanhBonusNum* number = BaCayNguHanhBonusNum::createBonusNum(p.amount);
        number->setScale(0.65f);
        number->setPosition(20, slot->getContentSize().height / 2 + 10);
        // Hidden at first, shown after 1.5 seconds together with the coins, and removed 2 seconds
        // later, 3.5 seconds after the packet.
        number->setVisible(false);
        slot->addChild(number, 1000);
        number->runAction(Sequence::create(DelayTime::create(kPayoutDelay), Show::create(),
                                           DelayTime::create(kPayoutShown), RemoveSelf::create()));
        flyCoins(slot->convertToWorldSpace(Vec2(0, 0)), ownCoinPoint(), kPayoutDelay);
        // Once as the numbers are made and again as the coins leave.
        SoundManager::playGetChip();
        runAction(Sequence::create(DelayTime::create(kPayoutDelay),
                                   CallFunc::create([] { SoundManager::playGetChip(); }), nullptr));
    }
    m_seat->setChip(gold, true, 0);
    if (change != 0) CommonTip::showMoneyTip(change, seatPoint() + Vec2(90, 0), kPayoutDelay, 10000);
    m_jackpot->setNumber(jackpot);
    SoundManager::playEndGame();
}

// Refreshes the counters and door totals from a table packet. The balance and the player's own
// totals are touched only when the packet is the player's. No coins fly, and m_ownDoors stays as
// it is.
void BCNH_GameView::notifyUpdateTableInfo(const bcnh::CmdRTableInfo& info, bool own) {
    m_jackpot->setNumber(info.jackpot);
    if (own) {
        m_seat->setChip(info.gold, true, 0);
        if (info.change != 0) CommonTip::showMoneyTip(info.change, seatPoint() + Vec2(90, 0), 0, 10000);
    }
    setSessionId(info.session);
    m_bettors->setString(std::to_string(info.bettors));
    for (size_t i = 0; i < info.doors.size() && i < info.totals.size() && i < info.ownTotals.size(); ++i) {
        BCNH_SlotItem* slot = getSlot(info.doors[i]);
        if (!slot) continue;
        slot->setGoldTotal(info.totals[i]);
        if (own) slot->setGoldOwner(info.ownTotals[i]);
    }
    m_jackpot->setNumber(info.jackpot);
}

// Marks the winning door for everyone at the table. A positive amount means this player won, which
// adds the money tip, the popup and the new balance.
void BCNH_GameView::getJackPot(int64_t amount, int door, int64_t jackpot, int64_t gold) {
    if (BCNH_SlotItem* slot = getSlot(door)) slot->setHu(true);
    if (amount > 0) {
        m_jackpotWon = amount;
        CommonTip::showMoneyTip(amount, seatPoint() + Vec2(90, 0), 0, 10000);
        Hu_PopupTrunghu* popup = Hu_PopupTrunghu::create();
        popup->setPosition(0, 0);
        popup->setAnchorPoint(Vec2(0, 0));
        popup->setGoldGa(amount);
        addChild(popup, kPopupZ);
        popup->show();
        // The view's child list owns the popup and this reference is weak, so getPopup gives null
        // once the popup is gone.
        m_popup.reset(popup);
        m_seat->setChip(gold, true, 0);
        UserVO::setGold(gold);
    }
    m_jackpot->setNumber(jackpot);
    SoundManager::playWining();
}
