#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

// The money actions, each over the game-server socket while the action's condition holds
// (10 s waiting cover; the lobby dispatcher handles the answer) and over the portal otherwise
// (32 s cover; the portal call handles the answer):
// card top-up 8888, prize exchange 8900 and safe box 8902 while the socket is connected; gift
// code 8889 and gold transfer 8901 while a per-game listener is installed.
class MoneyActions {
public:
    // Which road an action took.
    enum class Path { Socket, Portal };

    static Path payCard(int32_t vendorId, const std::string& pin, const std::string& serial, int32_t price);
    static Path giftCode(const std::string& code);
    static Path changeReward(int32_t awardId, int32_t vendorId);
    // gold and receiver as typed; the socket sends their leading numbers.
    static Path tranferGold(const std::string& gold, const std::string& receiver);
    // Safe box: deposit (wallet to box) or withdraw, behind the 32 s cover on both roads. Without
    // a socket it is the plain GET on the payment host, answered to target->selector.
    static Path cashAction(int32_t amount, bool deposit, eng::Ref* target, eng::SEL_HttpResponse selector);

    // The plain safe-box URL ("method=cash_in|cash_out&sk=&amount=&os=1&v=", values escaped).
    static std::string cashActionUrl(int32_t amount, bool deposit);
    static constexpr const char* kCashPath = "/paaxKloxhW";
    static constexpr const char* kCashTag = "news_list";
};
