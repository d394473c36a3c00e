/*
 * Shows a popup with a code field and passes the typed code on to MoneyActions. An empty field
 * brings up a message and leaves the popup open, while a sent code closes it at once without
 * waiting for an answer. The close button and a tap outside the panel share onClickClose(), which
 * also plays the closing sound; the third button calls ModelLocator and leaves the popup in place.
 */
#include "services/GiftCodeView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/MoneyActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
}

GiftCodeView* GiftCodeView::create() {
    return eng::createRef<GiftCodeView>();
}

GiftCodeView::~GiftCodeView() {
    // The edit box was given this popup as its delegate, so the link is cleared before the popup
    // is gone. The pointer is null if init() failed before creating the box.
    if (m_code) m_code->setDelegate(nullptr);
}

bool GiftCodeView::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    ConfigLoader* config = ConfigLoader::getInstance();

    m_panel = eng::Scale9Sprite::create("util/bgPopup_3.png");
    m_panel->setContentSize(eng::Size(724, 484));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    // The title picture is optional: if it fails to load, the popup opens without it. The three
    // buttons further down are required, and a missing one makes init() fail.
    if (eng::Sprite* title = eng::Sprite::create("gift/text_giftcode.png")) {
        title->setPosition(panel.width / 2, panel.height - 55);
        m_panel->addChild(title, 2);
    }

    m_code = eng::EditBox::create(eng::Size(353, 64), eng::Scale9Sprite::create("napthe/bg_text.png"));
    // On the 724 by 484 panel this is (252, 339), left of the middle to leave room for the use
    // button on the same line.
    m_code->setPosition(panel.width / 2 - 110, panel.height - 145);
    m_code->setPlaceHolder(config->CFS("x_m22"));
    m_code->setPlaceholderFont(kFont, 30);
    m_code->setPlaceholderFontColor(Color3B(166, 166, 166));
    m_code->setFont(kFont, 30);
    m_code->setFontColor(Color3B(0, 0, 0));
    m_code->setInputFlag(eng::EditBox::INITIAL_CAPS_SENTENCE);
    m_code->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    // One step below the layer's own priority, and the menu's -10001 is lower still, so layer,
    // field and buttons each have a distinct place in the touch order.
    m_code->setTouchPriority(kTouchPriority - 1);
    m_code->setDelegate(this);
    m_panel->addChild(m_code, 1);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-10001);
    m_panel->addChild(menu, 3);
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                                   menu_selector(GiftCodeView::onClickClose));
    eng::MenuItemSprite* use = ButtonUtil::createButtonWithImage("napthe/sudung.png", this,
                                                                 menu_selector(GiftCodeView::sendGiftCode));
    eng::MenuItemSprite* facebook =
        ButtonUtil::createButtonWithImage("util/button1.png", this, menu_selector(GiftCodeView::goFacebook));
    if (!close || !use || !facebook) return false;
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Lands at (734, 494), just beyond the panel's top right corner, so part of the button hangs
    // outside the panel.
    close->setPosition(panel.width + 10, panel.height + 10);
    use->setAnchorPoint(Vec2(0, 0.5f));
    // Starts 5 past the field's right edge: 252 + 176.5 + 5 = 433.5. The 353 repeats the width
    // given to the edit box above, so change the two together.
    use->setPosition(m_code->getPositionX() + 353 / 2.0f + 5, m_code->getPositionY());
    facebook->setAnchorPoint(Vec2(0.5f, 0));
    facebook->setPosition(panel.width / 2, 40);
    menu->addChild(close);
    menu->addChild(use);
    menu->addChild(facebook);
    LabelUtil* facebookText =
        LabelUtil::createLabelUtil(config->CFS("x_m25").c_str(), 25, Color3B(255, 255, 255), kFont);
    // Wraps at 724 - 80 = 644; the height of 0 leaves the label free to grow with the number of
    // lines.
    LabelUtil* note = LabelUtil::createLabelUtil(config->CFS("x_m24").c_str(), 25, Color3B(255, 255, 255),
                                                 eng::Size(panel.width - 80, 0), kFont);
    if (!facebookText || !note) return false;
    facebookText->setPosition(use->getContentSize().width / 2 + 15, use->getContentSize().height / 2);
    facebook->addChild(facebookText);
    note->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // Hangs from the use button's height, 339 - 120 = 219, so moving the code field moves the note
    // as well.
    note->setPosition(panel.width / 2, use->getPositionY() - 120);
    m_panel->addChild(note, 2);
    return true;
}

void GiftCodeView::sendGiftCode(eng::Ref*) {
    // Sent exactly as typed: a code of blanks is still a code.
    const std::string code = m_code->getText();
    // Only a completely empty field is stopped here; the popup stays open so the player can type
    // and try again.
    if (code.empty()) {
        DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("x_m27"));
        return;
    }
    const MoneyActions::Path path = MoneyActions::giftCode(code);
    ENG_LOGI("GiftCodeView: code sent by %s", path == MoneyActions::Path::Socket ? "socket" : "portal");
    // Closes whichever path the code took, and without the sound that onClickClose() plays. It
    // comes last because the popup may be destroyed by it.
    removeFromParentAndCleanup(true);
}

void GiftCodeView::goFacebook(eng::Ref*) {
    ModelLocator::getInstance()->callLikePage();
}

void GiftCodeView::onClickClose(eng::Ref*) {
    SoundManager::playCloseWindow();
    removeFromParentAndCleanup(true);
}

// Claims the touch wherever it lands, which is what lets onTouchEnded() receive its end and decide
// whether to close.
bool GiftCodeView::onTouchBegan(eng::Touch*) {
    return true;
}

void GiftCodeView::onTouchEnded(eng::Touch* touch) {
    // The touch is converted to panel space, where the panel spans (0, 0) to (724, 484). The edges
    // count as inside: x = 724 keeps the popup open, x = 725 or x = -1 closes it.
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) onClickClose(nullptr);
}
