/*
 * Turns received table packets into view calls and sends the table's own commands. A join, a match
 * update and a reconnect replace the four records in m_players through setPlayers and then rebuild
 * the seats on the view, while newUserJoin changes a single record. The handlers fetch the view
 * first and make no view calls once it is gone. Sending a play or a pass leaves the view alone;
 * the table changes when playCard or passTurn handles a received command. Someone not in the hand
 * asks for it with sendViewInfo, and notifyViewInfo draws it.
 */
#include "games/tlmn/TLMNController.h"

#include <algorithm>
#include <utility>

#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/tlmn/CmdSendPlayCard.h"
#include "games/tlmn/TLMNCmdRChangeTurn.h"
#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "games/tlmn/TLMNCmdREndCard.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRGameStart.h"
#include "games/tlmn/TLMNCmdRReconnect.h"
#include "games/tlmn/TLMNCmdRUpdateMatch.h"
#include "games/tlmn/TLMNCmdRViewInfo.h"
#include "games/tlmn/TLMNCommandIds.h"
#include "games/tlmn/TLMNView.h"
#include "ui/SocketSend.h"

TLMNController::TLMNController(TLMNView* view) : BaseController(view) {
    setLeaveTips("c_m2502_2", "c_m2502_1");
}

// The cast relies on the constructor taking nothing but a TLMNView; a null view stays null through
// it.
TLMNView* TLMNController::getTLMNView() const {
    return static_cast<TLMNView*>(getView());
}

// A chair outside 0 to 3 gets one shared empty record, so the returned reference is valid for
// whatever number comes in.
const st_PlayerFull& TLMNController::getPlayer(int chair) const {
    static const st_PlayerFull none;
    return isChair(chair) ? m_players[static_cast<size_t>(chair)] : none;
}

// Overwrites all four records: chairs past the end of a short list become empty, and records past
// the fourth are dropped. The position in the list decides the chair, whatever the record itself
// says.
void TLMNController::setPlayers(const std::vector<st_PlayerFull>& players) {
    for (int chair = 0; chair < kChairs; ++chair) {
        st_PlayerFull record;
        if (chair < static_cast<int>(players.size())) record = players[static_cast<size_t>(chair)];
        record.chair = chair;
        m_players[static_cast<size_t>(chair)] = record;
    }
}

// With fill 0, {2, 1} becomes {2, 1, 0, 0} and a fifth entry is dropped. Callers index the result
// by chair without a size check, so it must stay four long.
std::vector<int> TLMNController::perChair(const std::vector<int>& list, int fill) {
    std::vector<int> out(kChairs, fill);
    for (size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i];
    return out;
}

// A negative chair turns into a huge index and, like one past the end, counts as 0 cards. With a
// hand of 13, a count of 20 gives 13 and -2 gives 0.
int TLMNController::cardsIn(const std::vector<int>& counts, int chair) const {
    const size_t c = static_cast<size_t>(chair);
    return std::clamp(c < counts.size() ? counts[c] : 0, 0, handSize());
}

std::vector<int> TLMNController::clipHand(std::vector<int> ids) const {
    if (ids.size() > static_cast<size_t>(handSize())) ids.resize(static_cast<size_t>(handSize()));
    return ids;
}

// With 9 cards played and a last play of 2, 7 backs go down first and the 2 faces after them. A
// last play larger than `played` adds no backs.
bool TLMNController::pushPile(TLMNView* view, int played, std::vector<int> last) const {
    last = clipHand(std::move(last));
    const int backs = played - static_cast<int>(last.size());
    if (backs > 0) view->pushPileCards(backs);
    view->pushLastCards(last);
    return last.empty();
}

int TLMNController::joinTableByte(const CmdReceiveJoinRoomSuccess& join) const {
    return join.roomByte2;
}

// The chair test must come first, since it guards the index; `statuses` needs an entry for each
// chair, as perChair gives.
bool TLMNController::joinWatches(int myChair, const std::vector<int>& statuses) const {
    return !isChair(myChair) || statuses[static_cast<size_t>(myChair)] != TLMNView::PLAYING;
}

// Fills the records and padded statuses first, because the seat loop and the watch test below read
// them.
void TLMNController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    setPlayers(join.players);
    const std::vector<int> statuses = perChair(join.statuses, 0);
    view->setPlayer(join.myChair);
    view->setTableInfo(join.roomBet, join.tableIndex, joinTableByte(join));
    view->setPlayersStatus(statuses);
    bool playing = false;
    for (int chair = 0; chair < kChairs; ++chair) {
        const st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
        // An empty seat is skipped whole, so its status cannot mark the table as running and it
        // cannot match the owner's id.
        if (record.isEmpty()) continue;
        view->addPlayer(record, chair);
        if (statuses[static_cast<size_t>(chair)] == TLMNView::PLAYING) playing = true;
        if (record.userId == join.ownerUserId) view->setOwner(chair);
    }
    view->showStt(playing ? TLMNView::STT_RUNNING : TLMNView::STT_WAITING);
    if (joinWatches(join.myChair, statuses)) sendViewInfo();
    m_roomByte = join.roomByte;
    view->initHu(join.roomBet);
    onJoinRoomSuccess();
}

void TLMNController::updateMatch(const TLMNCmdRUpdateMatch& update) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    view->updateMatch();
    setPlayers(update.players);
    const std::vector<int> statuses = perChair(update.statuses, 0);
    view->setPlayer(update.myChair);
    view->setPlayersStatus(statuses);
    for (int chair = 0; chair < kChairs; ++chair) {
        const st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
        if (!record.isEmpty()) view->addPlayer(record, chair);
    }
    // Narrower than joinWatches: a seated chair that is not playing sends no request here, but
    // does after a join.
    if (!isChair(update.myChair) || statuses[static_cast<size_t>(update.myChair)] == TLMNView::VIEWER)
        sendViewInfo();
}

// Works out the pile from what is missing from the hands: with hands of 13, two playing chairs
// holding 10 and 8 cards have put down 3 + 5 = 8.
void TLMNController::notifyViewInfo(const TLMNCmdRViewInfo& info) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    int roundCards = 0;
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(info.playing.size()); ++chair) {
        if (!info.playing[static_cast<size_t>(chair)]) continue;
        const size_t c = static_cast<size_t>(chair);
        const int cards = cardsIn(info.cardsInHand, chair);
        view->pushHandCard(cards, chair);
        roundCards += handSize() - cards;
        // A rank of -1, or a list too short to reach this chair, means no rank is shown.
        const int rank = c < info.ranks.size() ? info.ranks[c] : -1;
        if (rank != -1) view->showRank(rank, chair);
    }
    pushPile(view, roundCards, std::vector<int>(info.lastCards.begin(), info.lastCards.end()));
}

bool TLMNController::restoreHand(TLMNView* view, const SheddingReconnect& table) {
    setPlayers(table.players);
    std::vector<int> statuses = perChair(table.statuses, 0);
    // The player's own chair counts as playing whatever the list says, so the cards gone from that
    // hand are added to the pile.
    if (isChair(table.myChair)) statuses[static_cast<size_t>(table.myChair)] = TLMNView::PLAYING;
    view->setPlayer(table.myChair);
    view->setPlayersStatus(statuses);
    bool playing = false;
    int roundCards = 0;
    for (int chair = 0; chair < kChairs; ++chair) {
        const size_t c = static_cast<size_t>(chair);
        const st_PlayerFull& record = m_players[c];
        if (record.isEmpty()) continue;
        const bool inHand = statuses[c] == TLMNView::PLAYING;
        if (inHand) playing = true;
        view->addPlayer(record, chair);
        const int cards = cardsIn(table.cardsInHand, chair);
        view->pushHandCard(cards, chair);
        // Only a chair dealt into this hand put cards on the pile; a seated watcher holds none.
        if (inHand) roundCards += handSize() - cards;
    }
    view->setGameRunning(playing);
    const bool noLastPlay = pushPile(view, roundCards, table.lastCards);
    view->setUpSit();
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(table.passed.size()); ++chair)
        if (table.passed[static_cast<size_t>(chair)]) view->passTurn(chair);
    // The own cards are cut to a hand's size, as the last play is in pushPile.
    view->notifyUndateMyCard(clipHand(table.myCards));
    return noLastPlay;
}

// Restores the seats and cards through restoreHand, then adds the bet, table info and turn that it
// leaves to its caller.
void TLMNController::tableInfoReconnect(const TLMNCmdRReconnect& table) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    const bool noLastPlay = restoreHand(view, table);
    view->setTableInfo(table.bet, table.tableIndex, table.winLoseFlag);
    m_roomByte = table.roomByte;
    view->hideStt();
    // Overrides the value restoreHand set from the statuses: after a reconnect the game counts as
    // running.
    view->setGameRunning(true);
    // With no last play face up there is nothing to beat, so the turn is passed on as opening a
    // new round. A turn chair outside 0 to 3 starts no turn.
    if (isChair(table.turnChair)) view->changeTurn(table.turnChair, table.turnSeconds, noLastPlay);
    view->initHu(table.bet);
    onJoinRoomSuccess();
}

// Takes over the one record for this chair and drops the packet when the chair is out of range.
void TLMNController::newUserJoin(const CmdReceiveNewUserJoin& join) {
    TLMNView* view = getTLMNView();
    const int chair = join.player.chair;
    if (!view || !isChair(chair)) return;
    st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
    record = join.player;
    record.avatarIdCopy = join.player.avatarId;
    record.chair = chair;
    // The view holds the current statuses, so they are copied, changed for this chair and handed
    // back; the copy must reach index 3.
    std::vector<int> statuses(view->getStatuses().begin(), view->getStatuses().end());
    statuses[static_cast<size_t>(chair)] = TLMNView::SEATED;
    view->setPlayersStatus(statuses);
    view->addPlayer(record, chair);
}

// Chair 255, which names nobody, fails the range test and is ignored. The record in m_players
// stays until setPlayers or newUserJoin replaces it.
void TLMNController::playerLeft(int chair) {
    TLMNView* view = getTLMNView();
    if (view && isChair(chair)) view->playerLeaveRoom(chair);
}

void TLMNController::kicked(int chair, int reason) {
    if (TLMNView* view = getTLMNView()) view->notifyKickFromRoom(chair, reason, 0);
}

void TLMNController::newOwner(int chair) {
    if (TLMNView* view = getTLMNView()) view->setOwner(chair);
}

// A countdown of zero or less is not started, but the popup is removed either way.
void TLMNController::autoStart(int seconds) {
    TLMNView* view = getTLMNView();
    if (view && seconds > 0) view->autoStart(seconds);
    removePopupTrungHu();
}

void TLMNController::gameStart(const TLMNCmdRGameStart& start) {
    if (TLMNView* view = getTLMNView())
        view->gameStart(start.firstByte, start.value, start.suddenWin, start.flag2, start.flag3);
}

void TLMNController::gameEnd() {
    if (TLMNView* view = getTLMNView()) view->gameEnd();
}

// The answer goes out even when the view is gone, because the server waits for it after a result.
void TLMNController::gameResult(const TLMNCmdRGameResult& result) {
    if (TLMNView* view = getTLMNView()) view->showGameResult(result.money, result.ranks, result.flags);
    sendKeepConnect();
}

void TLMNController::changeTurn(const TLMNCmdRChangeTurn& turn) {
    TLMNView* view = getTLMNView();
    if (view && isChair(turn.chair)) view->changeTurn(turn.chair, turn.seconds, turn.newRound);
}

void TLMNController::suddenWin(int chair, int kind) {
    TLMNView* view = getTLMNView();
    if (view && isChair(chair)) view->notifySuddenWin(chair, kind);
}

// A list that is too long is cut to a hand here, whereas playCard drops such a play whole.
void TLMNController::myCards(const std::vector<int>& ids) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    view->notifyUndateMyCard(clipHand(ids));
}

void TLMNController::playCard(const std::vector<int>& ids, int chair) {
    TLMNView* view = getTLMNView();
    if (view && isChair(chair) && ids.size() <= static_cast<size_t>(handSize())) view->playCard(ids, chair);
}

void TLMNController::passTurn(int chair) {
    TLMNView* view = getTLMNView();
    if (view && isChair(chair)) view->passTurn(chair);
}

void TLMNController::passTurnInfo(const std::vector<bool>& flags) {
    if (TLMNView* view = getTLMNView()) view->passTurnInfo(flags);
}

// The two chairs are checked separately, so a bad one does not hold back the other's change.
void TLMNController::chopMoney(const TLMNCmdRChopMoney& chop) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    if (isChair(chop.chairB)) view->updateMoney(chop.chairB, chop.amountB);
    if (isChair(chop.chairA)) view->updateMoney(chop.chairA, chop.amountA);
}

// The reader already limits the ids to 13, so the chair is what remains to be checked.
void TLMNController::endCard(const TLMNCmdREndCard& end) {
    TLMNView* view = getTLMNView();
    if (view && isChair(end.chair)) view->endCard(end.chair, static_cast<int>(end.ids.size()), end.ids);
}

void TLMNController::determinePlayer() {
    if (TLMNView* view = getTLMNView()) view->notifyDeterminePlayer();
}

void TLMNController::ready() {
    sendEmpty(TLMNCommandIds::kReady);
}

// The ids go in the order given; putData must follow the last addCard and come before the send.
void TLMNController::sendPlayCard(const std::vector<int>& ids) {
    CmdSendPlayCard packet;
    for (int id : ids) packet.addCard(id);
    packet.putData();
    SocketSend::send(packet);
}

void TLMNController::sendPassTurn() {
    sendEmpty(TLMNCommandIds::kPassTurn);
}

void TLMNController::sendDeterminePlayer() {
    sendEmpty(TLMNCommandIds::kDeterminePlayer);
}

void TLMNController::sendViewInfo() {
    sendEmpty(TLMNCommandIds::kViewInfoRequest);
}

void TLMNController::sendKeepConnect() {
    sendEmpty(TLMNCommandIds::kKeepConnect);
}

// The leave request uses the same command id as the received notice that a player left.
void TLMNController::sendQuitRoom() {
    sendEmpty(TLMNCommandIds::kPlayerLeft);
}
