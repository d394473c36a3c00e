/*
 * Turns a result code into coins and doors. Codes 0 to 4 name an exact colour split, while 5 and 6
 * are the even and odd doors, which win beside it. redCoins is the range check for the others: its
 * -1 makes winningDoors and bowlCoins return empty lists.
 */
#include "games/xocxoc/st_XocDiaSlotInfo.h"

const char* st_XocDiaSlotInfo::getSlotName(int code) {
    static const char* const kNames[] = {"CUA_4_DO", "CUA_4_DEN", "CUA_3_DO", "CUA_3_DEN",
                                         "CUA_2_2",  "CUA_CHAN",  "CUA_LE"};
    if (code < 0 || code > CUA_LE) return "UNKNOWN";
    return kNames[code];
}

// Sorts by the number of red coins: 4, 0 and 2 are even, 3 and 1 are odd.
int st_XocDiaSlotInfo::XDgetCuaDai(int code) {
    switch (code) {
        case CUA_4_DO:
        case CUA_4_DEN:
        case CUA_2_2:
        case CUA_CHAN:
            return CUA_CHAN;
        case CUA_3_DO:
        case CUA_3_DEN:
        case CUA_LE:
            return CUA_LE;
        default:
            return -1;
    }
}

int st_XocDiaSlotInfo::redCoins(int result) {
    static const int kRed[] = {4, 0, 3, 1, 2};
    if (result < 0 || result > CUA_2_2) return -1;
    return kRed[result];
}

std::vector<int> st_XocDiaSlotInfo::winningDoors(int result) {
    if (redCoins(result) < 0) return {};
    std::vector<int> doors;
    // An even split has no small door on the board, so result 4 gives door 5 alone, while result 3
    // gives 3 and 6.
    if (result != CUA_2_2) doors.push_back(result);
    doors.push_back(XDgetCuaDai(result));
    return doors;
}

std::vector<int> st_XocDiaSlotInfo::bowlCoins(int result, const std::function<long()>& draw) {
    const int red = redCoins(result);
    if (red < 0) return {};
    std::vector<int> coins(kCoins, kBlackFace);
    std::vector<int> free{0, 1, 2, 3};
    for (int i = 0; i < red; ++i) {
        // Taken unsigned, so even a negative draw picks a free place.
        const size_t k = static_cast<size_t>(static_cast<unsigned long>(draw()) % free.size());
        coins[static_cast<size_t>(free[k])] = kRedFace;
        // A used place is removed, so no two red coins share one. For result 4 with draws 5 and 5,
        // 5 % 4 takes place 1, then 5 % 3 takes place 3.
        free.erase(free.begin() + static_cast<long>(k));
    }
    return coins;
}
