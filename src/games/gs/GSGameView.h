/*
 * Declares the GS table screen, which ties the shared seat handling to one controller type and one
 * seat type. Game events come in as calls such as startGame, updatePot and receiveNumber, while
 * the button handlers carry the player's actions out. The methods count on widgets that init
 * creates, so init must succeed before they are called.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "com/security/model/BackgroundController.h"
#include "engine/base/Ref.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/gs/GSController.h"
#include "games/table/SeatedGameView.h"

namespace eng {
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
class CountDownEffect;
class DauDitBetView;
class DauDitCmdStartGame;
class GSDeck;
class NumberLabelUtil;
class StartButton;
struct st_PlayerFull;

// The GS table screen: seven seats, a banker, the pot, the count-down, the banker's option panel
// and the three buttons that open the player's own row.
class GSGameView : public SeatedGameView<GSController, GSDeck, DauDitTable::kChairs>,
                   public BackgroundControllerDelegate {
public:
    static constexpr int kViewTag = 11;
    // Passed to the count-down when the player presses start; startGame and receiveAutoStart bring
    // their own seconds.
    static constexpr int kStartCountDown = 100;

    static GSGameView* create();
    static eng::Scene* scene();
    GSGameView();
    ~GSGameView() override;
    bool init() override;
    const char* typeName() const override { return "GSGameView"; }
    void onGamePause() override {}
    void onGameResume() override {}

    void setUserView(int chair);
    void addPlayer(st_PlayerFull* record);
    GSDeck* getDeck(int chair) const;
    void showCountDown(int seconds);
    void receiveAutoStart(int seconds) { showCountDown(seconds); }
    void showControl(bool shown);
    void startGame(const DauDitCmdStartGame& start);
    void notiGameEnd();
    void receiveNumber(const std::vector<int>& row);
    void updatePot(int64_t value);
    void showChonBong(bool shown);
    void setBong(int option);
    void resetTableStt() {}

    void btnStartOnClick(eng::Ref* sender);
    void onBtnLeft(eng::Ref* sender);
    void onBtnRight(eng::Ref* sender);
    void onBtnOpenAll(eng::Ref* sender);

    DauDitBetView* getBetView() const { return m_betView; }
    bool isControlShown() const;
    bool isCountingDown() const;

private:
    // Returns the position and writes the matching anchor through the pointer, which must not be
    // null.
    eng::Vec2 seatPosition(int index, eng::Vec2* anchor) const;

    eng::Sprite* m_table = nullptr;
    NumberLabelUtil* m_potLabel = nullptr;
    eng::Sprite* m_clock = nullptr;
    // Held by a counted reference because init does not add the effect to the tree.
    eng::RefPtr<CountDownEffect> m_countDown;
    DauDitBetView* m_betView = nullptr;
    // Open all, left, right. showControl switches them together, so isControlShown reads just the
    // first.
    std::array<eng::MenuItemSprite*, 3> m_buttons{};
};
