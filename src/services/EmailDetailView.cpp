/*
 * Shows one mail in a panel over a dimmed, touch-claiming layer. init builds the panel with empty
 * labels and two buttons, and setContent must follow to fill them and decide whether the top-up
 * button is offered. The view keeps its own copy of the mail, from which onCopyClicked later sends
 * the card. The close button, a touch released outside the panel and a sent card all end in
 * closeOnClick.
 */
#include "services/EmailDetailView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/MoneyActions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/PopupScale.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
}

EmailDetailView* EmailDetailView::create() {
    return eng::createRef<EmailDetailView>();
}

bool EmailDetailView::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Scale9Sprite::create("lobby/bg_email.png");
    m_panel->setContentSize(eng::Size(900, 520));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    eng::Scale9Sprite* light = eng::Scale9Sprite::create("lobby/light.png");
    light->setContentSize(eng::Size(panel.width - 60, 4));
    light->setPosition(panel.width / 2, panel.height - 90);
    m_panel->addChild(light);
    m_title = LabelUtil::createLabelUtil("", 40, Color3B(255, 255, 0), kFont);
    m_text =
        LabelUtil::createLabelUtil("", 27, Color3B(255, 255, 255), eng::Size(panel.width - 80, 0), kFont);
    if (!m_title || !m_text) return false;
    m_title->setPosition(panel.width / 2, panel.height - 40);
    m_panel->addChild(m_title, 2);
    // Anchored at its top left corner, the text hangs down from y 410 in the 520-high panel, 20
    // below the light line at 430.
    m_text->setAnchorPoint(Vec2(0, 1));
    m_text->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    m_text->setPosition(30, panel.height - 110);
    m_panel->addChild(m_text, 1);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // A different priority from the layer's own, which claims every touch it is offered; the
    // buttons need their own turn.
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu, 3);
    const Color3B pressed(100, 100, 100);
    m_ok = ButtonUtil::createButtonWithImage("util/btn_dong.png", pressed, this,
                                             menu_selector(EmailDetailView::closeOnClick));
    m_topUp = ButtonUtil::createButtonWithImage("util/btn-napThe.png", pressed, this,
                                                menu_selector(EmailDetailView::onCopyClicked));
    if (!m_ok || !m_topUp) return false;
    m_ok->setAnchorPoint(Vec2(0.5f, 0));
    m_ok->setPosition(panel.width / 2 - m_ok->getContentSize().width / 2 - 20, 20);
    m_topUp->setAnchorPoint(Vec2(0.5f, 0));
    m_topUp->setPosition(panel.width / 2 + m_topUp->getContentSize().width / 2 + 20, 40);
    menu->addChild(m_ok);
    menu->addChild(m_topUp);
    SoundManager::playShowWindow();
    PopupScale::fitWide(m_panel);
    return true;
}

void EmailDetailView::setContent(const st_emaildata& mail) {
    // A copy, so the card data stays valid for the top-up click whatever happens to the caller's
    // list.
    m_mail = mail;
    m_text->setString(mail.desc);
    m_title->setString(mail.title);
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    const float centre = m_panel->getContentSize().width / 2;
    // The card button needs a mail of type 2 and a configuration that has p non-zero and pay_new
    // off. If one of these fails, the button is hidden and disabled and the close button moves to
    // the centre, x 450 of 900.
    const bool card = mail.type == 2 && config.p != 0 && !config.pay_new;
    if (card) {
        m_ok->setPosition(centre - m_ok->getContentSize().width / 2 - 10, 40);
    } else {
        m_ok->setPositionX(centre);
    }
    m_topUp->setEnabled(card);
    m_topUp->setVisible(card);
}

void EmailDetailView::closeOnClick(eng::Ref*) {
    // A second close in the same view is ignored, so the sound and the removal happen once.
    if (m_closed) return;
    m_closed = true;
    setTouchEnabled(false);
    // Removal may drop the last reference to this view, so no member is touched after it.
    removeFromParent();
    SoundManager::playCloseWindow();
}

void EmailDetailView::onCopyClicked(eng::Ref*) {
    // The configuration is read again at the click, because it may differ from what setContent
    // saw. With pay_new on, only a message appears and the mail stays open.
    if (ConfigLoader::getInstance()->getRemoteConfig().pay_new) {
        DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("x_m42"));
        return;
    }
    // The card is sent before closing, since m_mail may be gone once the view is removed.
    MoneyActions::payCard(m_mail.vendor, m_mail.pin, m_mail.seri, 0);
    closeOnClick(nullptr);
}

bool EmailDetailView::onTouchBegan(eng::Touch*) {
    return true;
}

void EmailDetailView::onTouchEnded(eng::Touch* touch) {
    // The point is converted to the panel's own space, so it compares with the unscaled content
    // size even when the panel is scaled. In a 900 x 520 panel, (450, 530) closes the view and
    // (900, 520), on the edge, does not.
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) closeOnClick(nullptr);
}
