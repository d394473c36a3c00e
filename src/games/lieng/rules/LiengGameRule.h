#pragma once

#include <vector>

// The comparison entries Lieng took over from Mau Binh. The server settles every Lieng hand, so
// they compare nothing: a chi is always even and a whole hand gives no result.
class LiengGameRule {
public:
    // 0 whatever the two chi hold.
    static int SoSanhChi(const std::vector<int>& a, const std::vector<int>& b);
    // Empty whatever the two hands hold.
    static std::vector<int> SoSanhBai(const std::vector<int>& first, const std::vector<int>& second);
};
