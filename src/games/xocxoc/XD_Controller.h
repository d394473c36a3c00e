/*
 * Declares the link between decoded server events and one table's view. The view makes its
 * controller in init and passes itself in, and the handlers then forward to that view, storing the
 * gold that belongs to the player.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/table/BaseController.h"
#include "games/xocxoc/st_XocDiaSlotResult.h"

class XD_GameView;
class XocDiaNewReceiveNotiUpdateTableInfo;
class XocDiaNewReceiveRoomInfo;

// The house-banked xoc dia table's controller: hands each packet to the view and keeps the
// player's gold.
class XD_Controller : public BaseController {
public:
    explicit XD_Controller(XD_GameView* view);

    void joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info);
    // The lists run in parallel: totals[i] and ownTotals[i] belong to doors[i].
    void receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(int result);
    // Fills the strip at once, while setHistory lets the view wait kHistoryDelay first.
    void setHistoryJoinroom(const std::vector<int>& values);
    void setHistory(const std::vector<int>& values);
    void notifyGameResultDetail(int32_t change, int32_t gold,
                                const std::vector<st_XocDiaSlotResult>& payouts);
    void notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info);
    void receiveBetFail(const std::string& text, bool flag);
    void receiveLeaveGameResponse(bool leaving);
    void notifyLeaveRoomSuccess();

    int64_t getGoldOwner() const { return m_gold; }

private:
    XD_GameView* view() const;

    // Is 0 until joinRoomSuccess, then follows own bets, own table updates and payouts.
    int64_t m_gold = 0;
};
