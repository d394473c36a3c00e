/*
 * Runs the Tai Xiu betting window through the phases of a game. init builds the board with its two
 * sides, dice, clock and menu, and puts up a loading wheel that updateView takes down. After that
 * updateView and setTurn drive the view: phase 1 restarts the clock, while phase 2 leads to
 * showResult, either directly or through canKeo, which first evens the two totals. Decisions rest
 * partly on the arguments and partly on the shared TaiXiuVO::turnType and TaiXiuVO::gameResult, so
 * the order in which that state and this window are updated matters.
 */
#include "minigames/taixiu/TX_GameView.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/network/ApiEmail.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/table/CountDownEffectTX.h"
#include "lobby/RankIngame.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_Chat.h"
#include "minigames/taixiu/TX_Dices.h"
#include "minigames/taixiu/TX_EditBox.h"
#include "minigames/taixiu/TX_HelpPopup.h"
#include "minigames/taixiu/TX_HistoryPopup.h"
#include "minigames/taixiu/TX_Roads.h"
#include "minigames/taixiu/TX_Thongke2.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonTip.h"
#include "ui/NumberLabelUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

// Static, so the value outlasts a single window: updateView sets it in phase 1 and onExit has to
// clear it, or readers would go on seeing an open window.
bool TX_GameView::m_isShow = false;

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
// Each side word runs its blink under this tag, so the blink can be stopped without touching other
// actions on the word.
constexpr int kBlinkTag = 9001;
constexpr int kTipZ = 10004;
constexpr int kStatisticsTag = 5151;
// Among this window's children the history popup goes in at 50, statistics at 60, rules at 1000
// and the ranking above them.
constexpr int kPopupZ = 1000;
constexpr int kRankZ = 999999;

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

// Pressed: the same picture greyed.
MenuItemSprite* button(const char* picture, Ref* target, SEL_MenuHandler selector) {
    return ButtonUtil::createButtonWithImage(picture, Color3B(166, 166, 166), target, selector);
}

NumberLabelUtil* counter(Node* parent, const Vec2& at, const Vec2& anchor) {
    NumberLabelUtil* n = NumberLabelUtil::create(24);
    n->setColor(Color3B(255, 255, 255));
    n->setAnimationTime(0.75f);
    n->setMoneyFormat(false);
    n->setAnchorPoint(anchor);
    n->setPosition(at);
    parent->addChild(n, 3);
    return n;
}

// Animation is switched off for this one value and on again straight after, so a reset jumps to
// its number while later setNumber calls still animate.
void setAtOnce(NumberLabelUtil* n, int64_t value) {
    n->setEnableAnimation(false);
    n->setNumber(value);
    n->setEnableAnimation(true);
}

}  // namespace

TX_GameView* TX_GameView::create() {
    return createRef<TX_GameView>();
}

TX_GameView::TX_GameView() : BaseMiniGameView("TaiXiu") {}

TX_GameView::~TX_GameView() {
    // Pairs with the retain in init; the null check covers a window whose init stopped before the
    // clock was made.
    if (m_countDown) m_countDown->release();
}

bool TX_GameView::init() {
    if (!initWithColor(Color4B(0, 0, 0, 150))) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size visible = Director::getInstance()->getVisibleSize();

    m_board = Sprite::create("game/taixiu/bg_banchoi.png");
    m_board->setPosition(visible.width / 2, visible.height / 2 + 130);
    Size bs = m_board->getContentSize();
    // The narrowing comes before anything is placed, because the positions below are taken from
    // bs. A board 1000 wide becomes 980, which puts the Xiu plate at 980 - 280 = 700.
    bs.width -= 20;
    m_board->setContentSize(bs);
    addChild(m_board);

    m_gameNumber = Label::create("", kFont, 25);
    m_gameNumber->setPosition(bs.width / 2, bs.height - 35);
    m_board->addChild(m_gameNumber, 3);

    // Builds one side and stores its widgets in that side's members. It has to run for both sides,
    // as methods such as resetNumbers and stopWordBlink use the members of both without a null
    // check. Tai is measured from the left edge, Xiu from the right.
    auto side = [&](bool tai) {
        const float plateX = tai ? 305 : bs.width - 280;
        Sprite* plate = Sprite::create("game/taixiu/bg_nguoichoi.png");
        plate->setPosition(plateX, 250);
        m_board->addChild(plate, 2);
        Label* count = Label::create("0", kFont, 22);
        count->setAnchorPoint(Vec2(0.5f, 1));
        count->setPosition(plate->getContentSize().width / 2 + 10, 33.5f);
        plate->addChild(count);
        Sprite* gold = Sprite::create("game/taixiu/gold.png");
        gold->setPosition(tai ? 295 : bs.width - 270, 200);
        m_board->addChild(gold, 2);
        Sprite* word = Sprite::create(tai ? "game/taixiu/txt_Tai.png" : "game/taixiu/txt_Xiu.png");
        word->setAnchorPoint(Vec2(tai ? 0 : 1, 0.5f));
        word->setPosition(tai ? plateX - 180 : plateX + 185, 250);
        m_board->addChild(word, 2);
        TX_EditBox* box = TX_EditBox::create(this, tai ? TX_EditBox::kTai : TX_EditBox::kXiu);
        box->setPlaceholder(text(tai ? "t_m58" : "t_m59"));
        box->setPosition(tai ? 190 : bs.width - 190, 90);
        // The layer's own onTouchBegan claims each touch it is offered, so the boxes, like the
        // menu below, take a number one lower to come before it.
        box->setTouchPriority(kTouchPriority - 1);
        m_board->addChild(box, 4);
        const Size boxSize = box->getContentSize();
        NumberLabelUtil* total =
            counter(box, Vec2(boxSize.width / 2 + 10, boxSize.height + 90), Vec2(0.5f, 0.5f));
        NumberLabelUtil* own = counter(box, Vec2(140, boxSize.height - 25), Vec2(0.5f, 0));
        (tai ? m_taiCount : m_xiuCount) = count;
        (tai ? m_taiWord : m_xiuWord) = word;
        (tai ? m_taiBox : m_xiuBox) = box;
        (tai ? m_taiTotal : m_xiuTotal) = total;
        (tai ? m_taiOwn : m_xiuOwn) = own;
    };
    side(true);
    side(false);

    m_diceHolder = Sprite::create();
    m_diceHolder->setPosition(bs.width / 2, bs.height / 2);
    m_board->addChild(m_diceHolder, 5);
    m_dices = TX_Dices::create();
    // For an animated result the winner's blink, the new history strip and the win tip are left to
    // this callback instead of being done in showResult.
    m_dices->setCallBack(this, static_cast<SEL_CallFunc>(&TX_GameView::callActUpdateGold));
    m_dices->setVisible(false);
    m_diceHolder->addChild(m_dices);
    m_balanceTitle = Sprite::create("game/taixiu/cd4.png");
    m_balanceTitle->setPosition(5, 20);
    m_balanceTitle->setVisible(false);
    m_diceHolder->addChild(m_balanceTitle, 6);
    m_countDown = CountDownEffectTX::create();
    // The clock is not added to a parent here; start is handed the dice holder later. This
    // reference keeps it alive in the meantime and until the destructor.
    m_countDown->retain();
    m_countDown->setAnchorPoint(Vec2(0, 0));
    m_countDown->setPosition(12, 3);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(kTouchPriority - 1);
    m_board->addChild(m_menu, 10);
    m_closeBtn = button("game/taixiu/btn_close.png", this,
                        static_cast<SEL_MenuHandler>(&TX_GameView::onCloseBtnClicked));
    m_closeBtn->setPosition(900, bs.height - 20);
    m_historyBtn = button("game/taixiu/btn-thongTin.png", this,
                          static_cast<SEL_MenuHandler>(&TX_GameView::onHistoryBtn));
    m_historyBtn->setPosition(300, bs.height - 10);
    m_statsBtn = button("game/taixiu/icon_thongKe.png", this,
                        static_cast<SEL_MenuHandler>(&TX_GameView::onStatisticsBtn));
    m_statsBtn->setPosition(bs.width - 85, 20);
    m_rulesBtn =
        button("game/taixiu/btn-huongDan.png", this, static_cast<SEL_MenuHandler>(&TX_GameView::onRulesBtn));
    m_rulesBtn->setPosition(220, bs.height - 10);
    m_rankBtn =
        button("game/taixiu/icon_top.png", this, static_cast<SEL_MenuHandler>(&TX_GameView::onRankBtn));
    m_rankBtn->setPosition(140, bs.height - 10);
    for (MenuItemSprite* b : {m_closeBtn, m_historyBtn, m_statsBtn, m_rulesBtn, m_rankBtn})
        m_menu->addChild(b);

    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    // The chat and its arrow are built when this flag is true. Otherwise m_chat stays null, which
    // is why the chat methods test it first.
    if (config.off_chattx) {
        m_chatArrow = button("game/taixiu/arrowChat2.png", this,
                             static_cast<SEL_MenuHandler>(&TX_GameView::showbgChat));
        m_chatArrow->setAnchorPoint(Vec2(0, 0));
        m_chatArrow->setPosition(70, -20);
        m_menu->addChild(m_chatArrow);
        m_chat = TX_Chat::create();
        m_chat->setAnchorPoint(Vec2(1, 0));
        m_chat->setPosition(-80, -40);
        m_board->addChild(m_chat, 8);
        m_chat->start();
        // showbgChat is a toggle; m_isChatShown is still false at this point, so the call opens
        // the chat.
        if (config.auto_chattx)
            showbgChat(nullptr);
        else
            HidebgChat();
    }

    // This state is shared and may still hold an earlier game, which setTurn, setTime and
    // showResult would act on. The wheel covers the wait for fresh data.
    TaiXiuVO::gameInfo.clear();
    TaiXiuVO::gameResult.dice.clear();
    TaiXiuVO::reset();
    onShowLoad(true);

    // Screens wider than 16:9 get a smaller board. At 1560 x 720 r is 1.778 / 2.167 = 0.82, so the
    // board shrinks to 82% and moves down by about 65 - 20 = 45. At 16:9 or narrower r is at least
    // 1 and nothing changes.
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    if (r < 1) {
        m_board->setScale(r);
        m_board->setPositionY(m_board->getPositionY() - (1 - r) * 720 / 2 + 20);
    }
    return true;
}

void TX_GameView::onRulesBtn(Ref*) {
    if (TX_HelpPopup* rules = TX_HelpPopup::create("taixiu_thele.png", 1)) {
        rules->setTouchPriority(kTouchPriority - 1000);
        addChild(rules, kPopupZ);
    }
}

void TX_GameView::onRankBtn(Ref*) {
    if (RankIngame* rank = RankIngame::create()) {
        rank->setPosition(0, 0);
        addChild(rank, kRankZ);
    }
}

bool TX_GameView::onTouchBegan(Touch*) {
    return true;
}

void TX_GameView::onShowLoad(bool show) {
    if (!show) {
        if (Node* n = m_board->getChildByTag(kLoadingTag)) n->removeFromParent();
        if (Node* n = m_board->getChildByTag(kLoadingIconTag)) n->removeFromParent();
        return;
    }
    // A second request while the wheel is up adds nothing, so one removal per tag is enough to
    // clear it.
    if (m_board->getChildByTag(kLoadingTag)) return;
    const Size bs = m_board->getContentSize();
    Sprite* wheel = Sprite::create("util/loadingWait.png");
    wheel->setPosition(bs.width / 2 + 15, bs.height / 2);
    wheel->setTag(kLoadingTag);
    wheel->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    m_board->addChild(wheel, 20);
    Sprite* icon = Sprite::create("util/icon.png");
    icon->setPosition(wheel->getPosition());
    icon->setTag(kLoadingIconTag);
    m_board->addChild(icon, 21);
}

// A blink stopped halfway can leave its word hidden, so both words are made visible again after
// the stop.
void TX_GameView::stopWordBlink() {
    for (Sprite* w : {m_taiWord, m_xiuWord}) {
        w->stopActionByTag(kBlinkTag);
        w->setVisible(true);
    }
}

void TX_GameView::resetNumbers() {
    m_taiBox->updateValue(0);
    m_xiuBox->updateValue(0);
    m_taiCount->setString("0");
    m_xiuCount->setString("0");
    for (NumberLabelUtil* n : {m_taiTotal, m_xiuTotal, m_taiOwn, m_xiuOwn}) setAtOnce(n, 0);
}

// Restarts the clock for a betting phase. While the stored phase is 2 the call is ignored, so a
// late time cannot cover the result being shown.
void TX_GameView::setTime(int seconds) {
    if (TaiXiuVO::turnType == 2) return;
    stopWordBlink();
    // The number changes only when the server tells the seconds again.
    m_countDown->start(seconds, m_diceHolder, true);
    // Dice and clock share m_diceHolder, so the last roll is hidden while the clock runs.
    m_dices->setVisible(false);
}

// Switches prompts and clock to the given phase. noReset keeps the totals and own bets; updateView
// passes true because it has just written them.
void TX_GameView::setTurn(int turnType, int seconds, bool noReset) {
    // This tests the stored phase, not the argument: while phase 3 is stored, the finished game's
    // dice and figures are cleared before the new phase is set up.
    if (TaiXiuVO::turnType == 3) {
        m_dices->setVisible(false);
        resetNumbers();
    }
    if (turnType == 1) {
        // Ends the freeze set by canKeo, so that the next updateView may write totals and bettor
        // counts again.
        m_isCanKeo = false;
        m_taiBox->setPlaceholder(text("t_m58"));
        m_xiuBox->setPlaceholder(text("t_m59"));
        setTime(seconds);
        ScreenPort::get()->updateTaiXiuOverView(1, seconds, -1);
    } else {
        m_taiBox->setPlaceholder(text("t_m60"));
        m_xiuBox->setPlaceholder(text("t_m60"));
    }
    if (!noReset && turnType == 1)
        for (NumberLabelUtil* n : {m_taiTotal, m_xiuTotal, m_taiOwn, m_xiuOwn}) setAtOnce(n, 0);
}

// Applies a whole state: figures first, then the phase's own work, then setTurn for the prompts
// and the clock. Each figure list is used when it holds exactly two entries, Tai at 0 and Xiu at
// 1; with another size the old figures stay.
void TX_GameView::updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced, int gameNumber,
                             int turnType) {
    onShowLoad(false);
    ENG_LOGI("TX_updateView found");
    m_info = info;
    // After canKeo the labels show the evened totals. A further state in the same game would bring
    // back the uneven ones, so these labels are left alone until setTurn receives phase 1.
    if (!m_isCanKeo) {
        m_gameNumber->setString("#" + std::to_string(gameNumber));
        if (info.bettorCounts.size() == 2) {
            m_taiCount->setString(StringUtil::formatMoneyNumber(info.bettorCounts[0]));
            m_xiuCount->setString(StringUtil::formatMoneyNumber(info.bettorCounts[1]));
        }
        if (info.sideTotals.size() == 2) {
            m_taiTotal->setNumber(info.sideTotals[0]);
            m_xiuTotal->setNumber(info.sideTotals[1]);
        }
    }
    // Once balanced, the own bets are canKeo's business, since it takes the refund off; writing
    // ownBets here would undo that.
    if (info.ownBets.size() == 2 && !balanced) {
        m_taiBox->updateValue(0);
        m_xiuBox->updateValue(0);
        m_taiOwn->setNumber(info.ownBets[0]);
        m_xiuOwn->setNumber(info.ownBets[1]);
    }
    if (turnType == 1) {
        setHistories(info.results);
        m_isShow = true;
        stopWordBlink();
        setTime(info.seconds);
        ScreenPort::get()->updateTaiXiuOverView(1, info.seconds, -1);
    }
    // canKeo sets m_isCanKeo, so repeated balanced states start the balancing and its delayed
    // result once. An unbalanced phase 2 shows its dice immediately, without the roll.
    if (balanced) {
        if (!m_isCanKeo && turnType == 2 && info.sideTotals.size() == 2)
            canKeo(info.sideTotals[0], info.sideTotals[1]);
    } else if (turnType == 2) {
        showResult(dice, false);
    }
    setTurn(turnType, info.seconds, true);
}

// A node's position is in its parent's coordinates, so the parent does the conversion; a node
// without a parent gives its position back unchanged.
Vec2 TX_GameView::worldOf(Node* node) const {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Evens both sides down to the smaller total, then reveals the result. gameResult is read now for
// the refund and again two seconds later for the dice, so it should be filled before the call.
void TX_GameView::canKeo(int64_t taiTotal, int64_t xiuTotal) {
    m_isCanKeo = true;
    m_countDown->stop();
    m_balanceTitle->stopAllActions();
    m_balanceTitle->setOpacity(0);
    m_balanceTitle->runAction(Sequence::create(Show::create(), FadeIn::create(0.5f), DelayTime::create(1.5f),
                                               FadeOut::create(0.25f), Hide::create()));
    // With 500 on Tai and 300 on Xiu, a tip of -200 appears at the Tai total and both totals go to
    // 300. Equal totals give no tip.
    const int64_t m = std::min(taiTotal, xiuTotal);
    if (taiTotal != xiuTotal) {
        // The whole 64-bit gap; unsigned, so totals of any sign cannot overflow it.
        const uint64_t gap = static_cast<uint64_t>(std::max(taiTotal, xiuTotal)) - static_cast<uint64_t>(m);
        constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
        // The gap can exceed the signed range: the largest int64_t against -1 gives 2^63, which is
        // cut to kMost. The negation in the tip then always fits.
        const int64_t shown = gap > static_cast<uint64_t>(kMost) ? kMost : static_cast<int64_t>(gap);
        NumberLabelUtil* bigger = taiTotal > xiuTotal ? m_taiTotal : m_xiuTotal;
        CommonTip::showMoneyTip(-shown, worldOf(bigger), 0.25f, kTipZ);
    }
    m_xiuTotal->setNumber(m);
    m_taiTotal->setNumber(m);
    const st_TX_ResultDetail& r = TaiXiuVO::gameResult;
    // Side 0 is Tai and 1 is Xiu; another value means there is no label to correct. A bet of 100
    // with a refund of 30 leaves 70 showing.
    if (r.refund > 0 && (r.side == 0 || r.side == 1))
        (r.side == 0 ? m_taiOwn : m_xiuOwn)->setNumber(r.bet - r.refund);
    runAction(
        Sequence::create(DelayTime::create(2),
                         CallFunc::create(this, static_cast<SEL_CallFunc>(&TX_GameView::callActShowResult))));
}

void TX_GameView::callActShowResult() {
    showResult(TaiXiuVO::gameResult.dice, true);
}

void TX_GameView::setTextButtonsEnabled(bool on) {
    for (MenuItemSprite* b : {m_rulesBtn, m_historyBtn}) {
        b->setVisible(on);
        b->setEnabled(on);
    }
}

// Ends betting on screen and hands the dice to m_dices. The winning word is chosen from
// TaiXiuVO::gameResult.dice, not from the dice argument.
void TX_GameView::showResult(std::vector<int8_t> dice, bool animate) {
    m_taiBox->setPlaceholder(text("t_m60"));
    m_xiuBox->setPlaceholder(text("t_m60"));
    m_countDown->stop();
    setTextButtonsEnabled(true);
    m_taiBox->hide();
    m_xiuBox->hide();
    m_dices->setVisible(true);
    m_dices->showResult(dice, animate);
    // Without animation the winner gets a single run of 15 blinks over 5 seconds, and none if no
    // result is stored. Stopping the tagged blink first keeps two from running on one word.
    if (!animate && !TaiXiuVO::gameResult.dice.empty()) {
        Sprite* winner = TaiXiuVO::isTai(TaiXiuVO::gameResult.dice) ? m_taiWord : m_xiuWord;
        winner->stopActionByTag(kBlinkTag);
        Action* blink = Blink::create(5, 15);
        blink->setTag(kBlinkTag);
        winner->runAction(blink);
    }
    if (m_isThongKeShown)
        if (TX_Thongke2* stats = getStatistics()) stats->reload();
}

// The second half of an animated result. The winner blinks until stopWordBlink, and the strip is
// redrawn only now: updateView leaves it alone outside phase 1, so it does not give the result
// away before the dice.
void TX_GameView::callActUpdateGold() {
    Sprite* winner = TaiXiuVO::isTai(TaiXiuVO::gameResult.dice) ? m_taiWord : m_xiuWord;
    winner->stopActionByTag(kBlinkTag);
    Action* blink = RepeatForever::create(Blink::create(5, 15));
    blink->setTag(kBlinkTag);
    winner->runAction(blink);
    setHistories(m_info.results);
    const st_TX_ResultDetail& r = TaiXiuVO::gameResult;
    if (r.side == 0 || r.side == 1)
        CommonTip::showMoneyTip(r.win, worldOf(r.side == 0 ? m_taiOwn : m_xiuOwn), 0.25f, kTipZ);
}

// Rebuilds the strip from nothing on each call, finding the old one by its tag, so calling it
// twice with the same list leaves one strip.
void TX_GameView::setHistories(const std::vector<int8_t>& results) {
    // The list runs oldest first: the strip shows its newest 20.
    const std::vector<int8_t> shown = TX_Roads::stripResults(results);
    if (Node* old = m_board->getChildByTag(kStripTag)) old->removeFromParent();
    Scale9Sprite* strip = Scale9Sprite::createWithSpriteFrameName("game/taixiu/bg_cuocra.png");
    strip->setAnchorPoint(Vec2(0.5f, 0));
    strip->setPosition(m_board->getContentSize().width / 2 + 15, 0);
    strip->setTag(kStripTag);
    m_board->addChild(strip, 3);
    const float h = strip->getContentSize().height;
    for (size_t i = 0; i < shown.size(); ++i) {
        Sprite* bead = Sprite::create("game/taixiu/r" + std::to_string(shown[i] == 0 ? 0 : 1) + ".png");
        const float w = bead->getContentSize().width;
        bead->setScale(0.7f);
        // Spacing uses the unscaled width: beads 40 wide stand 35 apart, at 45, 80, 115 and so on.
        bead->setPosition(45 + static_cast<float>(i) * (w - 5), h / 2);
        strip->addChild(bead);
        // The bounce and the mark go to the bead in the last place of a full strip; a shorter list
        // has neither. The mark is the bead's child, so it moves along and stripSprites does not
        // return it.
        if (i + 1 == static_cast<size_t>(TX_Roads::kStripLength)) {
            bead->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.5f, Vec2(0, -10)))));
            Sprite* mark = Sprite::create("game/taixiu/soiCau.png");
            mark->setPosition(bead->getContentSize().width / 2, bead->getContentSize().height / 2);
            bead->addChild(mark);
        }
    }
}

std::vector<Sprite*> TX_GameView::stripSprites() const {
    std::vector<Sprite*> out;
    Node* strip = m_board->getChildByTag(kStripTag);
    if (!strip) return out;
    for (Node* child : strip->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child)) out.push_back(s);
    return out;
}

void TX_GameView::reloadHistory() {
    if (m_historyPopup) m_historyPopup->setData(TaiXiuVO::history);
}

void TX_GameView::onPublicMessageInGameTX(std::vector<st_taixiuchatitem> lines) {
    if (!m_chat) return;
    for (const st_taixiuchatitem& l : lines) m_chat->onPublicMessage(l.name, l.text, l.userId);
}

// Hides the other side's box, so that an amount is entered for one side at a time.
void TX_GameView::editBoxEditingDidBegin(TX_EditBox* box) {
    (box == m_taiBox ? m_xiuBox : m_taiBox)->hide();
}

void TX_GameView::editBoxEditingDidEnd(TX_EditBox* box) {
    setTextButtonsEnabled(true);
    // An amount of 0 counts as no bet and sends nothing. The side code is 1 for the Xiu box and 0
    // for the Tai box.
    if (box->getAmount() != 0)
        MiniGameController::getInstance()->TX_sendBet(box->getAmount(), box == m_xiuBox ? 1 : 0);
}

void TX_GameView::onHistoryBtn(Ref*) {
    // Built on the first press and kept as a child; later presses just make it visible again.
    if (!m_historyPopup) {
        m_historyPopup = TX_HistoryPopup::create();
        m_historyPopup->setTouchPriority(kTouchPriority - 10);
        addChild(m_historyPopup, 50);
    }
    m_historyPopup->setVisible(true);
}

void TX_GameView::onStatisticsBtn(Ref*) {
    TX_Thongke2* stats = TX_Thongke2::create(this);
    stats->setTouchPriority(kTouchPriority - 10000);
    // The popup is found again through this tag rather than a stored pointer, so getStatistics
    // gives null once it has left the window.
    stats->setTag(kStatisticsTag);
    addChild(stats, 60);
    m_isThongKeShown = true;
}

TX_Thongke2* TX_GameView::getStatistics() const {
    return dynamic_cast<TX_Thongke2*>(getChildByTag(kStatisticsTag));
}

// Opens or closes the chat. The history is requested on each opening because HidebgChat empties
// the lines.
void TX_GameView::showbgChat(Ref*) {
    if (!m_chat) return;
    if (m_isChatShown) {
        HidebgChat();
        return;
    }
    MiniGameController::getInstance()->sendChatHistory();
    // The chat hangs off the board's left side, so the board moves 160 to the right to make room.
    // Only x changes, which keeps the height init worked out.
    m_board->setPositionX(Director::getInstance()->getVisibleSize().width / 2 + 160);
    m_chat->setVisible(true);
    m_isChatShown = true;
}

void TX_GameView::HidebgChat() {
    if (!m_chat) return;
    m_board->setPositionX(Director::getInstance()->getVisibleSize().width / 2);
    m_chat->setVisible(false);
    m_chat->clearChat();
    m_isChatShown = false;
}

void TX_GameView::onExit() {
    BaseMiniGameView::onExit();
    // Bets may have brought mail (payouts, notices): the list is asked for again.
    ApiEmail::create()->getEmailNotify();
    m_isShow = false;
}
