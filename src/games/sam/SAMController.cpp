#include "games/sam/SAMController.h"

#include <algorithm>

#include "games/sam/SAMCmdREndCard.h"
#include "games/sam/SAMCmdRReconnect.h"
#include "games/sam/SAMCommandIds.h"
#include "games/sam/SAMView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "ui/SocketSend.h"

namespace {

void sendEmpty(int16_t command) {
    CPacket packet(16);
    packet.commandId = command;
    packet.pack();
    SocketSend::send(packet);
}

}  // namespace

SAMController::SAMController(SAMView* view) : TLMNController(view) {}

SAMView* SAMController::getSAMView() const {
    return dynamic_cast<SAMView*>(getTLMNView());
}

void SAMController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    SAMView* view = getSAMView();
    if (!view) return;
    setPlayers(join.players);
    const std::vector<int> statuses = perChair(join.statuses, 0);
    view->setPlayer(join.myChair);
    view->setTableInfo(join.roomBet, join.tableIndex, 0);
    view->setPlayersStatus(statuses);
    bool playing = false;
    for (int chair = 0; chair < kChairs; ++chair) {
        const st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
        if (record.isEmpty()) continue;
        view->addPlayer(record, chair);
        if (statuses[static_cast<size_t>(chair)] == TLMNView::PLAYING) playing = true;
        if (record.userId == join.ownerUserId) view->setOwner(chair);
    }
    view->showStt(playing ? TLMNView::STT_RUNNING : TLMNView::STT_WAITING);
    if (isChair(join.myChair) && statuses[static_cast<size_t>(join.myChair)] == TLMNView::VIEWER)
        sendViewInfo();
    m_roomByte = join.roomByte;
    view->initHu(join.roomBet);
    onJoinRoomSuccess();
}

void SAMController::tableInfoReconnect(const SAMCmdRReconnect& table) {
    SAMView* view = getSAMView();
    if (!view) return;
    setPlayers(table.players);
    std::vector<int> statuses = perChair(table.statuses, 0);
    if (isChair(table.myChair)) statuses[static_cast<size_t>(table.myChair)] = TLMNView::PLAYING;
    view->setPlayer(table.myChair);
    view->setPlayersStatus(statuses);
    bool playing = false;
    int played = 0;
    for (int chair = 0; chair < kChairs; ++chair) {
        const size_t c = static_cast<size_t>(chair);
        const st_PlayerFull& record = m_players[c];
        if (record.isEmpty()) continue;
        view->addPlayer(record, chair);
        const int cards = std::clamp(c < table.cardsInHand.size() ? table.cardsInHand[c] : 0, 0, handSize());
        view->pushHandCard(cards, chair);
        played += handSize() - cards;
        if (statuses[c] == TLMNView::PLAYING) playing = true;
    }
    view->setGameRunning(playing);
    std::vector<int> last = table.lastCards;
    if (last.size() > static_cast<size_t>(handSize())) last.resize(static_cast<size_t>(handSize()));
    const int backs = played - static_cast<int>(last.size());
    if (backs > 0) view->pushPileCards(backs);
    view->pushLastCards(last);
    view->setUpSit();
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(table.passed.size()); ++chair)
        if (table.passed[static_cast<size_t>(chair)]) view->passTurn(chair);
    std::vector<int> mine = table.myCards;
    if (mine.size() > static_cast<size_t>(handSize())) mine.resize(static_cast<size_t>(handSize()));
    view->notifyUndateMyCard(mine);
    view->setTableInfo(table.bet, table.tableIndex, 0);
    view->setUpSit();
    m_roomByte = table.tableByte;
    view->setGameRunning(true);
    if (isChair(table.turnChair)) view->changeTurn(table.turnChair, table.turnSeconds, last.empty());
    if (table.declarePrompt != 0) view->showSamButton(table.declarePrompt - 1);
    view->hideStt();
    view->initHu(table.bet);
    onJoinRoomSuccess();
}

void SAMController::moveMoney(const TLMNCmdRChopMoney& move) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    // The two amounts are independent values, shown as they come.
    if (isChair(move.chairB)) view->updateMoney(move.chairB, move.amountA);
    if (isChair(move.chairA)) view->updateMoney(move.chairA, -move.amountB);
}

void SAMController::endCard(const SAMCmdREndCard& end) {
    TLMNView* view = getTLMNView();
    if (view && isChair(end.chair)) view->endCard(end.chair, end.count, end.ids);
}

void SAMController::samDeclared(int chair) {
    SAMView* view = getSAMView();
    if (!view || !isChair(chair)) return;
    view->hideSamButton();
    view->showSamStt(chair);
}

void SAMController::samSucceeded(int chair) {
    SAMView* view = getSAMView();
    if (view && isChair(chair)) view->showSamSuccess(chair);
}

void SAMController::samFailed(int declarer, int blocker) {
    SAMView* view = getSAMView();
    if (view && isChair(declarer) && isChair(blocker)) view->showSamFailed(blocker, declarer);
}

void SAMController::samPrompt(int seconds) {
    if (SAMView* view = getSAMView()) view->showSamButton(seconds);
}

void SAMController::samCanceled(int chair) {
    SAMView* view = getSAMView();
    if (view && isChair(chair)) view->samCancel(chair);
}

void SAMController::sendSamDeclare() {
    sendEmpty(SAMCommandIds::kSamDeclared);
}

void SAMController::sendSamCanceled() {
    sendEmpty(SAMCommandIds::kSamCanceled);
}
