#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BaCayTables.h"
#include "DoorTables.h"
#include "LiengTables.h"
#include "MauBinhTables.h"
#include "PlayerTables.h"
#include "PokerTables.h"
#include "SamTables.h"
#include "TaiXiuRoom.h"
#include "TienLenRoom.h"
#include "TienLenTables.h"

namespace devserver {

struct TableOptions {
    std::string game = "TienLenDL";  // "TienLenDL", "TienLenTT" or "Samloc"
    std::vector<int64_t> bets{100, 500, 1000};
    // Every table starts from these; the bet, the table index and the seed (room.seed plus the
    // number of tables opened before) are set per join.
    TienLenRoomOptions room;
    // The server's own clock ticks the tables (the stand-alone server); otherwise only advance().
    bool realTime = false;
    // "BauCua" or "XocXoc": a login seats the player at that house-banked door table.
    std::string doorGame;
    DoorRoomOptions door;
    // game "Binh": Mau Binh tables from these (the bet, table index and seed set per join).
    MauBinhRoomOptions maubinh;
    // With game "Lieng": a join at a bet level seats the player at a Lieng table.
    LiengRoomOptions lieng;
    // With game "BaCay" the joins at a bet level open Ba Cay tables made from these.
    BaCayRoomOptions bacay;
    // The Poker tables (joined with 2103) at the same bet levels.
    PokerRoomOptions poker;
    // The Sam tables' own values (declaration round, a declaring bot); the rest comes from room.
    SamRoomOptions sam;
    // Plays the Tai Xiu game for every connection that asks for it (8502).
    bool taiXiu = false;
    TaiXiuRoomOptions taiXiuRoom;
};

// The tables of a dev game server: a join at a bet level (2102) opens one for the logged-in
// player, the table frames of that player's connection go to it, and a login of the same player
// during a hand restores it. Used on the server's thread only.
class GameTables {
public:
    struct Output {
        int connection = 0;
        std::vector<char> bytes;  // one server frame
    };

    explicit GameTables(TableOptions options);

    bool realTime() const { return m_options.realTime; }

    // A login the scenario accepted.
    std::vector<Output> onLogin(int connection, const std::string& token);
    // Every other frame; what is not a table request is left to the scenario.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    // The open table of a player, or null.
    const TienLenRoom* table(const std::string& token) const;
    // Every open table by its player's token.
    std::vector<std::pair<std::string, const TienLenRoom*>> rooms() const;
    const DoorRoom* doorTable(const std::string& token) const { return m_doors.table(token); }
    const MauBinhRoom* mauBinhTable(const std::string& token) const { return m_maubinh.table(token); }
    std::vector<std::pair<std::string, LiengTableState>> liengTables() const { return m_lieng.states(); }
    const BaCayRoom* bacayTable(const std::string& token) const { return m_bacay.table(token); }
    const PokerRoom* pokerTable(const std::string& token) const { return m_poker.table(token); }
    std::vector<std::pair<std::string, const SamRoom*>> samRooms() const { return m_sam.rooms(); }
    const TaiXiuRoom& taiXiu() const { return m_taiXiu; }

    // The client's gold the next table (or Tai Xiu player) starts from: an account kept outside.
    void setClientGold(int64_t gold);
    // What each player's gold moved at the tables and in Tai Xiu since the last call, by token.
    std::map<std::string, int64_t> takeGoldChanges();

private:
    TableOptions m_options;
    TienLenTables m_tables;
    DoorTables m_doors;
    MauBinhTables m_maubinh;
    LiengTables m_lieng;
    BaCayTables m_bacay;
    PokerTables m_poker;
    SamTables m_sam;
    TaiXiuRoom m_taiXiu;
    bool m_goldSet = false;
    int64_t m_clientGold = 0;
    std::map<std::string, int64_t> m_taiXiuGold;  // Tai Xiu gold last noted, by token
};

}  // namespace devserver
