#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class BaseGameView;
class CPacket;
class CmdReceiveChatMessage;
class CmdReceiveEmoticon;
class CmdRRoomHistoryChat;
class Hu_CmdReceiveTrungHu;
class Hu_CmdReceiveUpdateTotalMoney;

// Base of the table controllers: the room commands every table shares, and leaving. A
// controller has one owner, its game's listener (the class-wide `gameController` pointer); the
// lobby dispatcher frees it when the server confirms leaving or the connection is lost. The
// view it drives is not owned: once the view is gone the controller calls nothing on it.
class BaseController {
public:
    explicit BaseController(BaseGameView* view = nullptr);
    // Game controllers are freed through this base.
    virtual ~BaseController();
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    // The view, or null once it is gone.
    BaseGameView* getView() const;

    // Last step of a join and of a reconnection: asks for the room chat history (3002) and
    // tells the view the table is joined.
    void onJoinRoomSuccess();
    void receiveMessage(const CmdReceiveChatMessage* line);
    void receiveEmotion(const CmdReceiveEmoticon* emoticon);
    // History lines enter the log without counting as unread.
    void onReceiveRoomHistoryChat(const CmdRRoomHistoryChat* history);
    void displayPopupTrungHu(const Hu_CmdReceiveTrungHu* record);
    void removePopupTrungHu();
    void updateHuMoneyTotal(const Hu_CmdReceiveUpdateTotalMoney* total);

    // Reads a shared room command (chat, emoticon, history, jackpot won and total) and hands it
    // on; true when the packet is one of them, read or dropped.
    bool onRoomCommand(CPacket& packet);

    // The quit button or the back key. Outside a hand the leave request (3008) goes at once;
    // during a hand each press toggles leaving when the hand ends, with a tip each way.
    void requestLeave(bool handRunning);
    // The hand is over: a leave asked for during it goes now.
    void onHandEnded();
    bool isLeaveAfterHand() const { return m_leaveAfterHand; }
    // Message keys of the two tips (Tien Len and Sam use their own).
    void setLeaveTips(const std::string& onKey, const std::string& offKey);

protected:
    // Sends a request that is only its header.
    static void sendEmpty(int16_t command, int capacity = 16);

private:
    eng::WeakRef<BaseGameView> m_view;
    bool m_leaveAfterHand = false;
    std::string m_leaveOnTip = "c_m1036";
    std::string m_leaveOffTip = "c_m1035";
};
