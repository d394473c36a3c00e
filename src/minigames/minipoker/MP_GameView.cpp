/*
 * Builds the Mini Poker window, sends its requests and shows the answers. Entering it asks for the
 * payout table, and spin sends nothing until updateConfig has stored one. A spin must pass two
 * gates, a run-out cooldown and a resting reel, before the bet level goes out; rollRecevive or
 * updateRollFailed then feeds the reel and ends the cooldown. With auto-spin on, onRollComplete
 * schedules the next spin. The chosen bet and the auto-spin state have no fields of their own:
 * each is a mark hung on a button under a fixed tag.
 */
#include "minigames/minipoker/MP_GameView.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/poker/PokerData.h"
#include "games/tlmn/TLMNBonusNum.h"
#include "minigames/MiniGameController.h"
#include "minigames/minipoker/MP_CardList.h"
#include "minigames/minipoker/MP_HistoryView.h"
#include "minigames/minipoker/MP_RankView.h"
#include "minigames/minipoker/MP_Tutorial.h"
#include "ui/ButtonUtil.h"
#include "ui/NumberLabelUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

constexpr const char* kBoldFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kFont = "fonts/UTMNeoSansIntel.ttf";
// Tags the delayed next spin, so that switching auto-spin off can cancel it while it waits.
constexpr int kAutoSpinTag = 8801;
constexpr float kBetX[MP_GameView::kLevels] = {135, 255, 375};
// Shown until updateConfig writes the received bet levels over them.
constexpr const char* kDefaultBets[MP_GameView::kLevels] = {"10", "10k", "100k"};

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

// Pressed: the same picture greyed.
MenuItemSprite* button(const char* picture, Ref* target, SEL_MenuHandler selector) {
    return ButtonUtil::createButtonWithImage(picture, Color3B(166, 166, 166), target, selector);
}

// For requests that are a command id alone, with nothing written to the body.
void sendEmpty(int command) {
    CPacket p(200);
    p.commandId = static_cast<int16_t>(command);
    SocketEV::getInstance()->send(&p);
}

// Can be null, so callers test it before they hang a popup on the scene.
Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}

}  // namespace

MP_GameView* MP_GameView::create() {
    return createRef<MP_GameView>();
}

MP_GameView::MP_GameView() : BaseMiniGameView("Minipoker") {}

bool MP_GameView::init() {
    if (!initWithColor(Color4B(0, 0, 0, 200))) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size visible = Director::getInstance()->getVisibleSize();

    m_board = Sprite::create("game/minipoker/bg_banchoi.png");
    m_board->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_board);
    const Size bs = m_board->getContentSize();

    Sprite* leverBase = Sprite::create("game/minipoker/bg_cangat.png");
    leverBase->setPosition(bs.width + 40, bs.height / 2 + 20);
    m_board->addChild(leverBase);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    // One below the window's own priority, so that the buttons get a touch before the layer, which
    // claims whatever reaches it.
    m_menu->setTouchPriority(kTouchPriority - 1);
    m_board->addChild(m_menu, 10);

    for (int i = 0; i < kLevels; ++i) {
        MenuItemSprite* bet = button("game/minipoker/bg_muccuoc.png", this,
                                     static_cast<SEL_MenuHandler>(&MP_GameView::onBetBtnSelected));
        bet->setPosition(kBetX[i], 135);
        bet->setTag(i);
        Label* amount = Label::create(kDefaultBets[i], kBoldFont, 25);
        amount->setPosition(bet->getContentSize().width / 2, bet->getContentSize().height / 2);
        // The tag is how updateConfig finds this label again; z 2 keeps the amount above the
        // selection mark, which sits at z 1.
        bet->addChild(amount, 2, kBetLabelTag);
        m_menu->addChild(bet);
        m_betButtons.push_back(bet);
    }
    Sprite* mark = Sprite::create("game/minipoker/bg_muccuocselect.png");
    mark->setPosition(m_betButtons[0]->getContentSize().width / 2,
                      m_betButtons[0]->getContentSize().height / 2);
    // Level 0 starts out selected. This one sprite later moves from button to button, so only one
    // bet can be marked.
    m_betButtons[0]->addChild(mark, 1, kSelectTag);

    m_autoBtn = button("game/minipoker/bg_quaytudong.png", this,
                       static_cast<SEL_MenuHandler>(&MP_GameView::onAutoRollBtnSelected));
    m_autoBtn->setPosition(545, 135);
    m_rankBtn =
        button("game/minipoker/bt_xephang.png", this, static_cast<SEL_MenuHandler>(&MP_GameView::onRankBtn));
    m_rankBtn->setPosition(bs.width / 2 - 125, bs.width / 3 - 160);
    m_helpBtn =
        button("game/minipoker/bg_trogiup.png", this, static_cast<SEL_MenuHandler>(&MP_GameView::onHelpBtp));
    m_helpBtn->setPosition(bs.width / 2, bs.width / 3 - 160);
    m_tutorialBtn = button("game/minipoker/bt_huongdan.png", this,
                           static_cast<SEL_MenuHandler>(&MP_GameView::onTutorialbtn));
    m_tutorialBtn->setPosition(bs.width / 2 + 125, bs.width / 3 - 160);
    m_closeBtn = button("game/minipoker/bt_close.png", this,
                        static_cast<SEL_MenuHandler>(&MP_GameView::onCloseBtnClicked));
    m_closeBtn->setPosition(bs.width - 20, bs.height - 45);

    // The lever: pulled down while pressed.
    Node* up = Node::create();
    // A plain node has no picture to take a size from, so both states get the same 40 by 233 box.
    // The stick stands at y 125 at rest and, flipped, at 25 while pressed.
    up->setContentSize(Size(40, 233));
    Sprite* upStick = Sprite::create("game/minipoker/icon_cangat.png");
    upStick->setPosition(-7, 125);
    up->addChild(upStick);
    Node* down = Node::create();
    down->setContentSize(Size(40, 233));
    Sprite* downStick = Sprite::create("game/minipoker/icon_cangat.png");
    downStick->setFlipY(true);
    downStick->setPosition(-7, 25);
    down->addChild(downStick);
    m_lever = MenuItemSprite::create(up, down, this, static_cast<SEL_MenuHandler>(&MP_GameView::onRoll));
    m_lever->setPosition(660, 315);
    for (MenuItemSprite* b : {m_autoBtn, m_rankBtn, m_helpBtn, m_tutorialBtn, m_closeBtn, m_lever})
        m_menu->addChild(b);

    m_jackpot = NumberLabelUtil::create(24);
    m_jackpot->setAnimationTime(0.6f);
    m_jackpot->setMoneyFormat(false);
    m_jackpot->setPosition(bs.width / 2, bs.height - 110);
    m_board->addChild(m_jackpot, 5);

    m_spinNumber = Label::create("#00000", kFont, 18);
    m_spinNumber->setPosition(bs.width / 2 - 190, bs.height - 123);
    m_board->addChild(m_spinNumber, 100);

    m_reel = MP_CardList::create();
    m_reel->setOwner(this);
    m_reel->setPosition(bs.width / 2, bs.height / 2 + 60);
    m_board->addChild(m_reel, 4);

    // Shrinks the board on screens wider than 16:9 and leaves the others alone. At 2:1, r is 1.78
    // / 2 = 0.89 and the board is scaled by it; at 4:3, r is 1.33 and nothing changes. The
    // buttons, the reel and the labels are the board's children and scale with it.
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    if (r < 1) m_board->setScale(r);
    scheduleUpdate();
    return true;
}

void MP_GameView::onEnter() {
    // The payout table rather than the base window's state request.
    LayerColor::onEnter();
    // The answer reaches updateConfig. Until then m_config is empty, which keeps both spin and the
    // tutorial button from going ahead.
    sendEmpty(CommandIds::kMiniPokerBetConfig);
}

void MP_GameView::update(float dt) {
    // Runs on below zero. The gates test for >= 0, so a cooldown of exactly 0 still blocks until
    // the next update.
    m_coolDown -= dt;
}

bool MP_GameView::onTouchBegan(Touch*) {
    return true;
}

// With 1000 gold and 300 of it at the table, 700 is left for spins.
int64_t MP_GameView::availableGold() {
    // Chips on an open Poker table are not gold to spin with.
    return UserVO::getGold() - PokerData::pokerGold;
}

// Reads the level from the button tree on each call, so it follows the mark without a second copy
// to keep in step.
int MP_GameView::getSelectedLevel() const {
    for (size_t i = 0; i < m_betButtons.size(); ++i)
        if (m_betButtons[i]->getChildByTag(kSelectTag)) return static_cast<int>(i);
    return 0;
}

bool MP_GameView::isAutoRoll() const {
    return m_autoBtn && m_autoBtn->getChildByTag(kAutoTag);
}

void MP_GameView::onRoll(Ref*) {
    spin();
}

void MP_GameView::spin() {
    if (m_coolDown >= 0 || m_reel->isRolling()) return;
    // Set before the checks below, so a refused spin also starts the 4 seconds. Repeated pulls
    // with too little gold therefore don't repeat the message at once, and the bet buttons are
    // locked for that time too.
    m_coolDown = kCoolDown;
    if (m_config.empty()) return;
    const int level = getSelectedLevel();
    // The levels are taken from the first row of the table; the other rows' levels are not looked
    // at.
    const std::vector<int64_t>& levels = m_config.front().betLevels;
    if (static_cast<size_t>(level) >= levels.size()) return;
    if (availableGold() < levels[static_cast<size_t>(level)]) {
        ScreenPort::get()->showMessageTip(text("mp_12"));
        return;
    }
    m_reel->rollWait();
    CPacket p(200);
    p.commandId = static_cast<int16_t>(CommandIds::kMiniPokerRoll);
    // The index of the level is sent, not the amount of the bet.
    p.buffer.putByte(level);
    SocketEV::getInstance()->send(&p);
}

void MP_GameView::onBetBtnSelected(Ref* sender) {
    // The same gates as in spin: the level can't change while a result is awaited or the reel
    // turns.
    if (m_coolDown >= 0 || m_reel->isRolling()) return;
    auto* tapped = dynamic_cast<MenuItemSprite*>(sender);
    if (!tapped) return;
    Node* mark = nullptr;
    for (MenuItemSprite* b : m_betButtons)
        if (Node* m = b->getChildByTag(kSelectTag)) mark = m;
    if (!mark) return;
    // Removing the mark drops its parent's reference, which may be the last one. The extra
    // reference keeps the sprite alive until the tapped button holds it.
    mark->retain();
    mark->removeFromParentAndCleanup(false);
    mark->setPosition(tapped->getContentSize().width / 2, tapped->getContentSize().height / 2);
    tapped->addChild(mark, 1, kSelectTag);
    mark->release();
    // Each level has its own jackpot, so the number shown must follow the new selection.
    if (m_hasJackpots) showJackpot(true);
}

void MP_GameView::onAutoRollBtnSelected(Ref*) {
    // Switching off removes the mark and cancels a spin still waiting out its delay. A spin
    // already under way finishes, and onRollComplete then finds no mark and schedules nothing.
    if (Node* on = m_autoBtn->getChildByTag(kAutoTag)) {
        on->removeFromParent();
        stopActionByTag(kAutoSpinTag);
        return;
    }
    Sprite* on = Sprite::create("game/minipoker/bg_selectquaytudong.png");
    on->setPosition(m_autoBtn->getContentSize().width / 2, m_autoBtn->getContentSize().height / 2);
    m_autoBtn->addChild(on, 1, kAutoTag);
    // If the cooldown or a turning reel refuses this spin, the mark stays, and onRollComplete
    // carries on from the spin under way.
    spin();
}

void MP_GameView::onRankBtn(Ref*) {
    if (Scene* scene = runningScene()) {
        // The tag keeps a second ranking from being opened over the first, and lets updateRank
        // find the open one.
        if (!scene->getChildByTag(kRankPopupTag)) {
            MP_RankView* popup = MP_RankView::create(m_rank);
            if (popup) scene->addChild(popup, kPopupZ, kRankPopupTag);
        }
    }
    // The popup opens at once with the last known ranking; the answer to this request refreshes it
    // through updateRank.
    sendEmpty(CommandIds::kMiniPokerRank);
}

void MP_GameView::onHelpBtp(Ref*) {
    Scene* scene = runningScene();
    if (!scene) return;
    // The popup gets a copy of the history, so results that arrive later don't change an open
    // list.
    if (MP_HistoryView* popup = MP_HistoryView::create(m_history)) scene->addChild(popup, kPopupZ);
}

void MP_GameView::onTutorialbtn(Ref*) {
    Scene* scene = runningScene();
    if (!scene || m_config.empty()) return;
    if (MP_Tutorial* popup = MP_Tutorial::create(m_config)) scene->addChild(popup, kPopupZ);
}

void MP_GameView::rollRecevive(int32_t spinNumber, int32_t bet, int type, int64_t won,
                               std::vector<int8_t> cards, std::string rowText) {
    // Must come before the cards are moved into the history row below, which leaves the vector
    // without its contents.
    m_reel->addRollList(cards, type, won);
    // Widened before the sign is turned, so that negating even the lowest 32-bit value can't
    // overflow.
    BonusNum* leaving = TLMNBonusNum::createTLMNBonusNum(-static_cast<int64_t>(bet));
    leaving->setPosition(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2);
    m_board->addChild(leaving, 20);
    // The bet floats up 120 units in one second, slowing towards the end, and then removes itself
    // from the board.
    leaving->runAction(
        Sequence::create(EaseOut::create(MoveBy::create(1, Vec2(0, 120)), 2), RemoveSelf::create()));
    st_MP_History row;
    row.spinNumber = spinNumber;
    row.cards = std::move(cards);
    row.bet = bet;
    row.won = won;
    row.text = std::move(rowText);
    // Newest first, the order updateHistory also relies on when it takes the front row as the
    // latest spin. A 51st row pushes the oldest out.
    m_history.insert(m_history.begin(), std::move(row));
    if (m_history.size() > kHistoryRows) m_history.resize(kHistoryRows);
    // Ends the wait early. The next update takes it below zero, and from then on the reel alone
    // holds back a new spin.
    m_coolDown = 0;
    m_spinNumber->setString("#" + std::to_string(spinNumber));
}

void MP_GameView::updateRollFailed(char code) {
    // Code 1 gives the same message as the gold check in spin; other codes share a second one.
    ScreenPort::get()->showMessageTip(text(code == 1 ? "mp_12" : "mp_14"));
    // Nothing is dealt: the reel comes to rest on the cards it showed before the spin.
    m_reel->showLastCard(m_reel->getLastCards());
    m_coolDown = 0;
}

void MP_GameView::showJackpot(bool animate) {
    const size_t level = static_cast<size_t>(getSelectedLevel());
    if (level >= m_jackpots.size()) return;
    // Animation is chosen for this one change and switched back on afterwards, so a jump doesn't
    // affect later updates.
    m_jackpot->setEnableAnimation(animate);
    m_jackpot->setNumber(m_jackpots[level]);
    m_jackpot->setEnableAnimation(true);
}

void MP_GameView::updateJackpot(std::vector<int64_t> jackpots) {
    const size_t level = static_cast<size_t>(getSelectedLevel());
    // The first update has no earlier value to compare with, so it goes straight to the counting
    // path.
    if (m_hasJackpots && level < m_jackpots.size() && level < jackpots.size()) {
        const int64_t before = m_jackpots[level];
        const int64_t now = jackpots[level];
        // Small rises and drops jump; only a real rise counts up.
        if (now < before || now - before <= 4) {
            // showJackpot reads m_jackpots, so the new values must be in place first. From 1000 to
            // 1003 the number is set without animation, and the call at the end only sets it
            // again; from 1000 to 1005 this step is skipped and the number counts up.
            m_jackpots = jackpots;
            showJackpot(false);
        }
    }
    m_jackpots = std::move(jackpots);
    m_hasJackpots = true;
    showJackpot(true);
}

void MP_GameView::updateConfig(std::vector<st_MP_Config> rows) {
    ScreenPort::get()->stopWaitingScreen();
    m_config = std::move(rows);
    if (m_config.empty()) return;
    const std::vector<int64_t>& levels = m_config.front().betLevels;
    // Stops at the shorter of the two lists; buttons without a received level keep their text.
    for (size_t i = 0; i < m_betButtons.size() && i < levels.size(); ++i)
        if (auto* label = dynamic_cast<Label*>(m_betButtons[i]->getChildByTag(kBetLabelTag)))
            label->setString(StringUtil::formatMoneyNumber(levels[i]));
}

void MP_GameView::updateRank(std::vector<st_MP_Rank> rows) {
    // The rows are shown in the reverse of the order received: the last one comes first.
    std::reverse(rows.begin(), rows.end());
    m_rank = std::move(rows);
    // With no ranking open, the rows are only kept for the next time onRankBtn opens one.
    if (Scene* scene = runningScene())
        if (auto* popup = dynamic_cast<MP_RankView*>(scene->getChildByTag(kRankPopupTag)))
            popup->setUpdate(m_rank);
}

void MP_GameView::updateHistory(std::vector<st_MP_History> rows) {
    m_history = std::move(rows);
    // Without a latest hand, the reel and the spin number stay as they are.
    if (m_history.empty() || m_history.front().cards.empty()) return;
    m_reel->showLastCard(m_history.front().cards);
    m_spinNumber->setString("#" + std::to_string(m_history.front().spinNumber));
}

void MP_GameView::onRollComplete() {
    // Auto-spin is checked again when the action fires only through its tag: switching off stops
    // the action.
    if (!isAutoRoll()) return;
    Action* next = Sequence::create(DelayTime::create(kAutoDelay), CallFunc::create([this] { spin(); }));
    next->setTag(kAutoSpinTag);
    runAction(next);
}
