#pragma once

#include <string>

// Where a mini-game is asked to be enabled, and the text shown when it is not.
class MiniGamePlace {
public:
    // "GameList" on a mini-game connection (or none), else the connection's game key.
    static std::string current();
    // The "t_m61" text with the game's name in it.
    static std::string disabledText(const std::string& game);
    // A tap on a Tai Xiu button: the window over the table's connection (at `zOrder` in the
    // running scene), or the mini-game connection from the lobby; the "t_m61" tip where Tai Xiu
    // is not enabled.
    static void openTaiXiu(int zOrder);
};
