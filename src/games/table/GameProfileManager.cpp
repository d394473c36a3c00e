/*
 * Passes a user's new balance to the registered seats that show that user. Seats are held as raw
 * pointers, so each must unregister before it is destroyed.
 */
#include "games/table/GameProfileManager.h"

#include <algorithm>

#include "games/table/BaseGameProfile.h"
#include "games/table/st_PlayerFull.h"

GameProfileManager* GameProfileManager::getInstance() {
    static GameProfileManager* instance = new GameProfileManager();
    return instance;
}

void GameProfileManager::registerDelegate(BaseGameProfile* seat) {
    // Registering twice has no effect, so a seat is updated once per call.
    if (std::find(m_seats.begin(), m_seats.end(), seat) == m_seats.end()) m_seats.push_back(seat);
}

void GameProfileManager::unregisterDelegate(BaseGameProfile* seat) {
    m_seats.erase(std::remove(m_seats.begin(), m_seats.end(), seat), m_seats.end());
}

void GameProfileManager::setChipUser(int32_t userId, int64_t money, int delay) {
    // A seat may go while the update runs: walk a copy and skip seats no longer listed.
    const std::vector<BaseGameProfile*> seats = m_seats;
    for (BaseGameProfile* seat : seats) {
        if (!seat || std::find(m_seats.begin(), m_seats.end(), seat) == m_seats.end()) continue;
        st_PlayerFull* player = seat->getPlayerInfo();
        if (!player || player->userId != userId) continue;
        // Poker seats only show the new sum; for the others the player record is changed too,
        // before the seat is told.
        if (seat->getIsPoker()) {
            seat->setChip(money, false, delay);
        } else {
            player->gold = money;
            seat->setChip(player->gold, false, delay);
        }
    }
}
