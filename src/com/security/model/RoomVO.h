#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One table of a channel list.
struct st_Table {
    int id = 0;
    int64_t stake = 0;
    int players = 0;
};

// One channel of the game configuration (command 1004).
struct st_channelData {
    std::vector<st_Table> tables;  // never filled by the running client
    int id = 0;                    // channel index
    std::string name;
    int64_t minGold = 0;
    int64_t maxGold = 0;  // -1 for the last channel: no upper bound
    std::vector<int64_t> bets;
    int leafStart = 0;
    int leafEnd = 0;
    int comission = 0;
    int jackpotLevel = 0;
    int64_t jackpot = 0;
    std::vector<int> chankenh;  // the channel's list from "chankenh"
};

// Room settings and why the player left the last table; class-wide.
class RoomVO {
public:
    RoomVO() {}

    static constexpr int kReasonNone = -2;
    static constexpr int kReasonClientClosed = 20;
    static constexpr int kReasonLost = 3;

    // -2 none, 20 the client closed the connection, 3 unexpected loss, else a kick
    // reason; back to -2 once shown.
    static int outRoomReason;

    static int maxChanel;
    static int maxLeaf;
    static int maxRoomPerChannel;
    static int maxUserPerChannel;
    static int limitUser;
    static int updateTableTime;
    static int updateTopUserTime;
    static int timeCreateTableDelay;
    static std::vector<st_channelData> channels;

    static void clearAllChanel() { channels.clear(); }
    // Empties the table list of channel i (nothing when i is out of range).
    static void clearChanelData(int i);

    static bool compareIdIncr(const st_Table& a, const st_Table& b) { return a.id < b.id; }
    static bool compareIdDesc(const st_Table& a, const st_Table& b) { return a.id > b.id; }
    static bool compareStakeIncr(const st_Table& a, const st_Table& b) { return a.stake < b.stake; }
    static bool compareStakeDesc(const st_Table& a, const st_Table& b) { return a.stake > b.stake; }
    static bool comparePlayersIncr(const st_Table& a, const st_Table& b) { return a.players < b.players; }
    static bool comparePlayersDesc(const st_Table& a, const st_Table& b) { return a.players > b.players; }
    // Sort the table list of channel i (nothing when i is out of range).
    static void sortByIdInc(int i) { sortChannel(i, compareIdIncr); }
    static void sortByIdDesc(int i) { sortChannel(i, compareIdDesc); }
    static void sortByStakeInc(int i) { sortChannel(i, compareStakeIncr); }
    static void sortByStakeDesc(int i) { sortChannel(i, compareStakeDesc); }
    static void sortByPlayersInc(int i) { sortChannel(i, comparePlayersIncr); }
    static void sortByPlayersDesc(int i) { sortChannel(i, comparePlayersDesc); }

private:
    static void sortChannel(int i, bool (*less)(const st_Table&, const st_Table&));
};
