#pragma once

#include <functional>
#include <map>
#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/widgets/Scale9Sprite.h"

namespace eng {
class Menu;
class Ref;
class Sprite;
}  // namespace eng

// The middle of the lobby's bet-level screen: the connected game's title and one button per bet
// level in three columns. A tap on an open level joins a table there (2102); for Poker it opens
// the buy-in, whose confirmation joins (2103). Redrawn on every bet configuration (1015).
class BetListLayout : public eng::Scale9Sprite, public SocketEventListenter {
public:
    static constexpr const char* kPanelFrame = "lobby/bg_betlist.png";
    static constexpr const char* kButtonImage = "lobby/bt_listcuoc.png";
    static constexpr int kColumns = 3;
    static constexpr float kColumnWidth = 198.33333f;
    static constexpr float kFirstRowY = 270;
    static constexpr float kRowHeight = 110;
    static constexpr int kPokerPopupZ = 11;

    // Opens the Poker buy-in for a bet level on the lobby scene. The Poker screens install it;
    // until then a Poker level only logs that it has no buy-in to show.
    using PokerBuyIn = std::function<void(int betIdx, eng::Node* lobbyScene)>;
    static void setPokerBuyIn(PokerBuyIn open);

    // Title image per game key.
    static std::map<std::string, std::string> titlePath;

    static BetListLayout* create();
    bool init() override;
    const char* typeName() const override { return "BetListLayout"; }

    // Asks for the bet levels of the connected game (1015).
    void sendGetBetConfig();
    void onUpdateBet() override;
    // Sends 1111, then redraws the title and the buttons from BetConfigVO.
    void reloadBetList();
    void reloadTitle();
    // The tapped button's tag is its level.
    void onBetSelected(eng::Ref* sender);

    eng::Sprite* getTitle() const { return m_title; }
    eng::Sprite* getLeftOrnament() const { return m_leftOrnament; }
    eng::Sprite* getRightOrnament() const { return m_rightOrnament; }
    eng::Menu* getBetMenu() const { return m_betMenu; }

private:
    eng::Sprite* m_title = nullptr;
    eng::Sprite* m_leftOrnament = nullptr;
    eng::Sprite* m_rightOrnament = nullptr;
    eng::Menu* m_betMenu = nullptr;
};
