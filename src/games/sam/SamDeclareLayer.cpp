/*
 * Shows the declare and decline buttons with a count-down and reports clicks to a delegate. init
 * builds everything once and leaves it hidden; show and hide then only toggle it, and show
 * restarts the count-down. The delegate is a plain pointer that is not owned here, and clicks
 * without one are not reported.
 */
#include "games/sam/SamDeclareLayer.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/sam/SamDeclareDelegate.h"
#include "games/table/CountDownEffect.h"
#include "ui/ButtonUtil.h"

using namespace eng;

SamDeclareLayer* SamDeclareLayer::create() {
    return createRef<SamDeclareLayer>();
}

SamDeclareLayer::~SamDeclareLayer() {
    // The count-down is reference-counted and could outlive this layer, so its pointer back here
    // is cleared. It is null if init never got that far.
    if (m_countDown) m_countDown->setCallbackFunc(nullptr, nullptr);
}

bool SamDeclareLayer::init() {
    if (!Node::init()) return false;
    m_countDown = CountDownEffect::create();
    m_countDown->setIgnoreAnchorPointForPosition(false);
    m_countDown->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_countDown->setPosition(640, 550);
    m_countDown->setCallbackFunc(this, callfunc_selector(SamDeclareLayer::onCountDownStopped));
    m_declare = ButtonUtil::createButtonWithImage(
        "game/sam_tlmn/bt_baosam.png", this, static_cast<SEL_MenuHandler>(&SamDeclareLayer::onSamBtnClicked));
    m_declare->setPosition(640, 480);
    m_cancel =
        ButtonUtil::createButtonWithImage("game/sam_tlmn/bt_huysam.png", this,
                                          static_cast<SEL_MenuHandler>(&SamDeclareLayer::onCancelBtnClick));
    m_cancel->setPosition(640, 390);
    Menu* menu = Menu::create(m_declare, m_cancel);
    // With the menu at the origin, the button positions above are the layer's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu);
    setPosition(0, 0);
    setVisible(false);
    return true;
}

void SamDeclareLayer::show(int seconds) {
    setVisible(true);
    m_countDown->start(seconds, this, false);
}

void SamDeclareLayer::hide() {
    setVisible(false);
}

void SamDeclareLayer::onCountDownStopped() {
    hide();
}

void SamDeclareLayer::onSamBtnClicked(Ref* sender) {
    (void)sender;
    // Declaring leaves the prompt open; closing it is up to the delegate's side, unlike declining.
    if (m_delegate) m_delegate->onSamBtnClicked();
}

void SamDeclareLayer::onCancelBtnClick(Ref* sender) {
    (void)sender;
    if (m_delegate) m_delegate->onCancelSamBtnClicked();
    // Without this the count-down would keep running behind the hidden prompt.
    m_countDown->stop();
    hide();
}
