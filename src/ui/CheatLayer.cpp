/*
 * Lays out a panel of two button rows, gains above and losses below, and turns a press into a
 * money request. init gives each money button a tag that is its index in amounts; onMoney reads
 * the tag back, sends that amount through CheatEngine and then asks for the score. The order of
 * amounts and the tag formula must therefore change together.
 */
#include "ui/CheatLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/CheatEngine.h"

using eng::Vec2;

const std::vector<int64_t>& CheatLayer::amounts() {
    static const std::vector<int64_t> kAmounts = {5000,  10000,  50000,  1000000,  5000000,  10000000,
                                                  -5000, -10000, -50000, -1000000, -5000000, -10000000};
    return kAmounts;
}

CheatLayer* CheatLayer::createCheat() {
    return eng::createRef<CheatLayer>();
}

bool CheatLayer::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 180), win.width - 100, win.height - 100)) return false;
    const eng::Size size = getContentSize();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-1000);
    addChild(menu, 100);

    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", eng::Color3B(166, 166, 166), this, menu_selector(CheatLayer::onClose));
    if (!close) return false;
    close->setScale(1.4f);
    close->setPosition(size.width, size.height);
    menu->addChild(close);

    // The last four columns share one image, so the picture alone does not tell their amounts
    // apart.
    const char* upper[6] = {
        "contentUI/contentTL/play/countdown/1.png", "contentUI/contentTL/play/countdown/2.png",
        "contentUI/contentTL/play/countdown/3.png", "contentUI/contentTL/play/countdown/3.png",
        "contentUI/contentTL/play/countdown/3.png", "contentUI/contentTL/play/countdown/3.png"};
    const char* lower[6] = {
        "game/text/countdownnum/number/lose_1.png", "game/text/countdownnum/number/lose_2.png",
        "game/text/countdownnum/number/lose_3.png", "game/text/countdownnum/number/lose_3.png",
        "game/text/countdownnum/number/lose_3.png", "game/text/countdownnum/number/lose_3.png"};
    float b = 0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            eng::MenuItemSprite* button = ButtonUtil::createButtonWithImage(
                row == 0 ? upper[col] : lower[col], this, menu_selector(CheatLayer::onMoney));
            if (!button) return false;
            const float h = button->getContentSize().height;
            // The first button's width sets the column spacing for both rows.
            if (b == 0) b = button->getContentSize().width;
            // With b at 60 the columns start at 10, 80, 150, 210, 270 and 330: gaps of 10 after
            // the first two, none after the others.
            const float xs[6] = {10, b + 20, 2 * b + 30, 3 * b + 30, 4 * b + 30, 5 * b + 30};
            button->setAnchorPoint(Vec2(0, 0));
            // For a panel 620 high and buttons 80 high the rows sit at 530 and 400, leaving 50
            // between them.
            button->setPosition(xs[col], row == 0 ? size.height - h - 10 : size.height - 2 * h - 60);
            // Row 1, column 2 gets tag 8, which is -50000 in amounts.
            button->setTag(row * 6 + col);
            menu->addChild(button);
            m_buttons.push_back(button);
        }
    }
    return true;
}

void CheatLayer::onClose(eng::Ref* /*sender*/) {
    removeFromParent();
}

void CheatLayer::onMoney(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node becomes -1 and is dropped by the range test.
    const int tag = node ? node->getTag() : -1;
    if (tag < 0 || tag >= static_cast<int>(amounts().size())) return;
    const int col = tag % 6;
    ENG_LOGD("%s", col == 0 ? "Send cheat small" : col == 1 ? "Send cheat medium" : "Send cheat large");
    CheatEngine::cheatMoney(amounts()[size_t(tag)]);
    CheatEngine::refreshScore();
}
