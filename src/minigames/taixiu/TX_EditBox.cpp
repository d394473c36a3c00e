/*
 * Runs the bet box of one side, from the tap that opens it to the confirm or cancel that closes
 * it. show tells the delegate, places the keyboard and starts with the chips; the two switch
 * buttons change the keyboard's mode. Amounts come in through updateValue, which keeps m_amount
 * and the labels in step. Confirm and cancel both end in editBoxEditingDidEnd followed by hide,
 * and the delegate reads the result with getAmount.
 */
#include "minigames/taixiu/TX_EditBox.h"

#include <algorithm>

#include "com/security/model/TaiXiuVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "minigames/taixiu/TX_EditBoxDelegate.h"
#include "minigames/taixiu/TX_KeyBoard.h"
#include "ui/ButtonUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

// Pressed: the same picture greyed.
MenuItemSprite* button(const char* picture, Ref* target, SEL_MenuHandler selector) {
    return ButtonUtil::createButtonWithImage(picture, Color3B(166, 166, 166), target, selector);
}

// Between the block's bottom edge and the screen's.
constexpr float kBottomMargin = 4;

float heightOf(const Node* n) {
    return n->getContentSize().height * n->getScaleY();
}

}  // namespace

TX_EditBox* TX_EditBox::create(TX_EditBoxDelegate* delegate, int side) {
    return createRef<TX_EditBox>(delegate, side);
}

bool TX_EditBox::init(TX_EditBoxDelegate* delegate, int side) {
    if (!Node::init()) return false;
    // Kept as a plain pointer, so the delegate must stay alive as long as the box can be tapped.
    m_delegate = delegate;
    m_side = side;
    m_background = Sprite::create("game/taixiu/bg_titleban.png");
    m_background->setContentSize(Size(260, 30));
    m_background->setPosition(145, 70);
    addChild(m_background);
    setContentSize(m_background->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_amountArea = Sprite::create("game/taixiu/bg_btn.png");
    m_amountArea->setAnchorPoint(Vec2(0, 0));
    m_amountArea->setPosition(20, 40);
    addChild(m_amountArea);
    const Vec2 centre = m_background->getPosition();
    m_amountLabel = Label::create("", kFont, 25);
    m_amountLabel->setPosition(centre.x - 10, centre.y + 18);
    addChild(m_amountLabel, 2);
    m_placeholder = Label::create("0", kFont, 25);
    m_placeholder->setPosition(centre.x - 5, centre.y + 18);
    addChild(m_placeholder, 2);

    // The keyboard and its buttons fall on one spot at the bottom centre of the screen for
    // both boxes: they are placed from the box's own position once it is on the board.
    m_keyboard = TX_KeyBoard::create(this);
    m_keyboard->setAnchorPoint(Vec2(0, 0));
    addChild(m_keyboard, 5);
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, 6);
    // An unseen button at zero opacity; its size of 206 by 62 is the area where a tap opens the
    // box.
    m_open = button("game/taixiu/bg_titleban.png", this, static_cast<SEL_MenuHandler>(&TX_EditBox::show));
    m_open->setContentSize(Size(206, 62));
    m_open->setOpacity(0);
    m_open->setAnchorPoint(Vec2(0, 0));
    m_open->setPosition(15, 55);
    m_menu->addChild(m_open);
    m_ok =
        button("game/taixiu/bt_dongy.png", this, static_cast<SEL_MenuHandler>(&TX_EditBox::onOkBtnClicked));
    m_ok->setAnchorPoint(Vec2(0, 0.5f));
    m_cancel =
        button("game/taixiu/bt_huy.png", this, static_cast<SEL_MenuHandler>(&TX_EditBox::onCancelBtnClicked));
    m_cancel->setAnchorPoint(Vec2(1, 0.5f));
    m_chipsBtn = button("game/taixiu/btn_chonCuoc.png", this,
                        static_cast<SEL_MenuHandler>(&TX_EditBox::onQuickChoiceBtnClicked));
    m_numberBtn = button("game/taixiu/bt_sokhac.png", this,
                         static_cast<SEL_MenuHandler>(&TX_EditBox::onNumberBtnClicked));
    for (MenuItemSprite* b : {m_ok, m_cancel, m_chipsBtn, m_numberBtn}) m_menu->addChild(b);
    hide();
    return true;
}

void TX_EditBox::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
    m_keyboard->setTouchPriority(priority);
}

bool TX_EditBox::isOpen() const {
    // The keyboard's visibility is the open state itself; there is no separate flag to keep in
    // step.
    return m_keyboard->isVisible();
}

void TX_EditBox::showButton(MenuItemSprite* b, bool on) {
    b->setVisible(on);
    b->setEnabled(on);
}

void TX_EditBox::show(Ref*) {
    // Outside the betting phase the tap is dropped before the delegate hears of it.
    if (TaiXiuVO::turnType != 1) return;
    // Told before the reset below, so the delegate can still read the previous amount here.
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    placeKeyBoard();
    // Resets the amount to 0, which brings the placeholder back; hiding the placeholder therefore
    // has to come after this call.
    onQuickChoiceBtnClicked(nullptr);
    m_amountLabel->setString("");
    m_placeholder->setVisible(false);
    m_keyboard->setVisible(true);
    showButton(m_ok, true);
    showButton(m_cancel, true);
    showButton(m_numberBtn, true);
    m_amountArea->setVisible(true);
    showButton(m_chipsBtn, false);
}

void TX_EditBox::placeKeyBoard() {
    // The keys' rows come from the keyboard; the buttons make one more row under them. The block
    // is centred on the screen and stands on its bottom edge, below the board: the same spot for
    // both boxes, whatever the board's scale.
    const Size win = Director::getInstance()->getWinSize();
    const float buttonsY = TX_KeyBoard::rowY(TX_KeyBoard::kRows);
    float buttonsHeight = 0;
    for (MenuItemSprite* b : {m_ok, m_cancel, m_chipsBtn, m_numberBtn})
        buttonsHeight = std::max(buttonsHeight, heightOf(b));
    const Vec2 blockBottom(win.width / 2, buttonsY - buttonsHeight / 2);
    // The screen point in the box's own coordinates. It depends on where the box stands in the
    // scene, so it is worked out at each opening and not in init.
    const Vec2 spot = convertToNodeSpace(Vec2(win.width / 2, kBottomMargin));
    // With a width of 800, buttonsY -10 and buttons 40 high, the block's bottom is (400, -30). A
    // spot of (100, -200) gives the origin (-300, -170), and the middle button lands at (100,
    // -180), its lower edge on the spot.
    const Vec2 origin(spot.x - blockBottom.x, spot.y - blockBottom.y);
    m_keyboard->setPosition(origin);
    m_chipsBtn->setPosition(origin.x + win.width / 2, origin.y + buttonsY);
    // Same place as the chips button, since only one of the two is shown at a time.
    m_numberBtn->setPosition(origin.x + win.width / 2, origin.y + buttonsY);
    // Anchored by its left edge, as cancel is by its right, which leaves a gap of 220 for the
    // switch button between them.
    m_ok->setPosition(origin.x + win.width / 2 + 110, origin.y + buttonsY);
    m_cancel->setPosition(origin.x + win.width / 2 - 110, origin.y + buttonsY);
}

// Leaves m_amount alone, so getAmount still returns the confirmed bet after the box has closed.
void TX_EditBox::hide() {
    m_placeholder->setVisible(true);
    m_amountLabel->setVisible(false);
    m_amountArea->setVisible(false);
    m_keyboard->setVisible(false);
    for (MenuItemSprite* b : {m_ok, m_cancel, m_chipsBtn, m_numberBtn}) showButton(b, false);
}

void TX_EditBox::onQuickChoiceBtnClicked(Ref*) {
    // Switching the keyboard drops what was entered. updateValue(0) also hides the amount area, so
    // it is shown again afterwards.
    updateValue(0);
    m_keyboard->setKeyBoardNumber(false);
    m_amountArea->setVisible(true);
    showButton(m_chipsBtn, false);
    showButton(m_numberBtn, true);
}

void TX_EditBox::onNumberBtnClicked(Ref*) {
    updateValue(0);
    m_keyboard->setKeyBoardNumber(true);
    m_amountArea->setVisible(true);
    showButton(m_numberBtn, false);
    showButton(m_chipsBtn, true);
}

void TX_EditBox::onOkBtnClicked(Ref*) {
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    hide();
}

void TX_EditBox::onCancelBtnClicked(Ref*) {
    // Cleared before the delegate is told, as closing has just one callback: a cancel looks like a
    // confirm with nothing entered.
    m_amount = 0;
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    hide();
}

void TX_EditBox::updateValue(int32_t amount) {
    m_amount = amount;
    const bool some = amount != 0;
    // At 0 the label keeps its old text and is only hidden, with the placeholder shown in its
    // place.
    if (some) m_amountLabel->setString(StringUtil::formatMoneyNumber(amount));
    m_amountLabel->setVisible(some);
    m_placeholder->setVisible(!some);
    m_amountArea->setVisible(some);
}

void TX_EditBox::setPlaceholder(const std::string& text) {
    m_placeholder->setString(text);
}
