/*
 * Carries the Chan table's server packets to its view and the player's actions back to the server.
 * A handler fetches the view through a weak link and passes the packet's fields on; once the view
 * is gone, nothing more reaches the table. Whole-table packets go through refillTable and single
 * arrivals through seat; both write statuses into the view's ChanGameLogic and records into
 * m_players. Outgoing actions all end in sendPacket and change no table state here.
 */
#include "games/chan/ChanControllers.h"

#include "com/security/model/RoomVO.h"
#include "com/security/network/CPacket.h"
#include "engine/base/Log.h"
#include "games/chan/ChanCommandIds.h"
#include "games/chan/ChanView.h"
#include "games/chan/CmdReceiveChanBocCai.h"
#include "games/chan/CmdReceiveChanBocLoc.h"
#include "games/chan/CmdReceiveChanGetCard.h"
#include "games/chan/CmdReceiveChanJoinRoomSuccess.h"
#include "games/chan/CmdReceiveChanKickFromRoom.h"
#include "games/chan/CmdReceiveChanNewUserJoin.h"
#include "games/chan/CmdReceiveChanNewViewTakeChair.h"
#include "games/chan/CmdReceiveChanNotifyChangeTurn.h"
#include "games/chan/CmdReceiveChanNotifyGameStart.h"
#include "games/chan/CmdReceiveChanNotifyU.h"
#include "games/chan/CmdReceiveChanNotifyUpdateMyCard.h"
#include "games/chan/CmdReceiveChanThrowCard.h"
#include "games/chan/CmdReceiveChanUpdateAutoStart.h"
#include "games/chan/CmdReceiveChanUpdateMatch.h"
#include "games/chan/CmdReceiveChanUpdateOwnerRoom.h"
#include "games/chan/CmdReceiveChanUserExitRoom.h"
#include "ui/SocketSend.h"

namespace {
// Chair statuses as seat() stores them in ChanGameLogic. kViewer is also what joinRoomSuccess and
// updateMatch look for in my own chair before they ask for the table.
constexpr uint8_t kSeated = 1;
constexpr uint8_t kViewer = 4;
// Exclusive bound: a value of 10 does nothing, 11 starts the view's auto start.
constexpr int kAutoStartAbove = 10;

// A negative byteValue means an empty body. The mark is -1 and not 0 because 0 is a real body
// byte, which sendBocCai sends. The body has to be in the buffer before pack() runs.
void sendPacket(int16_t command, int byteValue = -1) {
    CPacket packet(1000);
    packet.commandId = command;
    if (byteValue >= 0) packet.buffer.putByte(byteValue);
    packet.pack();
    SocketSend::send(packet);
}
}  // namespace

ChanControllers::ChanControllers(ChanView* view) : BaseController(nullptr), m_view(view) {}

// The view may be destroyed first; the weak link then gives null and there is nobody to tell.
ChanControllers::~ChanControllers() {
    if (ChanView* view = m_view.get()) view->forgetController(this);
}

// Drops the link only when the caller is the view held here, so a call for some other view leaves
// the current one connected.
void ChanControllers::forgetView(const ChanView* view) {
    if (m_view.get() == view) m_view.reset();
}

// A chair out of range gets a shared default record, so callers need no check of their own. For a
// valid chair the reference points into m_players, and its contents change with the next seat() or
// refillTable().
const st_PlayerChan& ChanControllers::getPlayer(int chair) const {
    static const st_PlayerChan none;
    return validChair(chair) ? m_players[static_cast<size_t>(chair)] : none;
}

// Clearing comes first, because the statuses, records and my chair written afterwards would
// otherwise be mixed with the last table's. Either list may be shorter than kChairs: a chair past
// the end of records keeps a default record, and one past the end of statuses keeps what
// clearTable left. The caller still has to add the players to the view.
ChanView* ChanControllers::refillTable(int myChair, const std::vector<int>& statuses,
                                       const std::vector<st_PlayerChan>& records) {
    ChanView* view = getChanView();
    if (!view) return nullptr;
    view->clearTable();
    ChanGameLogic& logic = view->getLogic();
    m_players = {};
    logic.myChair = static_cast<uint8_t>(myChair);
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair) {
        const size_t i = static_cast<size_t>(chair);
        if (i < statuses.size()) logic.setStatus(chair, static_cast<uint8_t>(statuses[i]));
        if (i < records.size()) m_players[i] = records[i];
    }
    return view;
}

// Only chairs with a user are drawn, and the owner is marked inside the same loop after addPlayer,
// so an owner byte that names an empty chair marks nobody.
void ChanControllers::joinRoomSuccess(const CmdReceiveChanJoinRoomSuccess& p) {
    ChanView* view = refillTable(p.myChair, p.statuses, p.records);
    if (!view) return;
    ChanGameLogic& logic = view->getLogic();
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair) {
        const size_t i = static_cast<size_t>(chair);
        if (i >= p.records.size() || p.records[i].userId == st_PlayerChan::kEmpty) continue;
        view->addPlayer(p.records[i].money, p.records[i].displayName, chair);
        // The owner byte names the owner's chair.
        if (p.ownerChair == chair) view->setOwner(chair);
    }
    // The range check stands before getStatus because my chair may be no chair at all.
    if (validChair(p.myChair) && logic.getStatus(p.myChair) == kViewer) sendViewInfo();
}

void ChanControllers::updateMatch(const CmdReceiveChanUpdateMatch& p) {
    ChanView* view = refillTable(p.myChair, p.statuses, p.records);
    if (!view) return;
    ChanGameLogic& logic = view->getLogic();
    for (int chair = 0; chair < ChanGameLogic::kChairs; ++chair) {
        const size_t i = static_cast<size_t>(chair);
        if (i >= p.records.size() || p.records[i].isEmpty()) continue;
        view->addPlayer(p.records[i].money, p.records[i].displayName, chair);
    }
    // Unlike a join, having no chair also counts as watching here. That test comes first, so
    // getStatus is not asked about kNoChair.
    if (p.myChair == ChanGameLogic::kNoChair || logic.getStatus(p.myChair) == kViewer) sendViewInfo();
}

// Record and status are stored before addPlayer, so whatever the view reads while it builds the
// seat is already current. A bad chair is dropped before anything is written.
void ChanControllers::seat(int chair, const st_PlayerChan& record, uint8_t status) {
    ChanView* view = getChanView();
    if (!view || !validChair(chair)) return;
    m_players[static_cast<size_t>(chair)] = record;
    view->getLogic().setStatus(chair, status);
    view->addPlayer(record.money, record.displayName, chair);
}

void ChanControllers::newUserJoinRoom(const CmdReceiveChanNewUserJoin& p) {
    seat(p.chair, p.record, kSeated);
}

void ChanControllers::newViewerTakeChair(const CmdReceiveChanNewViewTakeChair& p) {
    seat(p.chair, p.record, kViewer);
}

void ChanControllers::userExitRoom(const CmdReceiveChanUserExitRoom& p) {
    if (ChanView* view = getChanView()) view->playerLeaveRoom(p.chair);
}

// The chair is emptied for whoever was kicked, but the reason is kept only when it was my own
// chair. It goes into a static field, so it can still be read after this table is gone.
void ChanControllers::kickFromRoom(const CmdReceiveChanKickFromRoom& p) {
    ChanView* view = getChanView();
    if (!view || p.chair == ChanGameLogic::kNoChair) return;
    view->playerLeaveRoom(p.chair);
    if (p.chair == view->getLogic().myChair) RoomVO::outRoomReason = p.reason;
}

void ChanControllers::updateOwnerRoom(const CmdReceiveChanUpdateOwnerRoom& p) {
    if (ChanView* view = getChanView()) view->setOwner(p.chair);
}

void ChanControllers::updateAutoStart(const CmdReceiveChanUpdateAutoStart& p) {
    if (ChanView* view = getChanView())
        if (p.value > kAutoStartAbove) view->autoStart();
}

// The chair is remembered even without a view, so getFirstPileChair still answers. The view gets
// it before gameStart, which may then rely on it.
void ChanControllers::notifyGameStart(const CmdReceiveChanNotifyGameStart& p) {
    ENG_LOGD("ChanControllers====================notifyGameStart: chair boc cai: %d", p.firstPileChair);
    m_firstPileChair = static_cast<uint8_t>(p.firstPileChair);
    if (ChanView* view = getChanView()) {
        view->setFirstPileChair(m_firstPileChair);
        view->gameStart(p.seconds);
    }
}

void ChanControllers::notifyBocCai(const CmdReceiveChanBocCai& p) {
    if (ChanView* view = getChanView()) view->notifyBocCai(p.card, p.firstChair);
}

void ChanControllers::notifyChangeTurn(const CmdReceiveChanNotifyChangeTurn& p) {
    if (ChanView* view = getChanView()) view->changeTurn(p.chair, p.seconds, p.mayEat, p.mayChiu);
}

void ChanControllers::notifyThrow(const CmdReceiveChanThrowCard& p) {
    if (ChanView* view = getChanView())
        view->notifyThrowCard(p.throwerChair, p.receiverChair, p.card, p.code);
}

void ChanControllers::notifyThrow(int card) {
    if (ChanView* view = getChanView()) view->notifyThrowCard(0, 0, card, 0);
}

void ChanControllers::notifyGet(const CmdReceiveChanGetCard& p) {
    if (ChanView* view = getChanView())
        view->notifyGetCard(p.sourceChair, p.eaterChair, p.eatenCard, p.handCard, p.seconds, p.code);
}

void ChanControllers::notifyBocLoc(const CmdReceiveChanBocLoc& p) {
    if (ChanView* view = getChanView()) view->notifyBocLoc(p.chair, p.card, p.seconds);
}

void ChanControllers::notifyU(const CmdReceiveChanNotifyU& p) {
    if (ChanView* view = getChanView()) view->notifyU(p.dealtWin, p.chair, p.seconds);
}

void ChanControllers::notifyHoa() {
    if (ChanView* view = getChanView()) view->notifyHoa();
}

void ChanControllers::notifyEndGame() {
    if (ChanView* view = getChanView()) view->endGame();
}

void ChanControllers::notifyUpdateMyCard(const CmdReceiveChanNotifyUpdateMyCard& p) {
    if (ChanView* view = getChanView()) view->notifyUpdateMyCard(p.cards);
}

void ChanControllers::sendQuitRoom() {
    ENG_LOGD("====================sendQuitRoom");
    sendPacket(ChanCommandIds::kUserExitRoom);
}

void ChanControllers::ready() {
    sendPacket(ChanCommandIds::kReady);
}

// The mask keeps the low byte, so the argument is never negative and sendPacket always writes a
// body: -1 goes out as 255, where unmasked it would leave the body empty.
void ChanControllers::sendGetCard(int card) {
    sendPacket(ChanCommandIds::kGetCard, card & 0xFF);
}

void ChanControllers::sendThrowCard(int card) {
    sendPacket(ChanCommandIds::kThrowCard, card & 0xFF);
}

void ChanControllers::sendChiu() {
    sendPacket(ChanCommandIds::kChiu);
}

void ChanControllers::sendBoChiu() {
    sendPacket(ChanCommandIds::kBoChiu);
}

void ChanControllers::sendDuoi() {
    sendPacket(ChanCommandIds::kDuoi);
}

// Sends one zero byte, unlike sendBocLoc, whose body is empty.
void ChanControllers::sendBocCai() {
    sendPacket(ChanCommandIds::kBocCai, 0);
}

void ChanControllers::sendBocLoc() {
    sendPacket(ChanCommandIds::kBocLoc);
}

void ChanControllers::sendViewInfo() {
    ENG_LOGD("====================sendViewInfo");
    sendPacket(ChanCommandIds::kViewInfo);
}
