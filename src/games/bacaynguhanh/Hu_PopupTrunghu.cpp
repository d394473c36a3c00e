/*
 * Shows a jackpot amount on a panel over a dimmed, touch-blocking layer. The panel is built
 * hidden, so the caller fills in the amount with setGoldGa() and then calls show(), which pops the
 * panel up and starts the timer. Both buttons and the timer end the same way, by removing the
 * popup from its parent.
 */
#include "games/bacaynguhanh/Hu_PopupTrunghu.h"

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/ButtonUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

Hu_PopupTrunghu* Hu_PopupTrunghu::create() {
    return createRef<Hu_PopupTrunghu>();
}

bool Hu_PopupTrunghu::init() {
    const Size win = Director::getInstance()->getWinSize();
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    setTouchEnabled(true);
    LayerColor::setTouchPriority(kTouchPriority);

    m_panel = Sprite::create("game/bacaynguhanh/bg_popuptrungga.png");
    m_panel->setPosition(win.width / 2, win.height / 2 - 15);
    m_panel->setVisible(false);
    addChild(m_panel);
    const Size panel = m_panel->getContentSize();
    m_label = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 35);
    m_label->setColor(Color3B(255, 255, 0));
    m_label->setPosition(panel.width / 2, panel.height / 2 - 33);
    m_panel->addChild(m_label);

    MenuItemSprite* take = ButtonUtil::createButtonWithImage(
        "game/bacaynguhanh/btn_nhan.png", this, static_cast<SEL_MenuHandler>(&Hu_PopupTrunghu::onclickNhan));
    take->setAnchorPoint(Vec2(0.5f, 0));
    take->setPosition(panel.width / 2, 30);
    MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", this, static_cast<SEL_MenuHandler>(&Hu_PopupTrunghu::onClose));
    close->setAnchorPoint(Vec2(1, 1));
    close->setPosition(panel.width + 45, panel.height + 45);
    m_menu = Menu::create(take, close);
    m_menu->setPosition(0, 0);
    // At -10004 the menu comes one step ahead of the layer, which claims every touch and would
    // otherwise keep them from the buttons.
    m_menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(m_menu);
    return true;
}

void Hu_PopupTrunghu::setGoldGa(int64_t amount) {
    m_amount = amount;
    m_label->setString(StringUtil::formatNumber(amount, 3, false));
}

void Hu_PopupTrunghu::show() {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    m_panel->setScale(0.5f);
    m_panel->runAction(EaseElasticOut::create(ScaleTo::create(1, 1)));
    // A button may remove the popup before the ten seconds are over, so the callback holds it
    // weakly and does nothing once it is gone.
    WeakRef<Hu_PopupTrunghu> weak(this);
    runAction(Sequence::create(DelayTime::create(kAutoHide), CallFunc::create([weak] {
                                   if (Hu_PopupTrunghu* popup = weak.get()) popup->AutuHidePopup();
                               })));
}

void Hu_PopupTrunghu::AutuHidePopup() {
    removeFromParent();
}

// Only dismisses the popup, just as closing does: no command is sent from here.
void Hu_PopupTrunghu::onclickNhan(Ref*) {
    removeFromParent();
}

void Hu_PopupTrunghu::onClose(Ref*) {
    removeFromParent();
}

// Claiming the touch keeps it from what lies beneath; the empty onTouchEnded() means a tap on the
// dimmed area does not close the popup.
bool Hu_PopupTrunghu::onTouchBegan(Touch*) {
    return true;
}

void Hu_PopupTrunghu::onTouchEnded(Touch*) {}
