/*
 * Declares the link between the table's packets and its view. Calls come in with packet data, the
 * controller notes the balance where it belongs to this player, and the view does the drawing.
 * Packet and view classes are only forward declared, so the source file has to include them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/bacaynguhanh/st_BCNHSlotResult.h"
#include "games/table/BaseController.h"

class BCNH_GameView;
namespace bcnh {
class CmdJoinRoomSuccess;
class CmdRGameResult;
class CmdRTableInfo;
}  // namespace bcnh

// The Ba Cay Ngu Hanh table's controller: hands each packet to the view and keeps the player's
// gold.
class BCNH_Controller : public BaseController {
public:
    explicit BCNH_Controller(BCNH_GameView* view);

    void joinRoomSuccess(const bcnh::CmdJoinRoomSuccess& info);
    void receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(const bcnh::CmdRGameResult& result);
    void notifyGameResultDetail(int32_t change, int32_t gold, const std::vector<st_BCNHSlotResult>& payouts,
                                int64_t jackpot);
    void notifyUpdateTableInfo(const bcnh::CmdRTableInfo& info);
    void getJackPot(int64_t amount, int door, int64_t jackpot, int64_t gold);
    void receiveBetFail(const std::string& text, bool flag);
    void receiveLeaveGameResponse(bool leaving);
    void notifyLeaveRoomSuccess();

    int64_t getGoldOwner() const { return m_gold; }

private:
    BCNH_GameView* view() const;

    // Zero until the room is joined. Held in 64 bits although the bet and payout calls bring
    // 32-bit values, which widen without loss.
    int64_t m_gold = 0;
};
