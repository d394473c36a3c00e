/*
 * Ties the command ids of a turn-based table to calls on the game's controller. Each route names
 * the struct its packet is read as, and a small handler passes that struct or its fields on. The
 * two opening commands go through `TableGate` first, because they may arrive before a table is
 * there, while the turn commands go straight to the controller and so belong to a table already
 * open. The handlers keep no table state: they ask `Game::controller()` afresh on each packet, so
 * they follow whichever table is current.
 */
#pragma once

#include <cstdint>

#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/table/TableGate.h"
#include "games/table/TableListener.h"
#include "games/tlmn/TLMNCmdRAutoStart.h"
#include "games/tlmn/TLMNCmdRChangeTurn.h"
#include "games/tlmn/TLMNCmdRGameEnd.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRGameStart.h"
#include "games/tlmn/TLMNCmdRKick.h"
#include "games/tlmn/TLMNCmdRMyCards.h"
#include "games/tlmn/TLMNCmdRPassTurn.h"
#include "games/tlmn/TLMNCmdRPassTurnInfo.h"
#include "games/tlmn/TLMNCmdRPlayCard.h"
#include "games/tlmn/TLMNCmdRPlayerLeft.h"
#include "games/tlmn/TLMNCmdRSuddenWin.h"
#include "games/tlmn/TLMNCmdRUpdateMatch.h"
#include "games/tlmn/TLMNCmdRViewInfo.h"
#include "games/tlmn/TLMNCommandIds.h"

// What the listeners of the turn tables (Tien Len, Sam) share: the same bytes for the join, the
// restore and the turn commands, handed to the same controller steps. `Game` names its table's
// `sceneFactory` and `controller()`; the commands a game reads its own way it routes itself.
template <class Game>
class TurnTableListener : public TableListener<Game> {
protected:
    // Adds no routes itself; a derived listener calls `routeOpening` and `routeTurnCommands` for
    // the groups it wants.
    explicit TurnTableListener(const char* who) : TableListener<Game>(who) {}

    // The join and the restore (read with `Reconnect`) open the table through the frame's gate.
    template <class Reconnect>
    void routeOpening(int viewTag) {
        // `this->template` is required here: the base class depends on `Game`, so without it the
        // compiler would read the `<` as a comparison.
        this->template route<CmdReceiveJoinRoomSuccess>(
            TableCommandIds::kJoinRoomSuccess, [viewTag](CmdReceiveJoinRoomSuccess& p) {
                // The gate must succeed before the controller is asked for, since the controller
                // belongs to the table being opened. The view tag is captured by value because the
                // handler runs after this function has returned.
                if (TableGate::open(TableListener<Game>::gameController, Game::sceneFactory, viewTag, true))
                    if (auto* c = Game::controller()) c->joinRoomSuccess(p);
            });
        // Same path as the join, but the gate gets false as its last argument, and the struct is
        // the game's own because each game may restore from a different layout.
        this->template route<Reconnect>(TableCommandIds::kReconnect, [viewTag](Reconnect& p) {
            if (TableGate::open(TableListener<Game>::gameController, Game::sceneFactory, viewTag, false))
                if (auto* c = Game::controller()) c->tableInfoReconnect(p);
        });
    }

    // Call this once the opening routes are settled for the game; a command that a game reads
    // differently needs its own route under its own id.
    void routeTurnCommands() {
        namespace ids = TLMNCommandIds;
        this->template route<CmdReceiveNewUserJoin>(
            TableCommandIds::kNewUserJoin,
            [](CmdReceiveNewUserJoin& p) { Game::controller()->newUserJoin(p); });
        this->template route<TLMNCmdRPlayerLeft>(
            ids::kPlayerLeft, [](TLMNCmdRPlayerLeft& p) { Game::controller()->playerLeft(p.chair); });
        this->template route<TLMNCmdRKick>(
            ids::kKicked, [](TLMNCmdRKick& p) { Game::controller()->kicked(p.chair, p.reason); });
        this->template route<TLMNCmdRAutoStart>(
            ids::kAutoStart, [](TLMNCmdRAutoStart& p) { Game::controller()->autoStart(p.seconds); });
        this->template route<TLMNCmdRGameStart>(
            ids::kGameStart, [](TLMNCmdRGameStart& p) { Game::controller()->gameStart(p); });
        // The end of a hand carries nothing the controller needs, so the struct is left unnamed.
        this->template route<TLMNCmdRGameEnd>(ids::kGameEnd,
                                              [](TLMNCmdRGameEnd&) { Game::controller()->gameEnd(); });
        this->template route<TLMNCmdRGameResult>(
            ids::kGameResult, [](TLMNCmdRGameResult& p) { Game::controller()->gameResult(p); });
        this->template route<TLMNCmdRChangeTurn>(
            ids::kChangeTurn, [](TLMNCmdRChangeTurn& p) { Game::controller()->changeTurn(p); });
        this->template route<TLMNCmdRSuddenWin>(
            ids::kSuddenWin, [](TLMNCmdRSuddenWin& p) { Game::controller()->suddenWin(p.chair, p.kind); });
        this->template route<TLMNCmdRMyCards>(ids::kMyCards,
                                              [](TLMNCmdRMyCards& p) { Game::controller()->myCards(p.ids); });
        this->template route<TLMNCmdRPlayCard>(
            ids::kPlayCard, [](TLMNCmdRPlayCard& p) { Game::controller()->playCard(p.ids, p.chair); });
        this->template route<TLMNCmdRPassTurn>(
            ids::kPassTurn, [](TLMNCmdRPassTurn& p) { Game::controller()->passTurn(p.chair); });
        // Unlike the single chair of a pass, this hands over the whole list of flags at once.
        this->template route<TLMNCmdRPassTurnInfo>(
            ids::kPassTurnInfo, [](TLMNCmdRPassTurnInfo& p) { Game::controller()->passTurnInfo(p.flags); });
        this->template route<TLMNCmdRUpdateMatch>(
            ids::kUpdateMatch, [](TLMNCmdRUpdateMatch& p) { Game::controller()->updateMatch(p); });
        this->template route<TLMNCmdRViewInfo>(
            ids::kViewInfo, [](TLMNCmdRViewInfo& p) { Game::controller()->notifyViewInfo(p); });
        // Added to the router directly, since the handler ignores the packet's content and needs
        // no struct to read it into.
        this->m_router.add(this, static_cast<uint16_t>(ids::kDeterminePlayer),
                           [](CPacket&) { Game::controller()->determinePlayer(); });
    }
};
