#pragma once

#include <array>

#include "games/maubinh/rules/MBGroupCardLogic.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"

// Comparison of Mau Binh chi and whole hands as the client shows them; the server settles for real.
class MBGameRule {
public:
    // 1 when chi a is stronger, -1 when b is, 0 when they are equal.
    static int SoSanhChi(const MBGroupCardLogic& a, const MBGroupCardLogic& b);
    // The first hand's chi balance, the second's, the first's total, the second's total, what the first
    // gains and what the second gains.
    static std::array<int, 6> SoSanhBai(const MBPlayerCardLogic& first, const MBPlayerCardLogic& second);
    // Bonus of a special hand kind.
    static int specialBonus(int handKind);
};
