#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/baucua/st_BauCuaSlotInfo.h"
#include "games/baucua/st_BauCuaSlotResult.h"
#include "games/table/BaseController.h"

class BC_GameView;
class BauCuaReceiveNotiUpdateTableInfo;
class BauCuaReceiveRoomInfo;

// The Bau Cua table's controller: hands each packet to the view and keeps the player's gold.
class BC_Controller : public BaseController {
public:
    explicit BC_Controller(BC_GameView* view);

    void joinRoomSuccess(const BauCuaReceiveRoomInfo& info);
    void receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(const std::vector<st_BauCuaSlotInfo>& results);
    void notifyGameResultDetail(int32_t change, int32_t gold,
                                const std::vector<st_BauCuaSlotResult>& payouts);
    void notifyUpdateTableInfo(const BauCuaReceiveNotiUpdateTableInfo& info);
    void receiveBetFail(const std::string& text);
    void receiveLeaveGameResponse(bool leaving);
    void notifyLeaveRoomSuccess();

    int64_t getGoldOwner() const { return m_gold; }
    // The 64-bit id of a packet names the player when it equals the player's id sign-extended.
    static bool isOwn(int64_t userId);

private:
    BC_GameView* view() const;

    int64_t m_gold = 0;
};
