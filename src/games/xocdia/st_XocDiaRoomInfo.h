#pragma once

#include <cstdint>
#include <vector>

// The room settings of 3309: the banker, the chips and the door ratios.
struct st_XocDiaRoomInfo {
    bool hasBanker = false;
    int bankerChair = -1;  // 127 after a round start without a banker
    int spareByte = 0;
    int32_t bankerGold = 0;  // needed to register as banker
    int32_t secondNumber = 0;
    int32_t thirdNumber = 0;
    std::vector<int32_t> chips;
    float ratioBig = 0;  // doors 5 and 6
    float ratio014 = 0;  // doors 0, 1 and 4
    float ratio23 = 0;   // doors 2 and 3

    // The payout factor of a door; 0 for a code that is no door.
    float getHs(int door) const {
        switch (door) {
            case 5:
            case 6:
                return ratioBig;
            case 0:
            case 1:
            case 4:
                return ratio014;
            case 2:
            case 3:
                return ratio23;
            default:
                return 0;
        }
    }
    // The unit that counts flying coins: the third chip value, 0 when the room has none.
    int32_t coinUnit() const { return chips.size() > 2 && chips[2] > 0 ? chips[2] : 0; }

    // Coins flying back for a refund: amount / unit, 3 to 20; a room without a unit flies 3.
    int refundCoins(int64_t amount) const {
        const int32_t unit = coinUnit();
        if (unit == 0) return 3;
        const int64_t n = amount / unit;
        return n < 3 ? 3 : (n > 19 ? 20 : static_cast<int>(n));
    }
    // Coins flying from a winning door: bet * factor / unit in single floats, 3 to 25; a room
    // without a unit flies 3.
    int payoutCoins(int64_t bet, int door) const {
        const int32_t unit = coinUnit();
        if (unit == 0) return 3;
        const float n = static_cast<float>(bet) * getHs(door) / static_cast<float>(unit);
        if (!(n < 25.0f)) return n >= 25.0f ? 25 : 3;  // 25 and up, or no number at all
        const int k = static_cast<int>(n);
        return k <= 2 ? 3 : k;
    }
};
