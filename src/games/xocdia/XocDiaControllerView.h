#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/table/st_PlayerFull.h"
#include "games/xocdia/st_XocDiaRoomInfo.h"

class XocDiaCmdRRequestViewInfo;
class XocDiaNotifyGameResult;
class XocDiaReceiveBet;
class XocDiaReceiveReBet;
class XocDiaReceiveTraLaiTienTaiCua;

// What the seated xoc dia controller asks of its table screen. The table view implements it;
// every call is a step the screen shows.
class XocDiaControllerView {
public:
    virtual ~XocDiaControllerView() = default;

    virtual void setTableInfo(int64_t bet, int32_t table) = 0;
    virtual void addPlayer(const st_PlayerFull& record) = 0;
    virtual void setUserView(int chair) = 0;
    virtual void kickGame(int chair, int reason) = 0;
    virtual void playerLeaveRoom(int chair) = 0;
    virtual void updateBtnStart() = 0;
    virtual void resetTableStt() = 0;
    virtual void showStt(int state) = 0;
    virtual void setTime(int32_t seconds) = 0;
    virtual void autoStartGame(int32_t seconds) = 0;
    virtual void startGame(int32_t seconds, const std::vector<bool>& playing, bool hasBanker) = 0;
    virtual void betStart(int32_t seconds) = 0;
    virtual void notiPlayerBet(const XocDiaReceiveBet& packet) = 0;
    virtual void notiPlayerReBet(const XocDiaReceiveReBet& packet) = 0;
    virtual void notiBanCaiStart(int32_t seconds) = 0;
    virtual void notiBanCua(int door) = 0;
    virtual void caiCan() = 0;
    virtual void notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& packet) = 0;
    virtual void showResult(const XocDiaNotifyGameResult& packet) = 0;
    virtual void notiGameEnd() = 0;
    virtual void requestViewInfo(const XocDiaCmdRRequestViewInfo& packet) = 0;
    virtual void setHistory(const std::vector<int>& road) = 0;
    virtual void updateRoomInfo(const st_XocDiaRoomInfo& settings) = 0;
    virtual void setGoldOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& totals) = 0;
    virtual void setBetOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& bets) = 0;
    virtual void setBtnRegsiterHostStt(int code) = 0;
    virtual void updatePlayerGold(int chair, int64_t gold) = 0;
    // A chat line or an emoticon over a seat.
    virtual void showChat(int chair, int position, const std::string& text) = 0;
    virtual void showEmoticon(int chair, int emoticon) = 0;
    // A refusal tip at the own seat.
    virtual void showTip(const std::string& text) = 0;
    // A tip at the centre of the screen.
    virtual void showCentreTip(const std::string& text) = 0;
};
