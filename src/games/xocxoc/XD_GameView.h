/*
 * Declares the table's screen and the timing of its round. The controller calls the event
 * handlers, and the buttons and doors call the click handlers, which send requests. Both sides
 * share m_betDoors: accepted own bets fill it, and a cancel or a new round empties it. The bar,
 * bowl, seat and doors belong to the base class, and the typed getters cast them to this table's
 * own kinds.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/baucua/DoorGameView.h"
#include "games/xocxoc/st_XocDiaSlotResult.h"

namespace eng {
class Scene;
}  // namespace eng
class XD_BatDia;
class XD_BetView;
class XD_Controller;
class XD_HistoryView;
class XD_SlotItem;
class XocDiaNewReceiveNotiUpdateTableInfo;
class XocDiaNewReceiveRoomInfo;

// The house-banked xoc dia table: six doors, the bowl with four coins, the player's seat and
// chip bar, the notice board and the result strip; chips fly for bets, cancels and payouts.
class XD_GameView : public DoorGameView {
public:
    static constexpr int kViewTag = 642354;
    // The delays count from the arrival of the event that uses them. If result and payout arrive
    // together, the strip changes at 4 seconds, the doors blink and chips go to the house at 4.5,
    // the seat is paid at 5.7 and the tip shows at 5.8.
    static constexpr float kBlinkDelay = 4.5f;
    static constexpr float kHistoryDelay = 4;
    static constexpr float kPayoutShown = 3;
    static constexpr float kHouseToSeat = 5.7f;
    static constexpr float kTipEndGame = 5.8f;
    static constexpr float kJoinRingTotal = 20;
    // The doors on the board, by code; a code outside this list has no door here.
    static const int kDoorCodes[6];

    static eng::Scene* scene();
    static XD_GameView* create();
    ~XD_GameView() override;
    bool init() override;
    const char* typeName() const override { return "XD_GameView"; }

    void onSlotClicked(int door) override;

    // From the controller.
    void joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info);
    // Entries at the same index in the three lists describe one door.
    void receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(int result);
    void setHistoryJoinroom(const std::vector<int>& values);
    void setHistory(const std::vector<int>& values);
    void notifyGameResultDetail(int32_t change, int32_t gold,
                                const std::vector<st_XocDiaSlotResult>& payouts);
    void notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info, bool own);
    void onBetX2Fail(bool on);

    // From the screen.
    void onReBetBtnClicked(eng::Ref* sender);
    void onBetX2BtnClicked(eng::Ref* sender);
    void onQuitBtnClicked(eng::Ref* sender);

    XD_SlotItem* getSlot(int door) const;
    void betStart(float seconds) override;
    void showTipEndGame(int64_t change);

    XD_Controller* getController() const;
    XD_BetView* getBetView() const;
    XD_BatDia* getBowl() const;
    XD_HistoryView* getHistoryView() const { return m_history; }
    // The doors holding the player's bets, one entry per own bet entry.
    const std::vector<int>& getBetDoors() const { return m_betDoors; }
    int getLastDoor() const { return m_lastDoor; }
    const std::vector<int>& getCoins() const { return m_coins; }

protected:
    int16_t quitCommand() const override;

private:
    eng::Vec2 coinPoint() const;
    eng::Vec2 housePoint() const;
    eng::Vec2 doorPoint(const XD_SlotItem* slot) const;
    static void flyCoins(const eng::Vec2& from, const eng::Vec2& to);

    // The last door matched by receiveBet, from own and others' bets alike; -1 before the first.
    int m_lastDoor = -1;
    // The faces shown in the bowl, one per place; empty after a result that has no coin count.
    std::vector<int> m_coins;
    std::vector<int> m_betDoors;
    XD_HistoryView* m_history = nullptr;
};
