/*
 * Lays out a table's bar: quit and rank buttons, table number, bet and chat button. init creates
 * the widgets with placeholder words and buttons without targets; both setValue overloads then
 * fill in the texts through showValue, and the callback setters connect the buttons. The back key
 * runs the same callback as the quit button. The other methods use the widgets without a null
 * test, so init must have succeeded first.
 */
#include "games/table/TableInfoView.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/ChatButton.h"
#include "ui/StringUtil.h"
#include "ui/WaitingScreen.h"

using namespace eng;

namespace {

Label* barLabel(const char* text, const Color3B& colour, const Vec2& anchor) {
    Label* label = Label::create(text, "fonts/UTMNeoSansIntelBold.ttf", 24, Size(), TextHAlignment::LEFT);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

}  // namespace

TableInfoView* TableInfoView::create() {
    return createRef<TableInfoView>();
}

bool TableInfoView::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_chatButton = ChatButton::create();
    if (!m_chatButton) return false;
    m_chatButton->setPosition(0, 0);
    addChild(m_chatButton, 10000);
    setKeypadEnabled(true);

    Menu* menu = Menu::create();
    menu->setTouchPriority(-1000);
    menu->setPosition(0, 0);
    addChild(menu, 100);

    const Color3B pressed(166, 166, 166);
    m_quitButton = ButtonUtil::createButtonWithImage("game/icon_thoat.png", pressed, nullptr, nullptr);
    m_quitButton->setAnchorPoint(Vec2(0, 0.5f));
    m_quitButton->setPosition(10, win.height - 10 - m_quitButton->getContentSize().height / 2);
    menu->addChild(m_quitButton);

    m_rankButton = ButtonUtil::createButtonWithImage("game/btn_xepHang.png", pressed, nullptr, nullptr);
    m_rankButton->setAnchorPoint(Vec2(1, 1));
    m_rankButton->setPosition(win.width - 32, win.height - 105);
    // Stays hidden until setRankCallback gives it a target, so a table without a ranking shows no
    // dead button.
    m_rankButton->setVisible(false);
    menu->addChild(m_rankButton);

    const Color3B green(10, 255, 171);
    const Vec2 quit = m_quitButton->getPosition();
    // The quit button's y is its middle. The table label stands on that line by its bottom edge
    // and the bet hangs below it by its top edge, which makes two rows beside the button.
    m_tableLabel = barLabel("Ban", green, Vec2(0, 0));
    m_tableLabel->setPosition(quit.x + m_quitButton->getContentSize().width + 5, quit.y);
    addChild(m_tableLabel);
    m_betCaption = barLabel("Cuoc", green, Vec2(0, 1));
    m_betCaption->setPosition(m_tableLabel->getPositionX(), quit.y - 1);
    addChild(m_betCaption);
    m_betValue = barLabel("", Color3B(255, 255, 0), Vec2(0, 1));
    m_betValue->setPosition(m_betCaption->getPositionX() + 60, m_betCaption->getPositionY());
    addChild(m_betValue);
    return true;
}

void TableInfoView::showValue(const std::string& value, int tableIndex) {
    ConfigLoader* texts = ConfigLoader::getInstance();
    m_betCaption->setString(texts->CFS("t_m71"));
    m_betValue->setString(value);
    // A caption wider than the bar's gap pushes the value along instead of running under it.
    const float captionWidth = m_betCaption->getContentSize().width * m_betCaption->getScaleX();
    // A caption 80 wide puts the value 86 to its right; one 40 wide would give 46, so the minimum
    // of 60 holds.
    m_betValue->setPositionX(m_betCaption->getPositionX() + std::max(60.0f, captionWidth + 6));
    // The style is looked up on each call, so selectStyle(1) has to come before setValue for its
    // caption to be used.
    const std::string table = texts->CFS(m_style == 1 ? "t_m72_1" : "t_m72");
    // The index is 0-based, so 4 is shown as 5; widening it first keeps the addition from
    // overflowing.
    m_tableLabel->setString(table + std::to_string(static_cast<int64_t>(tableIndex) + 1));
}

void TableInfoView::setValue(int64_t bet, int tableIndex) {
    showValue(StringUtil::formatMoneyNumber(bet), tableIndex);
}

void TableInfoView::setValue(const char* text, int tableIndex) {
    // A null text is shown as an empty bet.
    showValue(text ? text : "", tableIndex);
}

void TableInfoView::setQuitCallback(Ref* target, SEL_MenuHandler selector) {
    // Target and selector are kept here besides the button's own copy because keyBackClicked calls
    // them directly.
    m_quitTarget.reset(target);
    m_quitSelector = selector;
    m_quitButton->setTarget(target, selector);
    m_quitButton->setVisible(true);
}

void TableInfoView::setRankCallback(Ref* target, SEL_MenuHandler selector) {
    m_rankButton->setTarget(target, selector);
    m_rankButton->setVisible(true);
}

void TableInfoView::keyBackClicked() {
    if (WaitingScreen::isDisableTouch) return;
    Ref* target = m_quitTarget.get();
    // The quit button is passed as the sender, as for a tap. Its visibility is not tested, so the
    // back key still works after setVisibleBtn.
    if (target && m_quitSelector) (target->*m_quitSelector)(m_quitButton);
}

void TableInfoView::receiveMsg(int chair, const char* name, const char* text, int userId, bool count) {
    m_chatButton->receiveMsg(chair, name, text, userId, count);
}

// Hides widgets, despite its name. A later setQuitCallback shows the quit button again, and
// selectStyle(1) the table label.
void TableInfoView::setVisibleBtn() {
    m_quitButton->setVisible(false);
    m_betCaption->setVisible(false);
    m_tableLabel->setVisible(false);
}

void TableInfoView::hideChatButton(bool hide) {
    m_chatButton->setVisible(!hide);
}

void TableInfoView::selectStyle(int style) {
    m_style = style;
    // Other styles only change the caption key; going back from style 1 does not restore the
    // label's earlier place or colour.
    if (style != 1) return;
    const Size win = Director::getInstance()->getWinSize();
    m_tableLabel->setVisible(true);
    m_tableLabel->setColor(Color3B(255, 255, 255));
    // The point is worked out from the screen's width, then converted to this layer's coordinates;
    // a width of 1200 gives x 350 before the conversion.
    m_tableLabel->setPosition(
        convertToNodeSpace(Vec2(win.width / 3 - 50, m_quitButton->getPositionY() - 85)));
}
