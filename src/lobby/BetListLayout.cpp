/*
 * Draws the bet levels of the connected game as a grid of buttons and acts on a tap. The levels
 * come from BetConfigVO's static lists, which are refreshed for the current game and gold on each
 * redraw. Each button carries its list index as its tag, and onBetSelected uses that index to send
 * a join request or, for Poker, to call the installed buy-in function. Setup draws the lists once,
 * and onUpdateBet draws them again.
 */
#include "lobby/BetListLayout.h"

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/CmdSendJoinBet.h"
#include "lobby/LobbyConnection.h"
#include "lobby/Q47_BetItem.h"

using namespace eng;

// Shared by all panels: empty at start and filled by the first init that finds it so.
std::map<std::string, std::string> BetListLayout::titlePath;

namespace {

// Holds the one installed buy-in function. As a local static it is built on first use, so it can
// be installed at any moment, even during start-up.
BetListLayout::PokerBuyIn& pokerBuyIn() {
    static BetListLayout::PokerBuyIn open;
    return open;
}

// Sends a command that consists of its id alone, with no fields added.
void sendEmpty(uint16_t command) {
    CPacket packet(16);
    packet.commandId = static_cast<int16_t>(command);
    LobbyConnection::get()->send(&packet);
}

}  // namespace

// Replaces the earlier function. Passing an empty one removes it, after which Poker taps are only
// logged.
void BetListLayout::setPokerBuyIn(PokerBuyIn open) {
    pokerBuyIn() = std::move(open);
}

BetListLayout* BetListLayout::create() {
    return createRef<BetListLayout>();
}

bool BetListLayout::init() {
    if (!Scale9Sprite::initWithFile(kPanelFrame, Rect())) return false;
    if (titlePath.empty()) {
        titlePath = {{"TienLenDL", "lobby/text_tldl.png"},     {"BaCay", "lobby/text_3cay.png"},
                     {"Lieng", "lobby/text_lieng.png"},        {"Binh", "lobby/text_maubinh.png"},
                     {"Samloc", "lobby/text_sam.png"},         {"TienLenTT", "lobby/text_tlmn.png"},
                     {"XocXoc", "lobby/text_xocxoc.png"},      {"BauCua", "lobby/text_baucua.png"},
                     {"DauDit", "lobby/text_daudit.png"},      {"Poker", "lobby/text_poker.png"},
                     {"BaCayNguHanh", "lobby/text_baucua.png"}};
    }
    // The panel picture is not seen; it gives the size.
    setOpacity(0);
    // The menu has to be in place before reloadBetList, which clears and fills it.
    m_betMenu = Menu::create();
    m_betMenu->setPosition(0, 0);
    m_betMenu->setAnchorPoint(Vec2(0, 0));
    addChild(m_betMenu);
    reloadBetList();
    return true;
}

void BetListLayout::sendGetBetConfig() {
    sendEmpty(CommandIds::kBetConfig);
}

void BetListLayout::onUpdateBet() {
    reloadBetList();
}

void BetListLayout::reloadBetList() {
    sendEmpty(CommandIds::kBetListShown);
    reloadTitle();
    m_betMenu->removeAllChildren();
    // Must run before the count is read, since the loop below works on the lists as they stand
    // after this update.
    BetConfigVO::updateBetConfigByGame(LobbyConnection::get()->getGameId(), UserVO::getGold());
    const size_t count = BetConfigVO::bet.size();
    for (size_t i = 0; i < count; ++i) {
        // A level with no release entry counts as closed, so a shorter status list is never read
        // past its end.
        const bool open = i < BetConfigVO::releaseStatus.size() && BetConfigVO::releaseStatus[i];
        MenuItemSprite* button = Q47_BetItem::getBetItem(
            BetConfigVO::bet[i], open, this, menu_selector(BetListLayout::onBetSelected), kButtonImage);
        // A level without a button leaves its place in the grid empty; the others keep their
        // positions and tags.
        if (!button) continue;
        // Levels fill the grid row by row. Index 4 falls in column 1 of row 1, both counted from
        // 0, which gives x = 2 * 198.33 + 30, about 426.7, and y = 270 - 110 = 160.
        const int column = static_cast<int>(i % kColumns);
        const int row = static_cast<int>(i / kColumns);
        button->setTag(static_cast<int>(i));
        button->setPosition((column + 1) * kColumnWidth + 30, kFirstRowY - kRowHeight * row);
        m_betMenu->addChild(button);
    }
}

// Replaces the title picture and its two side ornaments. While no game is connected the present
// title is left alone.
void BetListLayout::reloadTitle() {
    const std::string game = LobbyConnection::get()->getGameId();
    if (game.empty()) return;
    if (m_title) {
        m_title->removeFromParentAndCleanup(true);
        // The ornaments are children of the title and leave with it, so all three pointers are
        // cleared together. They stay null if the new game has no picture.
        m_title = nullptr;
        m_leftOrnament = nullptr;
        m_rightOrnament = nullptr;
    }
    auto it = titlePath.find(game);
    // A game with no title of its own shows none.
    if (it == titlePath.end()) return;
    const Size panel = getContentSize();
    m_title = Sprite::create(it->second);
    m_title->setPosition(panel.width / 2, panel.height - 67);
    addChild(m_title);
    const Size title = m_title->getContentSize();
    m_leftOrnament = Sprite::create("lobby/itembet.png");
    m_leftOrnament->setAnchorPoint(Vec2(1, 0.5f));
    m_leftOrnament->setPosition(200, title.height / 2);
    m_title->addChild(m_leftOrnament);
    m_rightOrnament = Sprite::create("lobby/itembet_2.png");
    m_rightOrnament->setAnchorPoint(Vec2(0, 0.5f));
    m_rightOrnament->setPosition(title.width - 200, title.height / 2);
    m_title->addChild(m_rightOrnament);
    // For these two games the ornaments still exist but are fully transparent and moved to the
    // title's edges.
    if (game == "TienLenDL" || game == "TienLenTT") {
        m_leftOrnament->setPositionX(0);
        m_rightOrnament->setPositionX(title.width);
        m_leftOrnament->setOpacity(0);
        m_rightOrnament->setOpacity(0);
    }
}

void BetListLayout::onBetSelected(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    const int i = item->getTag();
    // A level outside the current list, or a closed one, picks nothing.
    if (i < 0 || static_cast<size_t>(i) >= BetConfigVO::status.size() || !BetConfigVO::status[i]) return;
    ScreenPort* screens = ScreenPort::get();
    if (LobbyConnection::get()->getGameId() != "Poker") {
        CmdSendJoinBet join(i);
        join.putData();
        LobbyConnection::get()->send(&join);
        // This wait has no time limit and nothing in this class ends it.
        screens->startWaitingScreen(ScreenPort::kNoTimeOut);
        return;
    }
    const auto level = static_cast<size_t>(i);
    // Gold equal to the minimum is enough: with a minimum of 1000, 999 is refused and 1000 goes
    // on. A level without a minimum entry skips the check.
    if (level < BetConfigVO::minbuy.size() && UserVO::getGold() < BetConfigVO::minbuy[level]) {
        screens->showMessageDialog(screens->text("c_m1022"));
        return;
    }
    // Panel -> bet-list node -> lobby layer -> lobby scene.
    Node* scene = getParent() && getParent()->getParent() ? getParent()->getParent()->getParent() : nullptr;
    // Covers a panel that hangs less deep in the tree than expected.
    if (!scene) scene = Director::getInstance()->getRunningScene();
    // Calling an empty std::function throws, so a missing handler is caught here.
    if (!pokerBuyIn()) {
        ENG_LOGI("BetListLayout: no Poker buy-in to open for level %d", i);
        return;
    }
    pokerBuyIn()(i, scene);
}
