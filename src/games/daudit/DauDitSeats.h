#pragma once

#include <cstdint>

#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/st_DauDitRoomInfo.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/SeatedController.h"

// What the DauDit table and the GS table (a reduced DauDit table on the same records) keep alike:
// the seats and room values of a join or a restore, a newcomer's seat and the header-only requests.
class DauDitSeats : public SeatedController<DauDitTable::kChairs, st_DauDitRoomInfo> {
public:
    void requestReqQuit() { sendEmpty(DauDitCommandIds::kUserExitRoom); }
    void requestViewInfo() { sendEmpty(DauDitCommandIds::kViewInfo); }
    void sendShowMyNumber() { sendEmpty(DauDitCommandIds::kButtonShowNum); }

protected:
    using SeatedController::SeatedController;

    // The join: seats, room values, the table caption and the state a joiner finds.
    template <typename View>
    void takeJoin(View* view, const CmdReceiveJoinRoomSuccess& join) {
        takeSeats(join.myChair, join.roomBet, join.tableIndex, join.statuses, join.players);
        m_roomByteA = join.roomByte;
        m_roomByteB = join.roomByte2;
        m_ownerId = join.ownerUserId;
        m_roomInt = join.roomInt;
        view->setTableInfo(m_tableBet, m_tableNumber);
        seatEveryone(view);
        m_state = stateOnJoin();
        if (m_state == HAND_OVER) requestViewInfo();
        view->resetTableStt();
    }
    // A restore's seats, room values and state.
    template <typename View>
    void takeRestoredSeats(View* view, const DauDitCmdRInfoTableReconnect& table) {
        m_roomByteA = table.roomValueA;
        m_roomByteB = table.roomValueB;
        takeSeats(table.myChair, table.tableBet, table.tableNumber, table.statuses, table.players);
        view->setTableInfo(m_tableBet, m_tableNumber);
        m_state = table.phase == 1 ? RESTORED : WAITING;
        seatEveryone(view);
    }
    // A newcomer takes a seat; nullptr for a chair off the table.
    template <typename View>
    st_PlayerFull* seatJoiner(View* view, const st_PlayerFull& player) {
        st_PlayerFull* record = seatNewcomer(player, SEATED);
        if (!record) return nullptr;
        view->addPlayer(record);
        view->updateBtnStart();
        return record;
    }
    // A newcomer during a hand watches it.
    template <typename View>
    void watchRunningHand(View* view, int chair) {
        if (m_state <= AUTO_START) return;
        m_statuses[static_cast<size_t>(chair)] = VIEWER;
        view->setUserView(chair);
    }

private:
    int m_roomByteA = 0;
    int m_roomByteB = 0;
    int32_t m_ownerId = 0;
    int32_t m_roomInt = 0;
};
