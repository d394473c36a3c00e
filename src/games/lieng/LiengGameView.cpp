/*
 * Draws and animates one six-seat Lieng table and turns the player's taps into requests. init
 * builds the widgets once; after that, methods such as startGame, playerAction, summary and
 * endGame change them as a hand runs, asking the LiengController for chairs, statuses and player
 * records. Server chairs are mapped to screen positions, with the local player at 0. m_pot is the
 * running total of the hand: startGame and playerAction add to it, the two restore methods
 * overwrite it and summary sets it back to zero.
 */
#include "games/lieng/LiengGameView.h"

#include <algorithm>
#include <limits>

#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengCmdRInfoTableReconnect.h"
#include "games/lieng/LiengCmdRViewInfo.h"
#include "games/lieng/LiengCmdSendPlayerAction.h"
#include "games/lieng/LiengController.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/lieng/LiengDeck.h"
#include "games/lieng/LiengEffect.h"
#include "games/lieng/LiengOppDeck.h"
#include "games/lieng/LiengToPopup.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/TableScene.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonEffect.h"
#include "ui/NumberLabelUtil.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr int kSeatZOrder = 2;
constexpr float kDealDelay = 1.5f;
constexpr float kCardStagger = 0.045f;
constexpr float kOwnScale = 0.75f;
constexpr float kOppScale = 0.5f;
constexpr int kPopupZOrder = 1000;
const Color3B kPressed(166, 166, 166);

// Distance between two amounts whatever their order, used to decide whether a change is big enough
// to animate: 100 and 103 give 3 either way.
int64_t change(int64_t a, int64_t b) {
    return a > b ? a - b : b - a;
}

// Bounds-checked read for lists that arrive in messages and may be shorter than the table. With
// two bets in the list, index 4 gives the fill instead of reading past the end.
template <class T>
T at(const std::vector<T>& list, int index, T fill) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : fill;
}

}  // namespace

LiengGameView* LiengGameView::create() {
    return createRef<LiengGameView>();
}

Scene* LiengGameView::scene() {
    return TableScene::with<LiengGameView>(1);
}

LiengGameView::LiengGameView() : WatchedGameView("LiengGameView") {}

// The countdown can be running when the view goes, so it is stopped here. The null test covers an
// init that returned before the effect was created.
LiengGameView::~LiengGameView() {
    if (m_countDown) m_countDown->stop();
}

bool LiengGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_bg = TableScene::addFelt(this);
    // The table is laid out on the felt's part the window shows: on the whole felt the own seat
    // and the buttons would fall below the window.
    const Rect shown = TableScene::shownPart(m_bg);
    const float W = shown.size.width, H = shown.size.height, bottom = shown.origin.y;
    setChairCount(kChairs);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(-10);
    m_bg->addChild(m_menu, 100);

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&LiengGameView::btnStartOnClick));
    m_startButton->setIgnoreAnchorPointForPosition(false);
    m_startButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_startButton->setPosition(W / 2, bottom + H / 2);
    // Starts disabled; updateBtnStart enables it when a start is allowed.
    m_startButton->disable();
    m_bg->addChild(m_startButton.get(), 100);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&LiengGameView::onQuitButtonClick));
    addChild(bar, 9999);
    setTableInfoView(bar);

    m_potPlate = Sprite::create("game/lieng/b_tien.png");
    m_potPlate->setPosition(W / 2, bottom + H / 2 + 30);
    m_bg->addChild(m_potPlate, 3);
    m_potLabel = NumberLabelUtil::create(0, 28);
    m_potLabel->setColor(Color3B(255, 255, 255));
    m_potLabel->setAnimationTime(1.2f);
    const Size plate = m_potPlate->getContentSize();
    m_potLabel->setPosition(plate.width / 2 - 22, plate.height / 2);
    m_potPlate->addChild(m_potLabel);

    m_pile = Sprite::create(LiengCard::kBackFrame);
    m_pile->setScale(0.5f);
    m_pile->setPosition(W / 2, bottom + H / 2 + 30 - 45);
    m_pile->setVisible(false);
    m_bg->addChild(m_pile, 3);

    // Not added to the tree here: start is handed the felt each time the countdown runs.
    m_countDown = LiengCountDownEffect::create();
    m_countDown->setIgnoreAnchorPointForPosition(false);
    m_countDown->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_countDown->setPosition(W / 2, bottom + H * 0.63f - 30);

    // Images and handlers are matched by index, and the FOLD, RAISE, RAISE_X20 and FOLLOW indexes
    // used below and the flags in showControl rely on the same order. Moving an entry in one list
    // means moving it in all.
    static const char* const images[kButtons] = {"game/lieng/text_upbau.png", "game/lieng/tobtn.png",
                                                 "game/lieng/tox20.png", "game/lieng/followbtn.png"};
    static const SEL_MenuHandler handlers[kButtons] = {
        static_cast<SEL_MenuHandler>(&LiengGameView::btnUpCardOnClick),
        static_cast<SEL_MenuHandler>(&LiengGameView::btnToOnClick),
        static_cast<SEL_MenuHandler>(&LiengGameView::btnToX20OnClick),
        static_cast<SEL_MenuHandler>(&LiengGameView::btnFollowOnClick)};
    for (int i = 0; i < kButtons; ++i) {
        MenuItemSprite* button = ButtonUtil::createButtonWithImage(images[i], kPressed, this, handlers[i]);
        button->setScale(0.8f);
        button->setAnchorPoint(Vec2(1, 0));
        button->setVisible(false);
        button->setEnabled(false);
        m_menu->addChild(button);
        m_buttons[static_cast<size_t>(i)] = button;
    }
    // The content size ignores the node's scale, so the 0.8 set above is applied by hand. The
    // buttons form a two by two block anchored at their bottom right corners: a raw width of 100
    // counts as 80 and puts the fold button 92 to the left of follow.
    const Size followRaw = m_buttons[FOLLOW]->getContentSize();
    const Size follow(followRaw.width * 0.8f, followRaw.height * 0.8f);
    const Vec2 followAt(W - 23, bottom + follow.height * 2 - 55);
    const float gap = 12;
    m_buttons[FOLLOW]->setPosition(followAt);
    m_buttons[FOLD]->setPosition(followAt.x - follow.width - gap, followAt.y);
    m_buttons[RAISE]->setPosition(followAt.x, followAt.y + follow.height + gap);
    m_buttons[RAISE_X20]->setPosition(followAt.x - follow.width - gap, followAt.y + follow.height + gap);

    for (int i = 0; i < kStatusImages; ++i) {
        Sprite* image = Sprite::create("game/text/game_stt_0" + std::to_string(i) + ".png");
        image->setPosition(W / 2, bottom + H / 2 + 140);
        image->setVisible(false);
        m_bg->addChild(image, 1);
        m_status[static_cast<size_t>(i)] = image;
    }

    // Indexed by screen position, not by chair: 0 is the local player at the bottom, then the
    // seats run counter-clockwise up the right side, over the top and down the left. The heights
    // are relative to the shown part, so its bottom is added when each deck is placed.
    const Vec2 seats[kChairs] = {Vec2(W / 3 - 30, H / 3 - 210),
                                 Vec2(W * 2 / 3 + 30, H / 3 + 10),
                                 Vec2(W * 2 / 3 + 30, H / 2 + 70),
                                 Vec2(W / 2 - 65, H * 2 / 3 + 10),
                                 Vec2(80, H / 2 + 70),
                                 Vec2(80, H / 3 + 10)};
    for (int position = 0; position < kChairs; ++position) {
        LiengDeck* deck = LiengDeck::create(position == 0);
        deck->setPosition(seats[position] + Vec2(0, bottom));
        deck->setLocation(position);
        deck->setVisible(false);
        m_bg->addChild(deck, kSeatZOrder);
        m_decks[static_cast<size_t>(position)].reset(deck);
    }

    Sprite* rim = Sprite::create("game/vien_banchoi.png");
    rim->setAnchorPoint(Vec2(0.5f, 0));
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    // On windows wider than 16:9 the felt shrinks and a side image behind it fills what it
    // uncovers. An aspect of 2.0 gives a scale of about 0.89; the small tolerance keeps a rounded
    // 16:9 unscaled.
    if (aspect > kWideAspect + 0.001f) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(win.width / 2, win.height / 2);
        addChild(side, -1);
        m_bg->setScale(kWideAspect / aspect);
    }
    rim->setPosition(W / 2, bottom);
    m_bg->addChild(rim, 0);

    // Comes last, so that everything the controller may drive through this view already exists.
    setBaseController(new LiengController(this));
    return true;
}

// The static cast holds because init installs a LiengController as the base controller. The result
// is null until then, which is why the callers test it.
LiengController* LiengGameView::getController() const {
    return static_cast<LiengController*>(getBaseController());
}

int LiengGameView::myChair() const {
    LiengController* c = getController();
    return c ? c->getMyChair() : -1;
}

int LiengGameView::statusOf(int chair) const {
    LiengController* c = getController();
    return c ? c->getPlayerStatus(chair) : 0;
}

// Gives the controller's own record, not a copy: the gold changes made in startGame, playerAction
// and summary are written into it and carry over to the next call.
st_PlayerFull* LiengGameView::playerOf(int chair) const {
    LiengController* c = getController();
    return c ? c->playerAt(chair) : nullptr;
}

// Turns a server chair into a screen position by rotating the table until the own chair lands on
// 0. With the own chair at 4, chair 1 gives (1 - 4 + 6) % 6 = 3; adding kChairs keeps the left
// side of the modulo from going negative. Without a valid own chair, as before a seat is known,
// chairs map to themselves.
int LiengGameView::getLocation(int chair) const {
    const int mine = myChair();
    if (!isChair(mine)) return chair;
    return (chair - mine + kChairs) % kChairs;
}

LiengDeck* LiengGameView::getDeck(int position) const {
    return isChair(position) ? m_decks[static_cast<size_t>(position)].get() : nullptr;
}

// The result depends on the own chair at the time of the call, so the same chair can mean another
// seat once that chair changes. It is null just for an invalid chair; loops over 0 to kChairs - 1
// therefore use it unchecked.
LiengDeck* LiengGameView::getDeckByChair(int chair) const {
    return isChair(chair) ? getDeck(getLocation(chair)) : nullptr;
}

MenuItemSprite* LiengGameView::getButton(int button) const {
    return button >= 0 && button < kButtons ? m_buttons[static_cast<size_t>(button)] : nullptr;
}

Sprite* LiengGameView::getStatusImage(int index) const {
    return index >= 0 && index < kStatusImages ? m_status[static_cast<size_t>(index)] : nullptr;
}

// The plate's position is in felt space; going through the felt to world space takes in its scale
// on wide windows and matches the space of getCenterPointProfile.
Vec2 LiengGameView::potPoint() const {
    return m_bg->convertToWorldSpace(m_potPlate->getPosition());
}

void LiengGameView::flyChips(const Vec2& from, const Vec2& to) {
    CommonEffect::createFlyCoinEffect(5, from, to, 1, 4, 0.1f);
}

void LiengGameView::setTableInfo(int64_t bet, int table) {
    // The bar counts tables from 1; this table's number is shown as the server sends it.
    if (TableInfoView* bar = getTableInfoView())
        bar->setValue(bet, table == std::numeric_limits<int>::min() ? table : table - 1);
}

void LiengGameView::addPlayer(const st_PlayerFull& player) {
    if (!isChair(player.chair)) return;
    LiengDeck* deck = getDeckByChair(player.chair);
    // The seat keeps its own copy of the player, so later gold changes reach the screen through
    // the profile's setChip and not through this copy.
    deck->setInfo(&player);
    deck->getProfile()->onShow();
    deck->setVisible(true);
    deck->setZOrder(kSeatZOrder);
    setProfile(player.chair, deck->getProfile());
}

void LiengGameView::setOwnerChair(int chair) {
    if (!isChair(chair)) return;
    // Every seat is written, so the mark leaves the former owner in the same pass.
    for (int c = 0; c < kChairs; ++c) getDeckByChair(c)->getProfile()->setRoomOwner(c == chair);
}

void LiengGameView::setUserView(int chair) {
    LiengDeck* deck = getDeckByChair(chair);
    if (!deck) return;
    deck->setViewer(true);
    deck->setVisible(true);
}

// Just records why the local player is put out; a kick of another chair changes nothing here, and
// the leaving itself is not done in this method.
void LiengGameView::kickGame(int chair, int reason) {
    if (isChair(chair) && chair == myChair()) RoomVO::outRoomReason = reason;
}

// Empties the seat and, when at most one player is left, stops the countdown and the start button
// because no hand can begin. The status image is set after onKickUserCompleted, so it has the last
// word over whatever that call shows.
void LiengGameView::playerLeaveRoom(int chair) {
    LiengDeck* deck = getDeckByChair(chair);
    if (!deck) return;
    BaseGameView::playerLeaveRoom(chair, myChair());
    deck->reload();
    deck->reset();
    deck->setViewer(false);
    deck->setVisible(false);
    LiengController* controller = getController();
    const int seated = controller ? controller->numPlayerSit() : 0;
    if (seated <= 1) {
        m_countDown->stop();
        m_startButton->disable();
    }
    if (controller) controller->onKickUserCompleted();
    if (seated <= 1) showStt(0);
}

void LiengGameView::updateBtnStart(bool show) {
    // The plate and the start button share the middle of the table, so the plate gives way;
    // startGame brings it back.
    if (show) m_potPlate->setVisible(false);
    if (show)
        m_startButton->enable();
    else
        m_startButton->disable();
}

void LiengGameView::btnStartOnClick(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    // Disabled before the request goes out, so a second tap can't send another one.
    m_startButton->disable();
    if (LiengController* controller = getController()) controller->requestStartGame();
}

// Shows at most one status image. Indexes 2 and 3 and those outside the array leave the table
// without one, so callers can pass a game state straight in, as resetTableStt does.
void LiengGameView::showStt(int index) {
    hideAllStt();
    if (index == 2 || index == 3) return;
    if (Sprite* image = getStatusImage(index)) image->setVisible(true);
}

void LiengGameView::resetTableStt() {
    LiengController* controller = getController();
    showStt(controller ? controller->getGameState() : 0);
}

void LiengGameView::hideAllStt() {
    for (Sprite* image : m_status) image->setVisible(false);
}

// One flag per button in array order, and only the value 1 turns a button on. The flags {1, 0, 0,
// 1} show fold and follow; a short list hides the buttons it doesn't reach.
void LiengGameView::showControl(const std::vector<int32_t>& flags) {
    for (int i = 0; i < kButtons; ++i) {
        MenuItemSprite* button = m_buttons[static_cast<size_t>(i)];
        button->stopAllActions();
        const bool on = at(flags, i, 0) == 1;
        button->setVisible(on);
        button->setEnabled(on);
    }
}

void LiengGameView::hideControl() {
    for (MenuItemSprite* button : m_buttons) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

// Sends the request and changes nothing on the table. The pot, the gold and the buttons move when
// playerAction is called for the own chair. putData has to fill the packet before it is sent.
void LiengGameView::sendAction(int type, int value) {
    SoundManager::playButtonClick();
    LiengCmdSendPlayerAction action(type, value);
    action.putData();
    SocketSend::send(action);
}

void LiengGameView::btnUpCardOnClick(Ref* sender) {
    (void)sender;
    sendAction(LiengCmdSendPlayerAction::kFold, 0);
}

void LiengGameView::btnFollowOnClick(Ref* sender) {
    (void)sender;
    sendAction(LiengCmdSendPlayerAction::kFollow, 0);
}

void LiengGameView::btnToX20OnClick(Ref* sender) {
    (void)sender;
    // Sends a fixed marker value in place of an amount.
    sendAction(LiengCmdSendPlayerAction::kRaise, LiengCmdSendPlayerAction::kRaiseX20Value);
}

// Opens the raise popup with the current table bet, or 0 without a controller. No action is sent
// from here, and the chat button is hidden while the popup is up.
void LiengGameView::btnToOnClick(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    LiengController* controller = getController();
    LiengToPopup* popup = LiengToPopup::create(controller ? controller->getBet() : 0, this);
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    popup->show(false);
    hideChatButton(true);
}

void LiengGameView::onQuitButtonClick(Ref* sender) {
    (void)sender;
    LiengController* controller = getController();
    // The controller is told whether a hand is being played, so that it can treat leaving in
    // mid-hand differently.
    if (controller) controller->requestLeave(controller->isPlaying());
}

void LiengGameView::keyBackClicked() {
    onQuitButtonClick(nullptr);
}

void LiengGameView::hideChatButton(bool hide) {
    if (TableInfoView* bar = getTableInfoView()) bar->hideChatButton(hide);
}

// Counts up to the new value only for changes above 2: 100 to 102 jumps, 100 to 103 runs. The old
// number has to be read before setNumber replaces it.
void LiengGameView::setNumBetLabel(int64_t value, bool animate) {
    m_potLabel->setEnableAnimation(animate && change(value, m_potLabel->getNumber()) > 2);
    m_potLabel->setNumber(value);
}

void LiengGameView::setReady(int chair, bool ready) {
    if (LiengDeck* deck = getDeckByChair(chair)) deck->onReady(ready);
}

// Puts a hand down at once, without the flight from the pile that startGame uses. The seat is
// emptied first so cards don't pile up on an earlier hand, and cards beyond kHandCards are
// ignored.
void LiengGameView::dealCard(const std::vector<LiengCardLogic>& cards, int chair) {
    LiengDeck* deck = getDeckByChair(chair);
    if (!deck || statusOf(chair) != LiengController::PLAYING) return;
    deck->reload();
    for (size_t i = 0; i < cards.size() && i < static_cast<size_t>(LiengTable::kHandCards); ++i) {
        LiengCard* card = LiengCard::create(&cards[i]);
        card->setScale(deck->isOwn() ? kOwnScale : kOppScale);
        card->setAnchorPoint(Vec2(0, 0));
        deck->addCard(card);
        card->setPosition(deck->getLocationByIndex(static_cast<int>(i)));
    }
    deck->setVisible(true);
}

// Restores the seats and the pot from a reconnect record. Bets and pot are set, not added, so
// applying the same record again gives the same table. Chairs with state -1, or missing from the
// list, are left alone.
void LiengGameView::setLiengPlayerPlayStatus(const LiengCmdRInfoTableReconnect& record) {
    for (int chair = 0; chair < kChairs; ++chair) {
        const int32_t state = at(record.states, chair, -1);
        LiengDeck* deck = getDeckByChair(chair);
        if (state == -1 || statusOf(chair) != LiengController::PLAYING) continue;
        // In phase 3 only a fold still shows: state 1 puts up its image, while state 2 is skipped.
        if (!(record.phase == 3 && state != 1)) deck->setPlayerState(state);
        deck->setBetInfo(at(record.bets, chair, int64_t{0}), false);
        deck->onReady(true);
    }
    m_pot = record.pot;
    m_potPlate->setVisible(true);
    setNumBetLabel(m_pot, false);
}

// Builds the whole table for someone who joins to watch. A chair counts as in the hand if either
// the message or the controller says so.
void LiengGameView::requestViewInfo(const LiengCmdRViewInfo& info) {
    m_pot = info.pot;
    for (int chair = 0; chair < kChairs; ++chair) {
        LiengDeck* deck = getDeckByChair(chair);
        if (!at(info.inHand, chair, false) && statusOf(chair) != LiengController::PLAYING) continue;
        deck->reload();
        const std::vector<LiengCardLogic> cards = static_cast<size_t>(chair) < info.cards.size()
                                                      ? info.cards[static_cast<size_t>(chair)]
                                                      : std::vector<LiengCardLogic>();
        // Each seat in the hand gets three cards even if the message carries fewer; the gaps are
        // filled with a default card value. All use the smaller scale, position 0 included.
        for (int i = 0; i < LiengTable::kHandCards; ++i) {
            const LiengCardLogic logic = at(cards, i, LiengCardLogic{});
            LiengCard* card = LiengCard::create(&logic);
            card->setScale(kOppScale);
            card->setAnchorPoint(Vec2(0, 0));
            deck->addCard(card);
            card->setPosition(deck->getLocationByIndex(i));
        }
        deck->setBetInfo(at(info.bets, chair, int64_t{0}), false);
        deck->onReady(true);
        const int32_t state = at(info.states, chair, 0);
        // In phase 3 each seat in the hand gets a win or lose mark, with the fold image beside it
        // where it applies. In other phases only the last action is shown, and state 0 shows none.
        if (info.phase == 3) {
            deck->setWinLostSprite(chair == info.winnerChair, true);
            if (state == 1) deck->setPlayerStateSprite(LiengDeck::kFoldImage, false);
        } else if (state > 0) {
            deck->setPlayerState(state);
        }
    }
    m_potPlate->setVisible(true);
    setNumBetLabel(m_pot, false);
}

// Starts the countdown, shows status image 1 and clears the viewer mark of occupied seats, whose
// players can join the coming hand. showCountdown runs the same timer without these changes.
void LiengGameView::autoStartGame(int seconds) {
    m_countDown->start(seconds, m_bg);
    showStt(1);
    for (const auto& deck : m_decks)
        if (deck->hasPlayer()) deck->setViewer(false);
}

// Opens a hand: clears the playing seats, takes the ante from each and then deals. Four players
// with an ante of 100 add 400 to m_pot, which summary set to zero after the previous hand.
void LiengGameView::startGame(int64_t ante, int32_t viewInt, const std::vector<LiengCardLogic>& cards,
                              const std::vector<bool>& flags) {
    (void)viewInt;
    (void)flags;
    m_startButton->disable();
    m_potPlate->setVisible(true);
    m_pile->setVisible(true);
    SoundManager::playGetChip();
    m_countDown->stop();
    hideAllStt();
    std::vector<int> playing;
    for (int chair = 0; chair < kChairs; ++chair) {
        if (statusOf(chair) != LiengController::PLAYING) continue;
        playing.push_back(chair);
        LiengDeck* deck = getDeckByChair(chair);
        // Must come before addBetInfo, since reload also clears the bet.
        deck->reload();
        deck->setViewer(false);
        if (st_PlayerFull* player = playerOf(chair)) {
            player->gold -= ante;
            deck->getProfile()->setChip(player->gold, ante > 2, 0);
        }
        deck->addBetInfo(ante, true);
        m_pot += ante;
    }
    runAction(Sequence::create(DelayTime::create(kDealDelay),
                               CallFunc::create([] { SoundManager::playDealCard(); })));
    setNumBetLabel(m_pot, true);
    // Deals in rounds, one card to each playing seat before the next card index. Only the own
    // chair gets card values; the others get null because their hands aren't known here. The flag
    // on the very last card lets the pile disappear.
    for (int i = 0; i < LiengTable::kHandCards; ++i)
        for (size_t p = 0; p < playing.size(); ++p) {
            const int chair = playing[p];
            LiengDeck* deck = getDeckByChair(chair);
            const LiengCardLogic* logic = chair == myChair() && static_cast<size_t>(i) < cards.size()
                                              ? &cards[static_cast<size_t>(i)]
                                              : nullptr;
            dealOneCard(deck, logic, i, i == LiengTable::kHandCards - 1 && p + 1 == playing.size());
        }
}

// Starts the card on the pile and queues its flight to the seat. The wait depends on the card
// index alone, so all seats receive their cards together: index 0 leaves after 1.5 s, index 2
// after 1.59 s.
void LiengGameView::dealOneCard(LiengDeck* deck, const LiengCardLogic* logic, int index, bool last) {
    LiengCard* card = LiengCard::create(logic);
    card->closeCard();
    card->setScale(0.3f);
    card->setAnchorPoint(Vec2(0, 0));
    // The card is anchored at its bottom left, so it starts at the pile's bottom left corner. The
    // pile's size is scaled by hand, and the point goes through world space because pile and card
    // have different parents.
    const Size pile(m_pile->getContentSize().width * m_pile->getScale(),
                    m_pile->getContentSize().height * m_pile->getScale());
    const Vec2 corner =
        m_bg->convertToWorldSpace(m_pile->getPosition() - Vec2(pile.width / 2, pile.height / 2));
    card->setPosition(deck->convertToNodeSpace(corner));
    deck->addCard(card);
    deck->getBetPlate()->setVisible(true);
    flyChips(deck->getCenterPointProfile(), potPoint());
    const float wait = kDealDelay + static_cast<float>(index) * kCardStagger;
    const bool own = deck->isOwn();
    const float moveTime = own ? 0.5f : 0.45f;
    std::vector<FiniteTimeAction*> steps = {
        DelayTime::create(wait), Spawn::create(MoveTo::create(0.45f, deck->getLocationByIndex(index)),
                                               ScaleTo::create(moveTime, own ? kOwnScale : kOppScale))};
    // Only the third card reports the end of the deal. Other seats wait 0.7 s longer, so the own
    // hand is finished first: about 2.09 s against 2.74 s.
    if (index == LiengTable::kHandCards - 1) {
        if (!own) steps.push_back(DelayTime::create(0.7f));
        // The captured reference keeps the seat alive until the callback has run.
        RefPtr<LiengDeck> keep(deck);
        steps.push_back(CallFunc::create([keep] { keep->onCardDealEnd(nullptr); }));
    }
    card->runAction(Sequence::create(steps));
    if (last) m_pile->runAction(Sequence::create(DelayTime::create(wait), Hide::create()));
}

void LiengGameView::requestSendCards() {
    resetTableStt();
}

// Applies one confirmed action: the amount moves from the player's gold into the pot and the
// seat's bet. An amount of 0, as with a fold, plays no chip sound or flight.
void LiengGameView::playerAction(int chair, int type, int64_t amount) {
    LiengDeck* deck = getDeckByChair(chair);
    if (!deck) return;
    m_pot += amount;
    setNumBetLabel(m_pot, true);
    if (chair == myChair()) hideControl();
    if (st_PlayerFull* player = playerOf(chair)) {
        player->gold -= amount;
        deck->getProfile()->setChip(player->gold, amount > 2, 0);
    }
    deck->getProfile()->endTimer();
    deck->addBetInfo(amount, true);
    if (amount > 0) {
        SoundManager::playGetChip();
        flyChips(deck->getCenterPointProfile(), potPoint());
    }
    // The own seat shows an image only for a fold; other seats show theirs for the types
    // setPlayerState knows.
    if (type == 1 || chair != myChair()) deck->setPlayerState(type);
}

void LiengGameView::setChangeTurn(int chair, int seconds, const std::vector<int32_t>& flags) {
    if (!isChair(chair)) return;
    // The timer's full length is at least 10 seconds: a turn of 7 seconds starts at 7 of 10, one
    // of 15 at 15 of 15.
    const float total = static_cast<float>(std::max(seconds, 10));
    for (int c = 0; c < kChairs; ++c) {
        if (statusOf(c) != LiengController::PLAYING) continue;
        GameProfile* profile = getDeckByChair(c)->getProfile();
        if (c == chair)
            profile->runTimer(static_cast<float>(seconds), chair == myChair(), total);
        else
            profile->endTimer();
    }
    if (chair == myChair()) showControl(flags);
}

void LiengGameView::showResult(int chair, const LiengResult& result) {
    if (LiengDeck* deck = getDeckByChair(chair)) deck->showResult(&result);
}

void LiengGameView::notiEndCards(const std::vector<LiengCardLogic>& cards, int chair) {
    // The cast gives null for the own seat and for an invalid chair, so only the other seats are
    // told.
    if (auto* deck = dynamic_cast<LiengOppDeck*>(getDeckByChair(chair))) deck->notiEndCards(cards);
}

void LiengGameView::notiEndGame() {
    hideAllStt();
    hideControl();
    for (int chair = 0; chair < kChairs; ++chair) {
        if (statusOf(chair) != LiengController::PLAYING) continue;
        LiengDeck* deck = getDeckByChair(chair);
        deck->notiEndGame();
        deck->getProfile()->endTimer();
    }
}

// Settles the hand. Each total is a player's gold after the hand, not the amount won; a total of 0
// or less, or a missing one, leaves the gold as it is.
void LiengGameView::summary(const std::vector<int64_t>& totals) {
    SoundManager::playEndGame();
    m_pot = 0;
    setNumBetLabel(0, true);
    SoundManager::playGetChip();
    for (int chair = 0; chair < kChairs; ++chair) {
        LiengDeck* deck = getDeckByChair(chair);
        st_PlayerFull* player = playerOf(chair);
        if (statusOf(chair) != LiengController::PLAYING || !deck->hasPlayer() || !player) continue;
        deck->onSetVisibleBet(false);
        const int64_t total = at(totals, chair, int64_t{0});
        if (total <= 0) continue;
        const int64_t money = player->gold;
        // The stakes were already taken from the gold during the hand, so a higher total means
        // money came back. Gold of 900 and a total of 1500 show 600.
        if (total > money) {
            flyChips(potPoint(), deck->getCenterPointProfile());
            LiengEffect::effectMoneyChi(deck, total - money);
        }
        player->gold = total;
        deck->getProfile()->setChip(total, change(total, money) > 2, 0);
    }
}

// Clears the table for the next hand. Seats whose player left during the hand were kept until now
// and are emptied, hidden and taken off the profile list; the others lose just their cards, images
// and bet.
void LiengGameView::endGame() {
    for (int chair = 0; chair < kChairs; ++chair) {
        LiengDeck* deck = getDeckByChair(chair);
        if (statusOf(chair) == LiengController::LEFT_IN_HAND) {
            deck->reload();
            deck->reset();
            deck->setVisible(false);
            setProfile(chair, nullptr);
            continue;
        }
        deck->reload();
        deck->setViewer(false);
    }
    m_pile->setVisible(false);
    // The controller hears of the end after the seats were cleared by their status in this hand,
    // and the status image then follows the state it reports.
    if (LiengController* controller = getController()) controller->onHandEnded();
    resetTableStt();
}

void LiengGameView::showCountdown(int seconds) {
    m_countDown->start(seconds, m_bg);
}

// Opens the cards of playing seats by their hand kind; chairs with kind 6 stay as they are, and
// chairs beyond the list are not touched.
void LiengGameView::updateMaubinh(const std::vector<int>& kinds) {
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(kinds.size()); ++chair) {
        if (statusOf(chair) != LiengController::PLAYING || kinds[static_cast<size_t>(chair)] == 6) continue;
        if (LiengDeck* deck = getDeckByChair(chair)) deck->openAllCards(0);
    }
}
