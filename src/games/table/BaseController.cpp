/*
 * Takes the room packets that tables share from onRoomCommand to the view, and handles leaving the
 * table. The command id picks a message type, which is built over the packet's data, read through
 * readRoom and passed to a handler that calls the view if it is still there. Leaving runs apart
 * from this: requestLeave sends the request at once or flips m_leaveAfterHand, which onHandEnded
 * later turns into the request.
 */
#include "games/table/BaseController.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "games/table/BaseGameView.h"
#include "games/table/CmdRRoomHistoryChat.h"
#include "games/table/CmdReceiveChatMessage.h"
#include "games/table/CmdReceiveEmoticon.h"
#include "games/table/Hu_CmdReceiveTrungHu.h"
#include "games/table/Hu_CmdReceiveUpdateTotalMoney.h"
#include "games/table/TableCommandIds.h"
#include "ui/CmdSendChatMessage.h"
#include "ui/MessageTipUtil.h"
#include "ui/SocketSend.h"

// Sending and receiving chat rely on one id; if the two constants drift apart, the build stops
// here.
static_assert(CmdSendChatMessage::kCommand == TableCommandIds::kChatMessage, "one chat command id");

namespace {

constexpr const char* kWho = "BaseController";

// Reads a room packet over the delivered body; an unreadable one is dropped with one log line.
template <typename Packet>
bool readRoom(const CPacket& delivered, Packet& out) {
    if (out.readData()) return true;
    logPacketDropped(kWho, delivered);
    return false;
}

}  // namespace

BaseController::BaseController(BaseGameView* view) : m_view(view) {}

BaseController::~BaseController() {
    // The view may already have been given another controller, so its pointer is cleared only
    // while it still names this one.
    if (BaseGameView* view = m_view.get())
        if (view->getBaseController() == this) view->setBaseController(nullptr);
}

BaseGameView* BaseController::getView() const {
    return m_view.get();
}

void BaseController::onJoinRoomSuccess() {
    // The request goes out even when the view is gone; a reply under the same id is handled in
    // onRoomCommand.
    sendEmpty(TableCommandIds::kRoomHistoryChat, 1000);
    if (BaseGameView* view = getView()) view->onJoinRoom();
}

void BaseController::receiveMessage(const CmdReceiveChatMessage* line) {
    if (BaseGameView* view = getView())
        view->onPublicMessageInGame(line->chair, line->name.c_str(), line->text.c_str(), line->userId, true);
}

void BaseController::receiveEmotion(const CmdReceiveEmoticon* emoticon) {
    if (BaseGameView* view = getView()) view->sendEmoticonToUser(emoticon->chair, emoticon->emoticonId);
}

void BaseController::onReceiveRoomHistoryChat(const CmdRRoomHistoryChat* history) {
    for (const st_roomChatItem& item : history->items) {
        // Fetched again for each line: if handling one line ends the view, the weak reference
        // reads null and the loop stops.
        BaseGameView* view = getView();
        if (!view) return;
        view->onPublicMessageInGame(item.chair, item.name.c_str(), item.text.c_str(), item.userId, false);
    }
}

void BaseController::displayPopupTrungHu(const Hu_CmdReceiveTrungHu* record) {
    if (BaseGameView* view = getView()) view->displayPopupTrungHu(record);
}

void BaseController::removePopupTrungHu() {
    if (BaseGameView* view = getView()) view->removePopupTrungHu();
}

void BaseController::updateHuMoneyTotal(const Hu_CmdReceiveUpdateTotalMoney* total) {
    if (BaseGameView* view = getView()) view->updateHuMoneyTotal(total);
}

// Each message object lives on the stack of its case, so the pointers given to the handlers are
// good only during the call. The default case returns false, which leaves the packet to the
// caller.
bool BaseController::onRoomCommand(CPacket& packet) {
    const char* data = packet.getData();
    const int size = packet.getCapacity();
    switch (packet.commandId) {
        case TableCommandIds::kChatMessage: {
            CmdReceiveChatMessage line(data, size);
            if (readRoom(packet, line)) receiveMessage(&line);
            return true;
        }
        case TableCommandIds::kEmoticon: {
            CmdReceiveEmoticon emoticon(data, size);
            if (readRoom(packet, emoticon)) receiveEmotion(&emoticon);
            return true;
        }
        case TableCommandIds::kRoomHistoryChat: {
            CmdRRoomHistoryChat history(data, size);
            if (readRoom(packet, history)) onReceiveRoomHistoryChat(&history);
            return true;
        }
        case TableCommandIds::kJackpotWon: {
            Hu_CmdReceiveTrungHu won(data, size);
            if (readRoom(packet, won)) displayPopupTrungHu(&won);
            return true;
        }
        case TableCommandIds::kJackpotTotal: {
            Hu_CmdReceiveUpdateTotalMoney total(data, size);
            if (readRoom(packet, total)) updateHuMoneyTotal(&total);
            return true;
        }
        default:
            return false;
    }
}

void BaseController::requestLeave(bool handRunning) {
    if (!handRunning) {
        sendEmpty(TableCommandIds::kLeaveRoom, 1000);
        return;
    }
    // The flag flips before the tip is chosen, so the tip tells the new state: starting from
    // false, the first press shows m_leaveOnTip and the second m_leaveOffTip. Nothing is sent to
    // the server here.
    m_leaveAfterHand = !m_leaveAfterHand;
    MessageTipUtil::showMessage(
        ConfigLoader::getInstance()->CFS(m_leaveAfterHand ? m_leaveOnTip : m_leaveOffTip));
}

void BaseController::onHandEnded() {
    if (!m_leaveAfterHand) return;
    // Cleared before sending, so one wish to leave gives one request and a second call for the
    // same hand sends nothing.
    m_leaveAfterHand = false;
    sendEmpty(TableCommandIds::kLeaveRoom, 1000);
}

void BaseController::setLeaveTips(const std::string& onKey, const std::string& offKey) {
    m_leaveOnTip = onKey;
    m_leaveOffTip = offKey;
}

void BaseController::sendEmpty(int16_t command, int capacity) {
    CPacket packet(capacity);
    packet.commandId = command;
    // Keep the order of id, pack() and send; no field is written in between, so the request has no
    // body.
    packet.pack();
    SocketSend::send(packet);
}
