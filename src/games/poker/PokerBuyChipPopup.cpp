/*
 * Shows a dialog that lets a player choose an amount on a slider and sends it in one of two
 * commands, depending on m_inTable. setBets must follow init, directly or through setBetIdx,
 * because it builds m_range and sets the slider and labels from it. The minus and plus buttons
 * move the slider through m_range by step(), and onValueChanged rewrites the amount label.
 * Confirming sends the amount and the auto flag and closes the dialog; cancelling or a touch that
 * ends outside the panel closes it without sending.
 */
#include "games/poker/PokerBuyChipPopup.h"

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/poker/CmdSendPokerGetMoneyFromWallet.h"
#include "games/poker/CmdSendPokerJoinRoom.h"
#include "games/poker/PokerController.h"
#include "games/poker/SocketListenerPoker.h"
#include "ui/SocketSend.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
const char* const kFont = "fonts/UTMNeoSansIntelBold.ttf";

Label* label(const std::string& text, float size, const Color3B& colour) {
    Label* l = Label::create(text, kFont, size);
    l->setColor(colour);
    return l;
}

std::string dotted(int64_t value) {
    return StringUtil::formatNumber(value, 3, false);
}

// Guards the narrowing to 32 bits: 2,147,483,647 passes unchanged, while 2,147,483,648 or -1
// becomes 0 instead of a wrapped number.
int32_t toWire(int64_t value) {
    // A value the field cannot hold goes as 0, which the server refuses.
    return value >= 0 && value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

}  // namespace

PokerBuyChipPopup* PokerBuyChipPopup::create(bool inTable) {
    return createRef<PokerBuyChipPopup>(inTable);
}

void PokerBuyChipPopup::openFromLobby(int betIdx, Node* lobbyScene) {
    if (!lobbyScene) return;
    PokerBuyChipPopup* popup = create(false);
    // With the anchor at (0, 0) and no longer ignored, the popup's lower left corner lies on the
    // scene's origin. The level is set before the popup is added, so a listed level already has
    // its amounts in place.
    popup->setIgnoreAnchorPointForPosition(false);
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(0, 0);
    popup->setBetIdx(betIdx);
    lobbyScene->addChild(popup, kLobbyZOrder);
}

bool PokerBuyChipPopup::init(bool inTable) {
    const Size win = Director::getInstance()->getWinSize();
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    m_inTable = inTable;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    m_background = Sprite::create("util/txbg.png");
    m_background->setPosition(win.width / 2, win.height / 2);
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    // Shrinks the panel on screens wider than 16:9: at 2340x1080 the aspect is 2.167 and the scale
    // 1.778 / 2.167 = 0.82. Its children shrink with it, as they are placed in the picture's own
    // coordinates.
    if (aspect > kWideAspect + 0.001f) m_background->setScale(kWideAspect / aspect);
    addChild(m_background);
    const Size bg = m_background->getContentSize();

    Sprite* title = Sprite::create("game/poker/pokertitlemuachip.png");
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(bg.width / 2, bg.height - 35);
    m_background->addChild(title);
    Sprite* line = Sprite::create("game/poker/line_poker.png");
    line->setAnchorPoint(Vec2(0.5f, 1));
    line->setPosition(bg.width / 2, bg.height - 80);
    m_background->addChild(line);
    const Size ln = line->getContentSize();
    m_amount = label("0", 45, Color3B(255, 255, 0));
    m_amount->setPosition(ln.width / 2, ln.height / 2);
    line->addChild(m_amount);
    m_min = label("0", 35, Color3B(255, 255, 255));
    m_min->setAnchorPoint(Vec2(0, 0.5f));
    m_min->setPosition(0, -20);
    line->addChild(m_min);
    m_max = label("0", 35, Color3B(255, 255, 255));
    m_max->setAnchorPoint(Vec2(1, 0.5f));
    m_max->setPosition(ln.width, -20);
    line->addChild(m_max);

    m_slider = Slider::create("game/poker/rec_buy.png", "game/poker/rec_buy.png", "game/poker/roll.png");
    m_slider->setTouchPriority(kTouchPriority - 1);
    m_slider->setPosition(bg.width / 2, bg.height / 2 + 10);
    m_slider->setValueChangedHandler(this, static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::onValueChanged));
    m_background->addChild(m_slider, 2);
    Sprite* arrow = Sprite::create("game/poker/arrow.png");
    arrow->setAnchorPoint(Vec2(0.5f, 0));
    const Size thumb = m_slider->getThumbSprite()->getContentSize();
    arrow->setPosition(thumb.width / 2, thumb.height);
    m_slider->getThumbSprite()->addChild(arrow);

    ConfigLoader* config = ConfigLoader::getInstance();
    Label* goldCaption = label(config->CFS("x_m30"), 25, Color3B(255, 255, 255));
    goldCaption->setAnchorPoint(Vec2(0, 0));
    goldCaption->setPosition(300, 194);
    m_background->addChild(goldCaption);
    m_gold = label("0", 25, Color3B(255, 255, 0));
    m_gold->setAnchorPoint(Vec2(0, 0));
    // Starts 10 after the caption's measured width, since the caption text comes from the
    // configuration: a 120-wide caption puts the number at 430.
    m_gold->setPosition(300 + goldCaption->getContentSize().width + 10, 194);
    m_background->addChild(m_gold);
    Label* autoCaption = label(config->CFS("x_m31"), 25, Color3B(255, 255, 255));
    autoCaption->setAnchorPoint(Vec2(0, 0));
    autoCaption->setPosition(300, 142);
    m_background->addChild(autoCaption);

    auto item = [this](const char* image, SEL_MenuHandler selector) {
        return MenuItemSprite::create(Sprite::create(image), Sprite::create(image), this, selector);
    };
    m_confirm =
        item("util/btn_dongy.png", static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::onConfirmBtnClicked));
    m_confirm->setAnchorPoint(Vec2(0, 0));
    m_confirm->setPosition(bg.width / 2 + 15, 37);
    MenuItemSprite* cancel =
        item("util/btn_Huy.png", static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::onClickBtnHuy));
    cancel->setAnchorPoint(Vec2(1, 0));
    cancel->setPosition(bg.width / 2 - 15, 40);
    const float half = m_slider->getContentSize().width / 2;
    MenuItemSprite* minus = item("game/poker/btn_minus_getgold.png",
                                 static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::onClickMinBtn));
    minus->setPosition(m_slider->getPositionX() - half - 65, m_slider->getPositionY());
    minus->setScale(1.2f);
    MenuItemSprite* plus = item("game/poker/btn_plus_getgold.png",
                                static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::onClickMaxBtn));
    plus->setPosition(m_slider->getPositionX() + half + 65, m_slider->getPositionY());
    plus->setScale(1.2f);
    m_autoBox = MenuItemSprite::create(Sprite::create("game/poker/checkBox.png"),
                                       Sprite::create("game/poker/check.png"), this,
                                       static_cast<SEL_MenuHandler>(&PokerBuyChipPopup::selectAutoBtn));
    m_autoBox->setAnchorPoint(Vec2(1, 0));
    m_autoBox->setPosition(295, 137);
    Menu* menu = Menu::create(m_confirm, cancel, minus, plus, m_autoBox);
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 2);
    m_background->addChild(menu, 3);
    // The look follows the flag, which starts on.
    showAutoLook();
    return true;
}

// Swaps in a new picture and records in m_autoLook which one is shown. Call it after each change
// to m_auto, as setAutoSelect and selectAutoBtn do, or the box and the flag that is sent drift
// apart.
void PokerBuyChipPopup::showAutoLook() {
    m_autoLook = m_auto;
    m_autoBox->setNormalImage(Sprite::create(m_auto ? "game/poker/check.png" : "game/poker/checkBox.png"));
}

// The left label shows the minimum as given, while the right one shows m_range.top, which takes
// the gold into account and so can differ from maximum. The slider gets its limits first and the
// start value last, so that value is set against the new range.
void PokerBuyChipPopup::setBets(int64_t minimum, int64_t maximum, int64_t gold) {
    m_range = PokerBetRange::buyIn(minimum, maximum, gold);
    m_slider->setMinimumValue(static_cast<double>(m_range.bottom));
    m_slider->setMaximumValue(static_cast<double>(m_range.top));
    m_slider->setMinimumAllowedValue(static_cast<double>(m_range.bottom));
    m_slider->setMaximumAllowedValue(static_cast<double>(m_range.top));
    m_min->setString(dotted(minimum));
    m_max->setString(dotted(m_range.top));
    m_gold->setString(dotted(gold));
    m_slider->setValue(static_cast<double>(m_range.start));
}

void PokerBuyChipPopup::setBetIdx(int index) {
    // An index must exist in both lists, as they are read side by side: with 5 minimums and 4
    // maximums, index 4 is refused.
    const bool listed = index >= 0 && static_cast<size_t>(index) < BetConfigVO::minbuy.size() &&
                        static_cast<size_t>(index) < BetConfigVO::maxbuy.size();
    if (!listed) {
        ScreenPort::get()->showMessageDialog(kConfigMissing);
        return;
    }
    const auto i = static_cast<size_t>(index);
    setBets(BetConfigVO::minbuy[i], BetConfigVO::maxbuy[i], UserVO::getGold());
    // Stored only once the level is accepted, so after a refusal step() and the join command keep
    // the previous level.
    m_betIdx = index;
}

void PokerBuyChipPopup::setAutoSelect(bool on) {
    m_auto = on;
    showAutoLook();
}

int64_t PokerBuyChipPopup::getValue() const {
    return static_cast<int64_t>(m_slider->getValue());
}

// Looks for the step in order: the configured bet at m_betIdx or, at the table without a level, at
// the index found from the table bet; failing that, the table bet itself; failing that, 0. With
// configured bets of 100, 200 and 500, level 2 steps by 500.
int64_t PokerBuyChipPopup::step() const {
    int index = m_betIdx;
    // At the table the step is the table's bet level.
    if (m_inTable && index < 0)
        if (PokerController* c = SocketListenerPoker::controller())
            index = PokerController::getRomBetIdx(c->getTableBet());
    if (index >= 0 && static_cast<size_t>(index) < BetConfigVO::bet.size())
        return BetConfigVO::bet[static_cast<size_t>(index)];
    if (m_inTable)
        if (PokerController* c = SocketListenerPoker::controller()) return c->getTableBet();
    return 0;
}

void PokerBuyChipPopup::onValueChanged(Ref* sender) {
    (void)sender;
    m_amount->setString(dotted(getValue()));
}

// Despite the name, this moves one step down and not to the minimum; onClickMaxBtn does the same
// upwards.
void PokerBuyChipPopup::onClickMinBtn(Ref* sender) {
    (void)sender;
    m_slider->setValue(static_cast<double>(m_range.minus(getValue(), step())));
}

void PokerBuyChipPopup::onClickMaxBtn(Ref* sender) {
    (void)sender;
    m_slider->setValue(static_cast<double>(m_range.plus(getValue(), step())));
}

void PokerBuyChipPopup::selectAutoBtn(Ref* sender) {
    (void)sender;
    m_auto = !m_auto;
    showAutoLook();
}

// At the table the amount goes with the chair; from the lobby it goes with the level, and a level
// not yet set is sent as 0. Both branches fill the fields, then call putData, then send, an order
// to keep. Only joining opens the waiting screen. The popup removes itself last, since that may
// release it.
void PokerBuyChipPopup::onConfirmBtnClicked(Ref* sender) {
    (void)sender;
    const int32_t amount = toWire(getValue());
    if (m_inTable) {
        CmdSendPokerGetMoneyFromWallet buy;
        buy.amount = amount;
        buy.autoTopUp = m_auto;
        buy.chair = m_chair;
        buy.putData();
        SocketSend::send(buy);
    } else {
        CmdSendPokerJoinRoom join;
        join.betIndex = m_betIdx < 0 ? 0 : m_betIdx;
        join.buyIn = amount;
        join.autoTopUp = m_auto;
        join.putData();
        SocketSend::send(join);
        ScreenPort::get()->startWaitingScreen(ScreenPort::kNoTimeOut);
    }
    removeFromParent();
}

void PokerBuyChipPopup::onClickBtnHuy(Ref* sender) {
    (void)sender;
    removeFromParent();
}

bool PokerBuyChipPopup::onTouchBegan(Touch* touch) {
    (void)touch;
    // Claims each touch while the popup is visible, which is what lets onTouchEnded follow; a
    // hidden popup claims none.
    return isVisible();
}

void PokerBuyChipPopup::onTouchEnded(Touch* touch) {
    // Converts into the panel's own coordinates, so the test also holds when the panel is scaled
    // down. The edges count as inside, and a touch outside is ignored while an action runs on the
    // popup.
    const Vec2 p = m_background->convertTouchToNodeSpace(touch);
    const Size s = m_background->getContentSize();
    const bool inside = p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
    if (!inside && getNumberOfRunningActions() == 0) removeFromParent();
}
