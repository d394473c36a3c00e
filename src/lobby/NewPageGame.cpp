/*
 * Fills a table cell with a menu of game icons laid out from a fixed table. setNewPageGame
 * discards the old menu and builds a new one, giving each icon its game key; a tap calls
 * selectGame, which reads the key back and hands it to the lobby. The lobby pointer comes in
 * through init and is not owned.
 */
#include "lobby/NewPageGame.h"

#include "lobby/GameListLayer.h"
#include "lobby/NewGameItem.h"
#include "lobby/TapMenu.h"

using namespace eng;

namespace {

struct Icon {
    const char* game;
    const char* image;
    bool topRow;
};

// In creation order; the xoc dia icon opens "XocXoc".
const Icon kIcons[] = {
    {"Poker", "game_list/icon_Poker.png", true},    {"TienLenDL", "game_list/icon_TienLenDL.png", true},
    {"XocXoc", "game_list/icon_XocDia.png", true},  {"Lieng", "game_list/icon_Lieng.png", true},
    {"Samloc", "game_list/icon_Samloc.png", false}, {"BauCua", "game_list/icon_BauCua.png", false},
    {"BaCay", "game_list/icon_BaCay.png", false},   {"TienLenTT", "game_list/icon_TienLenTT.png", false},
};

}  // namespace

NewPageGame* NewPageGame::create(GameListLayer* lobby) {
    return createRef<NewPageGame>(lobby);
}

bool NewPageGame::init(GameListLayer* lobby) {
    if (!TableViewCell::init()) return false;
    m_lobby = lobby;
    return true;
}

void NewPageGame::setNewPageGame(int page) {
    // Removes the previous menu with its icons, so a reused cell does not collect duplicates;
    // m_menu is replaced on the next line.
    removeAllChildren();
    m_menu = TapMenu::create();
    m_menu->setPosition(0, 0);
    m_menu->setAnchorPoint(Vec2(0, 0));
    m_menu->setTouchEnabled(true);
    m_menu->setTouchPriority(0);
    m_menu->setContentSize(Size(kWidth, kHeight));
    addChild(m_menu);
    // Other pages keep an empty menu.
    if (page != 0) return;

    float topX = kFirstX;
    float bottomX = kFirstX;
    for (const Icon& icon : kIcons) {
        NewGameItem* item = NewGameItem::create(icon.image, this, menu_selector(NewPageGame::selectGame));
        // An icon that fails to load takes no space, because x only advances after an icon is
        // placed.
        if (!item) continue;
        item->setGame(icon.game);
        item->setAnchorPoint(Vec2(0, 1));
        // A reference, so the advance below moves the right row's position. Icons 200 wide land at
        // x 25, 275 and 525; the rows' top edges are at y 525 and 255.
        float& x = icon.topRow ? topX : bottomX;
        item->setPosition(x, icon.topRow ? kHeight + 40 : kHeight - 230);
        x += item->getContentSize().width + kGap;
        m_menu->addChild(item);
    }
}

void NewPageGame::selectGame(Ref* sender) {
    auto* item = dynamic_cast<NewGameItem*>(sender);
    if (item && m_lobby) m_lobby->connectToGame(item->getGameId());
}
