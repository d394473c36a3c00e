/*
 * Keeps the seats, the banker and the round state of one table, and passes what the server reports
 * on to the view. Seats live in two parallel vectors indexed by chair, m_status and m_players, and
 * an empty status hides the record beside it. A join or a reconnect fills both at once; later
 * notices change single seats. m_state together with the own seat's status decides whether
 * quitting goes out at once or waits for the round's end. The send methods only put a command on
 * the wire and leave the state alone.
 */
#include "games/xocdia/XocDiaController.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "com/security/network/CPacket.h"
#include "games/table/BaseGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/xocdia/XocDiaCmdRInfoTableReconnect.h"
#include "games/xocdia/XocDiaCmdRRequestViewInfo.h"
#include "games/xocdia/XocDiaCommandIds.h"
#include "games/xocdia/XocDiaControllerView.h"
#include "games/xocdia/XocDiaNotifyGameResult.h"
#include "games/xocdia/XocDiaReceiveBet.h"
#include "games/xocdia/XocDiaReceiveGameStart.h"
#include "games/xocdia/XocDiaReceiveReBet.h"
#include "games/xocdia/XocDiaReceiveTraLaiTienTaiCua.h"
#include "ui/SocketSend.h"
#include "ui/StringUtil.h"

namespace {

namespace ids = XocDiaCommandIds;

// Writes the values in list order, so the order at the call is the wire order. An empty list sends
// a command without values.
void sendInts(int16_t command, std::initializer_list<int32_t> values) {
    CPacket packet(64);
    packet.commandId = command;
    packet.controllerId = 1;
    for (int32_t v : values) packet.buffer.putInt(v);
    packet.pack();
    SocketSend::send(packet);
}

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

}  // namespace

// The base gets the view only if it is also a BaseGameView, else null; m_viewIsTable records which
// case holds, for view() to choose by.
XocDiaController::XocDiaController(XocDiaControllerView* view)
    : BaseController(dynamic_cast<BaseGameView*>(view)),
      m_view(view),
      m_viewIsTable(dynamic_cast<BaseGameView*>(view) != nullptr),
      m_status(XocDiaTable::kChairs, kEmpty),
      m_players(XocDiaTable::kChairs) {}

// May return null for a table screen, so callers test it before each use. Any other view is
// reached through the plain pointer, which must stay valid as long as this controller is used.
XocDiaControllerView* XocDiaController::view() const {
    // A table screen may go first: it is then reached only while it lives.
    return m_viewIsTable ? dynamic_cast<XocDiaControllerView*>(getView()) : m_view;
}

bool XocDiaController::validChair(int chair) {
    return XocDiaTable::validChair(chair);
}

int XocDiaController::numPlayerSit() const {
    int n = 0;
    for (int s : m_status) n += s != kEmpty;
    return n;
}

int XocDiaController::numPlaying() const {
    int n = 0;
    for (int s : m_status) n += s == kPlaying;
    return n;
}

bool XocDiaController::isViewer() const {
    return validChair(m_myChair) && m_status[static_cast<size_t>(m_myChair)] == kWatching;
}

// States 2 and 3 both count as a running round, but not for a viewer, who can therefore quit in
// the middle of one.
bool XocDiaController::isPlaying() const {
    return !isViewer() && (m_state == kRunning || m_state == kRunningNotIn);
}

bool XocDiaController::isDealer() const {
    return m_myChair == m_room.bankerChair;
}

// Stricter than isDealer, which compares chairs only: here a banker must exist and the own seat
// must not be a watching one.
bool XocDiaController::isHost() const {
    return m_room.hasBanker && !isViewer() && m_myChair == m_room.bankerChair;
}

// Adding nine before the second modulo keeps the result in 0 to 8 for chairs below the own one:
// chair 2 seen from chair 5 gives -3, then 6.
int XocDiaController::seatPosition(int chair) const {
    return ((chair - m_myChair) % XocDiaTable::kChairs + XocDiaTable::kChairs) % XocDiaTable::kChairs;
}

// Null for a bad or empty chair. The pointer leads into m_players, whose records fillSeats
// rewrites, so it should be read at once and not kept.
const st_PlayerFull* XocDiaController::getPlayer(int chair) const {
    if (!validChair(chair) || m_status[static_cast<size_t>(chair)] == kEmpty) return nullptr;
    return &m_players[static_cast<size_t>(chair)];
}

void XocDiaController::fillSeats(const std::vector<int>& statuses,
                                 const std::vector<st_PlayerFull>& players) {
    // Both lists are per chair; a chair the server did not describe stays empty.
    m_status.assign(XocDiaTable::kChairs, kEmpty);
    m_players.assign(XocDiaTable::kChairs, st_PlayerFull());
    for (size_t c = 0; c < m_status.size(); ++c) {
        if (c < players.size()) {
            m_players[c] = players[c];
            // The chair is written from the index, so a record always agrees with its place
            // whatever the packet held.
            m_players[c].chair = static_cast<int32_t>(c);
        }
        // A status counts only with a record beside it: with nine statuses and seven players,
        // chairs 7 and 8 stay empty.
        if (c < statuses.size() && c < players.size()) m_status[c] = statuses[c];
    }
}

void XocDiaController::seatPlayers() {
    for (int c = 0; c < XocDiaTable::kChairs; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (m_status[i] == kEmpty) continue;
        // A record with userId -1 is not shown, though its status still counts in numPlayerSit.
        if (m_players[i].userId != -1 && view()) view()->addPlayer(m_players[i]);
        if (m_status[i] == kWatching && view()) view()->setUserView(c);
    }
}

void XocDiaController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& p) {
    ModelLocator::getInstance()->callOutWakeLock(true);
    SoundManager::playerInRoom();
    m_restoring = false;
    // A bad chair falls back to 0, so m_myChair stays a valid index into the seats.
    m_myChair = validChair(p.myChair) ? p.myChair : 0;
    m_roomBet = p.roomBet;
    m_tableNumber = p.tableIndex;
    fillSeats(p.statuses, p.players);
    if (view()) view()->setTableInfo(m_roomBet, m_tableNumber);
    seatPlayers();
    // Both tests read m_status, so fillSeats has to run before them. With two or more seats taken,
    // a viewer asks for the running round, while a seated player waits for the automatic start.
    if (numPlayerSit() < 2) {
        m_state = kWaiting;
    } else if (isViewer()) {
        m_state = kOver;
        m_viewerJoin = true;
        requestViewInfo();
    } else {
        m_state = kAutoStart;
    }
    if (view()) view()->resetTableStt();
}

void XocDiaController::infoTableReconnect(const XocDiaCmdRInfoTableReconnect& p) {
    ModelLocator::getInstance()->callOutWakeLock(true);
    m_restoring = true;
    // The fallback to 0 is needed below, where m_status is indexed by m_myChair without another
    // check.
    m_myChair = validChair(p.myChair) ? p.myChair : 0;
    m_roomBet = p.roomBet;
    m_tableNumber = p.tableNumber;
    fillSeats(p.statuses, p.players);
    m_room.bankerChair = p.bankerChair;
    if (view()) view()->setTableInfo(m_roomBet, m_tableNumber);
    // A player in the running round is restored as state 2 so that quitting waits for the
    // round's end; one who only watches it gets 3 and may leave at once.
    if (p.phase == 1)
        m_state = m_status[static_cast<size_t>(m_myChair)] == kPlaying ? kRunning : kRunningNotIn;
    else
        m_state = kWaiting;
    seatPlayers();
    if (view()) {
        view()->setTime(p.seconds);
        // The view takes parallel lists, so the three are filled together and one place means the
        // same door in each.
        std::vector<int> doors;
        std::vector<int32_t> totals, own;
        for (const st_XocDiaDoorBet& d : p.doorBets) {
            doors.push_back(d.door);
            totals.push_back(d.total);
            own.push_back(d.own);
        }
        view()->setGoldOnSlot(doors, totals);
        view()->setBetOnSlot(doors, own);
        if (p.step == 3) view()->betStart(p.seconds);
        if (p.step == 7) view()->notiBanCaiStart(p.seconds);
        if (p.phase == 2) view()->notiGameEnd();
    }
    m_restoring = false;
}

void XocDiaController::notiUserJoinRoom(const CmdReceiveNewUserJoin& p, int chair) {
    if (!validChair(chair)) return;
    const size_t i = static_cast<size_t>(chair);
    m_players[i] = p.player;
    m_players[i].avatarIdCopy = p.player.avatarId;
    m_players[i].chair = chair;
    m_status[i] = kSeated;
    if (view()) {
        view()->addPlayer(m_players[i]);
        view()->updateBtnStart();
    }
    // The values do not change; the copy goes through setRoomInfo so that the view gets
    // updateRoomInfo again with the new seat filled.
    setRoomInfo(st_XocDiaRoomInfo(m_room));
    // States 2, 3 and 4 lie above kAutoStart, so a newcomer during a round or just after it
    // becomes a watcher. The comparison depends on the order of the State values.
    if (m_state > kAutoStart) {
        m_status[i] = kWatching;
        if (view()) view()->setUserView(chair);
    }
}

void XocDiaController::userExitRoom(int chair) {
    if (!validChair(chair) || m_status[static_cast<size_t>(chair)] == kEmpty) return;
    // Cleared before onKickUserCompleted, which counts the seats still taken.
    m_status[static_cast<size_t>(chair)] = kEmpty;
    if (view()) view()->playerLeaveRoom(chair);
    onKickUserCompleted();
    SoundManager::playerOutRoom();
}

void XocDiaController::onKickUserCompleted() {
    // Unlike isPlaying, this ignores whether the own seat is watching: a running round keeps its
    // state even when only one seat is left.
    const bool played = m_state == kRunning || m_state == kRunningNotIn;
    if (numPlayerSit() <= 1 && !played) m_state = kWaiting;
    if (m_myChair == m_room.bankerChair && view()) view()->updateBtnStart();
    if (!played && view()) view()->showStt(m_state);
}

// The seat keeps its status here; userExitRoom is what clears it.
void XocDiaController::kickRoom(int chair, int reason) {
    if (!validChair(chair)) return;
    if (view()) view()->kickGame(chair, reason);
}

void XocDiaController::updateAutoStart(int32_t seconds) {
    // Without this test a late countdown would pull a player's running round back to the automatic
    // start.
    if (isPlaying() || numPlayerSit() < 2) return;
    m_state = kAutoStart;
    if (view()) {
        view()->resetTableStt();
        view()->autoStartGame(seconds);
    }
}

void XocDiaController::startGame(const XocDiaReceiveGameStart& p) {
    m_viewerJoin = false;
    m_state = kRunning;
    // Chairs without the flag keep their status, so a watching seat remains a viewer although
    // m_state is now running.
    for (size_t c = 0; c < p.playing.size() && c < m_status.size(); ++c)
        if (p.playing[c]) m_status[c] = kPlaying;
    m_room.hasBanker = p.hasBanker;
    if (p.hasBanker) {
        // The new chair is compared before it is stored, so the tip appears only when the banker
        // changes.
        if (p.bankerChair != m_room.bankerChair && validChair(p.bankerChair) && view())
            view()->showCentreTip(TextFormat::fill(
                text("t_m1000"), {m_players[static_cast<size_t>(p.bankerChair)].displayName}));
        m_room.bankerChair = p.bankerChair;
    } else {
        // 127 lies outside chairs 0 to 8, so no comparison with the own chair can match it.
        m_room.bankerChair = kBankerNone;
    }
    if (view()) view()->startGame(p.seconds, p.playing, p.hasBanker);
}

void XocDiaController::notiGameEnd() {
    // Must be set before onQuitPressed below: isPlaying is then false, so that call sends the exit
    // instead of toggling the wish again.
    m_state = kOver;
    if (view()) view()->notiGameEnd();
    if (m_leaveAfterRound) {
        m_leaveAfterRound = false;
        onQuitPressed();
    }
}

bool XocDiaController::onQuitPressed() {
    if (!isPlaying()) {
        requestReqQuit();
        return true;
    }
    // A second press in the same round takes the wish back; notiGameEnd acts on whatever is left
    // here.
    m_leaveAfterRound = !m_leaveAfterRound;
    if (view()) view()->showCentreTip(text(m_leaveAfterRound ? "c_m1036" : "c_m1035"));
    return false;
}

void XocDiaController::receiveViewInfo(const XocDiaCmdRRequestViewInfo& p) {
    // With any other ok the packet stopped reading after that byte, so it has no round to show.
    if (p.ok == 1 && view()) view()->requestViewInfo(p);
}

void XocDiaController::receiveMessage(int chair, const std::string& line) {
    if (line.empty() || !validChair(chair) || !view()) return;
    view()->showChat(chair, seatPosition(chair), line);
}

void XocDiaController::receiveEmotion(int chair, int emoticon) {
    if (validChair(chair) && view()) view()->showEmoticon(chair, emoticon);
}

void XocDiaController::notiRegisterSuccess() {
    if (view()) view()->setBtnRegsiterHostStt(0);
}

void XocDiaController::notiUnregisterSuccess() {
    if (view()) view()->setBtnRegsiterHostStt(1);
}

// The same code means different things in the two cases: 1 gives t_m20 with the banker's gold for
// a registration, but t_m8 for a bet. Unknown codes of both kinds fall back to the text with the
// number, and bet code 4 gives an empty string, on which notiBetFail shows nothing.
std::string XocDiaController::refusalText(bool registerRefusal, int code, int32_t bankerGold) {
    const std::string other = TextFormat::fill("notiRegisterFail %d", {code});
    if (registerRefusal) {
        if (code == 1) return text("t_m20") + StringUtil::formatMoneyNumber(bankerGold, 3);
        if (code == 2) return text("t_m21");
        return other;
    }
    switch (code) {
        case 1:
            return text("t_m8");
        case 3:
            return text("t_m22");
        case 4:
            return "";
        case 5:
            return text("t_m2");
        default:
            return other;
    }
}

void XocDiaController::notiRegisterFail(int code) {
    const std::string tip = refusalText(true, code, m_room.bankerGold);
    if (!tip.empty() && view()) view()->showTip(tip);
}

void XocDiaController::notiBetFail(int code) {
    const std::string tip = refusalText(false, code, m_room.bankerGold);
    if (!tip.empty() && view()) view()->showTip(tip);
}

// A door outside 0 to 6 or a chip outside 0 to 4 is dropped without a sign, so the view gets only
// values in range.
void XocDiaController::notiPlayerBet(const XocDiaReceiveBet& p) {
    if (XocDiaTable::validDoor(p.door) && p.chip >= 0 && p.chip < XocDiaTable::kChips && view())
        view()->notiPlayerBet(p);
}

void XocDiaController::notiPlayerReBet(const XocDiaReceiveReBet& p) {
    if (validChair(p.chair) && view()) view()->notiPlayerReBet(p);
}

void XocDiaController::notiBanCaiStart(int32_t seconds) {
    if (view()) view()->notiBanCaiStart(seconds);
}

void XocDiaController::notiBanCua(int door) {
    if (XocDiaTable::validDoor(door) && view()) view()->notiBanCua(door);
}

void XocDiaController::notiCaiCan() {
    if (view()) view()->caiCan();
}

void XocDiaController::notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& p) {
    if (XocDiaTable::validDoor(p.door) && view()) view()->notiTraTienTaiCua(p);
}

void XocDiaController::notiGameResult(const XocDiaNotifyGameResult& p) {
    if (p.result >= 0 && p.result < XocDiaTable::kResults && view()) view()->showResult(p);
}

void XocDiaController::setHistory(const std::vector<int>& road) {
    if (view()) view()->setHistory(road);
}

void XocDiaController::setRoomInfo(const st_XocDiaRoomInfo& info) {
    // The view is called while m_room still holds the old values, so getRoomInfo asked from inside
    // that call returns the previous info.
    if (view()) view()->updateRoomInfo(info);
    m_room = info;
}

void XocDiaController::updatePlayerData(int chair, int64_t gold) {
    // Gold that arrives after a player left is dropped, as the chair is already empty.
    if (!validChair(chair) || m_status[static_cast<size_t>(chair)] == kEmpty) return;
    m_players[static_cast<size_t>(chair)].gold = gold;
    if (view()) view()->updatePlayerGold(chair, gold);
}

void XocDiaController::betStart(int32_t seconds) {
    if (view()) view()->betStart(seconds);
}

// The door goes first, then the chip's index rather than an amount.
void XocDiaController::sendBet(int door, int chipIndex) {
    sendInts(ids::kBet, {door, chipIndex});
}
void XocDiaController::sendReBet() {
    sendInts(ids::kReBet, {});
}
void XocDiaController::sendBanCua(int door) {
    sendInts(ids::kBanCua, {door});
}
void XocDiaController::sendCaiCan() {
    sendInts(ids::kCaiCan, {});
}
void XocDiaController::sendRegisterHost() {
    sendInts(ids::kRegisterHost, {});
}
void XocDiaController::sendUnregisterHost() {
    sendInts(ids::kUnregisterHost, {});
}
// Sends the exit without looking at the round; onQuitPressed is what holds it back during play.
void XocDiaController::requestReqQuit() {
    sendInts(ids::kUserExit, {});
}
void XocDiaController::requestStartGame() {
    sendInts(ids::kStartGame, {});
}
void XocDiaController::requestViewInfo() {
    sendInts(ids::kViewInfoRequest, {});
}
