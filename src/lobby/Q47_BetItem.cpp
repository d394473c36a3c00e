/*
 * Builds the button of one bet level in a single pass: the game id and the enabled flag pick the
 * image and colours, then a label is laid over the button for the caller to place.
 */
#include "lobby/Q47_BetItem.h"

#include "engine/widgets/MenuItemSprite.h"
#include "lobby/LobbyConnection.h"
#include "ui/ButtonUtil.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

MenuItemSprite* Q47_BetItem::getBetItem(int64_t bet, bool enabled, Ref* target, SEL_MenuHandler selector,
                                        const std::string& image) {
    // Read on each call, so a button keeps the look of the game that was current when it was made.
    const bool poker = LobbyConnection::get()->getGameId() == "Poker";
    std::string file;
    if (poker)
        file = enabled ? "lobby/bt_listcuoc_1.png" : "lobby/bt_listcuoc_invi_1.png";
    else
        file = enabled ? image : "lobby/bt_listcuoc_invi.png";
    const Color3B pressed = enabled ? Color3B(166, 166, 166) : Color3B(255, 255, 0);
    MenuItemSprite* button = ButtonUtil::createButtonWithImage(file.c_str(), pressed, target, selector);
    if (!button) return nullptr;

    const Size size = button->getContentSize();
    const Color3B colour = enabled ? Color3B(255, 255, 0) : Color3B(255, 255, 255);
    LabelUtil* label = nullptr;
    if (poker) {
        // A bet of 2000 gives the formatted 1000, a slash and the formatted 2000; the division is
        // whole, so 5 gives 2 before the slash.
        const std::string text =
            StringUtil::formatMoneyNumber(bet / 2) + "/" + StringUtil::formatMoneyNumber(bet);
        label = LabelUtil::createLabelUtil(text.c_str(), 23, colour, kFont);
        if (label) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            label->setPosition(size.width / 2, size.height / 2 + 3);
        }
    } else {
        const std::string text = StringUtil::formatMoneyNumber(bet);
        label = LabelUtil::createLabelUtil(text.c_str(), 30, colour, kFont);
        if (label) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(75, size.height / 2 + 3);
        }
    }
    // Without a label the button is still returned, just bare.
    if (label) button->addChild(label, 1, kLabelTag);
    return button;
}
