/*
 * Shows one history row, a card with its vendor, price, serial and pin, in a popup that can also
 * send that card as a payment. setContent() has to run before the player can act, because it both
 * fills the text and stores the row that the top-up button uses later. The close button, a tap
 * outside the panel and a completed top-up all end in closeOnClick(), which lets just the first of
 * them through.
 */
#include "services/HistoryDetail.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "com/security/network/MoneyActions.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

HistoryDetail* HistoryDetail::create() {
    return eng::createRef<HistoryDetail>();
}

bool HistoryDetail::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 120), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Scale9Sprite::create("gift/popup_quatang.png");
    m_panel->setContentSize(eng::Size(720, 440));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("util/text-thongBao.png")) {
        title->setPosition(panel.width / 2, panel.height - 55);
        m_panel->addChild(title);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu, 2);
    const Color3B pressed(100, 100, 100);
    m_ok = ButtonUtil::createButtonWithImage("util/btn_dong.png", pressed, this,
                                             menu_selector(HistoryDetail::closeOnClick));
    if (!m_ok) return false;
    m_ok->setAnchorPoint(Vec2(0.5f, 0));
    menu->addChild(m_ok);
    // The top-up button exists only while pay_new is off; otherwise the close button stands alone
    // in the middle.
    if (!ConfigLoader::getInstance()->getRemoteConfig().pay_new) {
        m_topUp = ButtonUtil::createButtonWithImage("util/btn-napThe.png", pressed, this,
                                                    menu_selector(HistoryDetail::onCopyClicked));
        if (!m_topUp) return false;
        m_topUp->setAnchorPoint(Vec2(0.5f, 0));
        // The buttons sit on either side of the centre line with a gap of 20 between them. On the
        // 720 wide panel a close button 200 wide is centred at 360 - 100 - 10 = 250.
        m_ok->setPosition(panel.width / 2 - m_ok->getContentSize().width / 2 - 10, 40);
        m_topUp->setPosition(panel.width / 2 + m_topUp->getContentSize().width / 2 + 10, 40);
        menu->addChild(m_topUp);
    } else {
        m_ok->setPosition(panel.width / 2, 40);
    }
    m_text = LabelUtil::createLabelUtil("", 28, Color3B(255, 255, 255), eng::Size(panel.width - 80, 0),
                                        "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_text) return false;
    // Anchored at its top left corner, the text keeps its first line at y = 440 - 110 = 330 and
    // grows downwards as setContent() fills it.
    m_text->setAnchorPoint(Vec2(0, 1));
    m_text->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    m_text->setPosition(50, panel.height - 110);
    m_panel->addChild(m_text, 1);
    SoundManager::playShowWindow();
    return true;
}

void HistoryDetail::show() {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    // Starts at half size and springs to full size within a second; the elastic easing overshoots
    // before it settles.
    m_panel->setScale(0.5f);
    m_panel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, 1.0f)));
}

// The values fill the template in a fixed order: vendor name in capitals, formatted price, serial,
// pin. A change to the order here must be matched in the "t_m33" text.
std::string HistoryDetail::contentText(const std::string& tmpl, const st_History& row) {
    return TextFormat::fill(tmpl, {StringUtil::toUpper(PaymentVO::getVendorName(row.vendor_id)),
                                   StringUtil::formatNumber(PaymentVO::getPriceOfItem(row.item_id), 3, false),
                                   row.serial, row.pin});
}

void HistoryDetail::setContent(const st_History& row) {
    // Keeps its own copy, so the caller's row may go away before the top-up button is tapped.
    m_row = row;
    m_text->setString(contentText(ConfigLoader::getInstance()->CFS("t_m33"), row));
}

void HistoryDetail::closeOnClick(eng::Ref*) {
    if (m_closed) return;
    // Set before the removal, so a second tap neither removes the popup nor plays the sound again.
    m_closed = true;
    setTouchEnabled(false);
    removeFromParent();
    SoundManager::playCloseWindow();
}

void HistoryDetail::onCopyClicked(eng::Ref*) {
    // The flag is read again at the tap: if it was turned on after init() made the button, the
    // player gets a message, nothing is sent and the popup stays open.
    if (ConfigLoader::getInstance()->getRemoteConfig().pay_new) {
        DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("x_m42"));
        return;
    }
    // Here the pin comes before the serial, the opposite of contentText(); keep the two orders
    // apart when editing.
    MoneyActions::payCard(m_row.vendor_id, m_row.pin, m_row.serial, 0);
    closeOnClick(nullptr);
}

bool HistoryDetail::onTouchBegan(eng::Touch*) {
    return true;
}

// A touch that ends outside the 720 by 440 panel closes the popup, and one exactly on the edge
// does not. Passing null is fine because closeOnClick() ignores its sender.
void HistoryDetail::onTouchEnded(eng::Touch* touch) {
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) closeOnClick(nullptr);
}
