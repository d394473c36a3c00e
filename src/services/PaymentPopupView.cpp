/*
 * Offers a set of purchase packages on a panel over a dimmed screen. init takes the gold and price
 * lists from the remote config, turns them into texts and builds one tagged button per package. A
 * tap reaches onPaymentPackage, which reads the package number back from the tag and hands it to
 * ModelLocator; the purchase itself is not handled here. The close button or a touch released
 * outside the panel removes the popup.
 */
#include "services/PaymentPopupView.h"

#include <algorithm>
#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/PopupScale.h"
#include "ui/ButtonUtil.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
}

PaymentPopupView* PaymentPopupView::create() {
    return eng::createRef<PaymentPopupView>();
}

std::vector<std::string> PaymentPopupView::priceTexts(const std::vector<int>& iapUsd) {
    // The result has kPackages entries whatever the config holds, so init can index it unchecked.
    // With three prices the remaining entries stay empty, and surplus prices are ignored.
    std::vector<std::string> texts(kPackages);
    const size_t n = std::min<size_t>(kPackages, iapUsd.size());
    for (size_t i = 0; i < n; ++i) texts[i] = StringUtil::formatNumber(iapUsd[i], 3, false) + "\nVND";
    return texts;
}

std::vector<std::string> PaymentPopupView::goldTexts(const std::vector<int>& iap) {
    // Packages missing from the list show "100" here, where priceTexts leaves a blank.
    std::vector<std::string> texts(kPackages, "100");
    const size_t n = std::min<size_t>(kPackages, iap.size());
    for (size_t i = 0; i < n; ++i) texts[i] = StringUtil::formatMoneyThousandNumber(iap[i]);
    return texts;
}

bool PaymentPopupView::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    m_iap = config.iap;
    m_iapUsd = config.iap_usd;

    m_panel = eng::Sprite::create("napthe/bg_napAPI.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();

    eng::Menu* menu = eng::Menu::create();
    // The menu is raised by 15, so a button at height 385 sits at 400 on the panel.
    menu->setPosition(0, 15);
    menu->setTouchPriority(-10002);
    m_panel->addChild(menu);
    // Centres of the buttons: two in the upper row, three in the lower, placed around the panel's
    // middle.
    const Vec2 spots[kPackages] = {{panel.width / 2 - 120, 385},
                                   {panel.width / 2 + 120, 385},
                                   {panel.width / 2 - 220, 150},
                                   {panel.width / 2, 150},
                                   {panel.width / 2 + 220, 150}};
    const std::vector<std::string> prices = priceTexts(m_iapUsd);
    const std::vector<std::string> golds = goldTexts(m_iap);
    // n starts at 1 because it is also the number in the image name and the button's tag; the
    // arrays are read at n - 1.
    for (int n = 1; n <= kPackages; ++n) {
        const std::string image = "napthe/iap/package_" + std::to_string(n) + ".png";
        eng::MenuItemSprite* button = ButtonUtil::createButtonWithImage(
            image.c_str(), this, menu_selector(PaymentPopupView::onPaymentPackage));
        // One missing button makes init fail, so a popup that opens has the full set.
        if (!button) return false;
        button->setAnchorPoint(Vec2(0.5f, 0.5f));
        button->setPosition(spots[n - 1]);
        // onPaymentPackage depends on this tag to tell which package was tapped.
        button->setTag(n);
        menu->addChild(button);
        m_packages.push_back(button);
        const eng::Size size = button->getContentSize();
        eng::Label* gold = eng::Label::create(golds[n - 1], kFont, 25);
        gold->setColor(Color3B(255, 255, 0));
        // Placed from the button's centre, since the label is its child: 15 to the right and 55
        // down. The price goes above the centre.
        gold->setPosition(Vec2(size.width / 2 + 15, size.height / 2 - 55));
        button->addChild(gold);
        m_goldLabels.push_back(gold);
        eng::Label* price = eng::Label::create(prices[n - 1], kFont, 24);
        price->setColor(Color3B(255, 255, 255));
        price->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Packages 2 and 5 have their price 2 units lower than the others.
        price->setPosition(Vec2(size.width / 2, size.height / 2 + ((n == 2 || n == 5) ? 18 : 20)));
        button->addChild(price);
        m_priceLabels.push_back(price);
    }
    eng::MenuItemSprite* help = ButtonUtil::createButtonWithImage(
        "napthe/hdan2.png", Color3B(166, 166, 166), this, menu_selector(PaymentPopupView::onClickHelp));
    if (!help) return false;
    help->setAnchorPoint(Vec2(1, 0));
    help->setPosition(panel.width - 33, 15);
    menu->addChild(help);

    // The close button has a menu of its own, with a different touch priority and without the 15
    // offset of the packages' menu.
    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(0, 0);
    closeMenu->setTouchPriority(-10003);
    m_panel->addChild(closeMenu);
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", this, menu_selector(PaymentPopupView::onClickClose));
    if (!close) return false;
    close->setPosition(1000, 600);
    closeMenu->addChild(close);

    // Scales the panel as a whole, so the positions above can stay in its unscaled coordinates.
    PopupScale::fitWide(m_panel);
    return true;
}

eng::MenuItemSprite* PaymentPopupView::getPackage(int n) const {
    // n is the package number from 1, not an index; 0, negative numbers and those past the last
    // button give null.
    return n >= 1 && n <= static_cast<int>(m_packages.size()) ? m_packages[n - 1] : nullptr;
}

void PaymentPopupView::onPaymentPackage(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (button == nullptr) return;
    const int n = button->getTag();
    // Read at the tap, not in init, so a config change while the popup is open counts. With
    // dis_iap nonzero, package 2 is sent as 2 + 5 = 7; with zero it is sent as 2.
    const int dis = ConfigLoader::getInstance()->getRemoteConfig().dis_iap;
    ModelLocator::getInstance()->callOutPayment("p", dis != 0 ? n + 5 : n);
}

void PaymentPopupView::onClickHelp(eng::Ref*) {
    ModelLocator::getInstance()->callOutUrl(ConfigLoader::getInstance()->getRemoteConfig().sims);
}

void PaymentPopupView::onClickClose(eng::Ref*) {
    SoundManager::playCloseWindow();
    removeFromParent();
}

bool PaymentPopupView::onTouchBegan(eng::Touch*) {
    // Accepts the touch without acting; where it is released decides whether the popup closes.
    return true;
}

void PaymentPopupView::onTouchEnded(eng::Touch* touch) {
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    // Compared in the panel's own coordinates, with the edge counting as inside. Removal is the
    // last step, as the view may be gone afterwards.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) removeFromParent();
}
