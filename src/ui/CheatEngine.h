#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Developer commands for testing game servers, typed in the table chat or sent by the money
// panel: gold (9001), a card layout for the next deal (9000) and the Poker cards (3033). The
// server decides whether it honours them.
class CheatEngine {
public:
    // A code typed in the chat (it starts with "-"): "-gold N", "-cN", "-pc a,b,..", "-pl a,b,..".
    // A code that ends at its prefix, or whose number or list is malformed, sends nothing.
    // True when something was sent.
    static bool sendCode(const std::string& text);

    // 9001 with [n][0][0] ([n][int 0] at a Mau Binh table).
    static void cheatMoney(int64_t n);
    static void cheatLevel(int64_t n);
    // 9000 with the test layout n of the game the socket is set for; other games send nothing.
    static void cheatCard(int n);
    // 9000 with the built-in list n.
    static void cheatCardTL(int n);
    // "-pc ids" (flag 1) or "-pl ids" (flag 0) as 3033; false (nothing sent) otherwise.
    static bool cheatPoker(const std::string& text);
    // The atoi values of the pieces between separators; a separator at the very end adds a 0.
    static std::vector<int> split(const std::string& text, const std::string& separator);

    // A whole number (blanks around it allowed, a sign only when `signedValue`) within int64.
    static bool readNumber(const std::string& text, bool signedValue, int64_t& value);
    // A list of ids split as above, each piece a number; false for an empty or malformed list.
    static bool readIds(const std::string& text, std::vector<int>& ids);
    // The score refresh (1007, empty) the money panel sends after a money code.
    static void refreshScore();
};
