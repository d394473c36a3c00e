#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// Jackpot amount per bet of the current game (command 1015); class-wide.
class HuConfigVO {
public:
    HuConfigVO() {}

    static std::string content;           // the last jackpot-configuration text
    static rapidjson::Document document;  // its object: bet as decimal text -> amount

    // Keeps the text and parses it when it is not empty; broken JSON leaves no amounts.
    static void updateByJSON(const std::string& text);
    // The amount for a bet; 0 when there is none or the configuration is empty.
    static double getHuByBet(int64_t bet);
};
