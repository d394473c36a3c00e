/*
 * Declares the Mini Poker window, which holds both the widgets and the last data received for
 * them. The update methods and rollRecevive store that data and refresh the widgets, while the
 * button handlers read it to open popups or start spins. The lever, auto-spin and the delayed
 * repeat all go through the private spin, so its checks hold for each of them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/BaseMiniGameView.h"
#include "minigames/minipoker/MPRecords.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class MP_CardList;
class NumberLabelUtil;

// The Mini Poker window. Registered with the mini-game controller under "Minipoker" while it
// exists; the controller hands it the received Mini Poker data. It claims every touch.
class MP_GameView : public BaseMiniGameView {
public:
    // The popups use -10002, which puts them ahead of this window and of its menu at -10001.
    static constexpr int kTouchPriority = -10000;
    static constexpr int kLevels = 3;
    static constexpr int kBetLabelTag = 5443;
    static constexpr int kSelectTag = 212;
    static constexpr int kAutoTag = 121;
    static constexpr int kRankPopupTag = 363460;
    static constexpr int kPopupZ = 9999;
    // rollRecevive cuts the history to this many rows; at five to a page that makes ten pages.
    static constexpr size_t kHistoryRows = 50;
    // Seconds before another spin or a change of bet, unless an answer ends the wait sooner.
    static constexpr float kCoolDown = 4;
    // Seconds between the reel's rest and the next automatic spin, long enough for the cooldown,
    // set to 0 by the result, to fall below zero.
    static constexpr float kAutoDelay = 1.1f;

    static MP_GameView* create();
    MP_GameView();
    bool init() override;
    const char* typeName() const override { return "MP_GameView"; }

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch) override;

    void onRoll(eng::Ref* sender);
    void onAutoRollBtnSelected(eng::Ref* sender);
    void onBetBtnSelected(eng::Ref* sender);
    void onRankBtn(eng::Ref* sender);
    void onHelpBtp(eng::Ref* sender);
    void onTutorialbtn(eng::Ref* sender);

    // A spin result: spin number, bet, combination, money won, the five cards, the text.
    virtual void rollRecevive(int32_t spinNumber, int32_t bet, int type, int64_t won,
                              std::vector<int8_t> cards, std::string text);
    // One amount for each bet level, in the order of the bet buttons.
    virtual void updateJackpot(std::vector<int64_t> jackpots);
    virtual void updateConfig(std::vector<st_MP_Config> rows);
    // Ends the wait for a spin without a result, so no history row is added.
    virtual void updateRollFailed(char code);
    virtual void updateRank(std::vector<st_MP_Rank> rows);
    virtual void updateHistory(std::vector<st_MP_History> rows);
    // The reel has come to rest.
    void onRollComplete();

    // The index of the bet button that carries the selection mark (0 when none does).
    int getSelectedLevel() const;
    // True while the auto-spin button carries its mark; false before init has made the button.
    bool isAutoRoll() const;
    float getCoolDown() const { return m_coolDown; }
    MP_CardList* getReel() const { return m_reel; }
    eng::Sprite* getBoard() const { return m_board; }
    // The index isn't checked: it must be from 0 to kLevels - 1, and init must have run.
    eng::MenuItemSprite* getBetButton(int i) const { return m_betButtons[static_cast<size_t>(i)]; }
    eng::MenuItemSprite* getLever() const { return m_lever; }
    eng::MenuItemSprite* getAutoButton() const { return m_autoBtn; }
    eng::MenuItemSprite* getRankButton() const { return m_rankBtn; }
    eng::MenuItemSprite* getHelpButton() const { return m_helpBtn; }
    eng::MenuItemSprite* getTutorialButton() const { return m_tutorialBtn; }
    eng::MenuItemSprite* getCloseButton() const { return m_closeBtn; }
    NumberLabelUtil* getJackpotLabel() const { return m_jackpot; }
    eng::Label* getSpinLabel() const { return m_spinNumber; }
    const std::vector<st_MP_History>& getHistory() const { return m_history; }
    const std::vector<st_MP_Rank>& getRank() const { return m_rank; }
    const std::vector<st_MP_Config>& getConfig() const { return m_config; }

private:
    // The gold a spin may use: the player's gold.
    static int64_t availableGold();
    // Leaves without a message when the gates, the table or the level don't allow a spin; only too
    // little gold is told to the player.
    void spin();
    // Shows the selected level's jackpot, or leaves the number alone when none was received for
    // that level.
    void showJackpot(bool animate);

    // Starts at 0, which still blocks, so the first spin needs one update to have run.
    float m_coolDown = 0;
    eng::Sprite* m_board = nullptr;
    eng::Menu* m_menu = nullptr;
    // A button's position here is its bet level.
    std::vector<eng::MenuItemSprite*> m_betButtons;
    eng::MenuItemSprite* m_autoBtn = nullptr;
    eng::MenuItemSprite* m_rankBtn = nullptr;
    eng::MenuItemSprite* m_helpBtn = nullptr;
    eng::MenuItemSprite* m_tutorialBtn = nullptr;
    eng::MenuItemSprite* m_closeBtn = nullptr;
    eng::MenuItemSprite* m_lever = nullptr;
    NumberLabelUtil* m_jackpot = nullptr;
    eng::Label* m_spinNumber = nullptr;
    MP_CardList* m_reel = nullptr;

    // Empty until the payout table arrives.
    std::vector<st_MP_Config> m_config;
    // Newest spin first.
    std::vector<st_MP_History> m_history;
    std::vector<st_MP_Rank> m_rank;
    std::vector<int64_t> m_jackpots;
    // Tells a first jackpot update from later ones, which are compared with the values before
    // them.
    bool m_hasJackpots = false;
};
