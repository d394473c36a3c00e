#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "games/baucua/BC_SlotItemDelegate.h"
#include "games/table/BaseGameView.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng
class BC_BatDia;
class BC_BetView;
class BC_SlotItem;
class CountDownEffect;
class RankIngame;

// What the house-banked door tables (Bau Cua, xoc dia) share: one seat, the bettors' count, the
// notice board with the session and the phase, the bowl with its timer ring, the doors and the
// chip bar. Each game builds its own board and keeps its own round.
class DoorGameView : public BaseGameView, public BC_SlotItemDelegate, public DisconnectDetectorDelegate {
public:
    static constexpr int kRingActionTag = 123;

    void onEnterTransitionDidFinish() override;
    // Tells the server the player is gone before the table goes.
    void onExit() override;
    void onDisconnect() override;
    int getWaitTime() override { return 20; }

    void setSessionId(int32_t session);
    // The ring runs from seconds / total down to empty over `seconds`.
    void runTimer(float seconds, float total);
    void notifyLeaveGameSuccess();
    void showRank(eng::Ref* sender);
    void showProfile(eng::Ref* sender);

    // The in-table rank popup on a view, and the player's own profile over the running scene.
    static RankIngame* addRankPopup(eng::Node* view);
    static void showOwnProfile();

    bool isBetAllowed() const { return m_betAllowed; }
    GameProfile* getSeat() const { return m_seat; }
    eng::Label* getStatusLabel() const { return m_status; }
    eng::ProgressTimer* getRing() const { return m_ring; }
    CountDownEffect* getCountDown() const { return m_countDown.get(); }

protected:
    // Sent on leaving the screen.
    virtual int16_t quitCommand() const = 0;

    static void sendEmpty(int16_t command);
    static std::string text(const char* key);

    // Pieces of init, in the order the games build them.
    void addTableBar(eng::SEL_MenuHandler quit);
    void addBettors(float height);
    static void addFrame(eng::Sprite* background);
    // `white` colours the session and the phase; `statusAnchor` places the phase.
    void addNoticeBoard(const eng::Vec2& at, bool white, const eng::Vec2& statusAnchor);
    // The bowl goes on the board at `home`; `offset`, when given, moves the count-down and ring.
    void addBowl(BC_BatDia* bowl, const eng::Vec2& home, const eng::Vec2* offset);
    void addSlot(BC_SlotItem* slot, const eng::Vec2& at);
    // Narrows the table on screens wider than 16:9.
    void fitWide(eng::Sprite* background, const eng::Vec2& centre);
    void addSeat(float dx, float dy);
    void addBetView(BC_BetView* bar, float dy, eng::SEL_MenuHandler reBet, eng::SEL_MenuHandler x2);

    BC_SlotItem* slotAt(int door) const;
    void placeStatus(float dx, float dy);
    eng::Vec2 seatPoint() const;
    // Round start: the session shown, nobody betting, no phase, no count-down, bets closed.
    void clearRound(int32_t session);
    // The bowl shakes, then bets open for what is left of `seconds`.
    void shakeThenBet(int32_t seconds, const std::vector<int32_t>& chips);
    // Bets open: the phase, the count-down and the ring for `seconds`.
    void openBets(float seconds, float statusDy);
    // The winning door blinks after the bowl is lifted.
    void blinkLater(int door, float delay);
    // The payout number shows on the door after `delay` for `shown` seconds.
    static void showPayout(BC_SlotItem* slot, int32_t amount, float delay, float shown);

    template <class Info>
    void seatPlayer(const Info& info);
    // The server's view of the table: the totals of every door, and the player's own gold.
    template <class Info>
    void updateTable(const Info& info, bool own);

    // Runs once the bowl has shaken.
    virtual void betStart(float seconds) = 0;

    BC_BetView* m_betView = nullptr;
    BC_BatDia* m_bowl = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::Label* m_status = nullptr;
    eng::Label* m_session = nullptr;
    eng::Label* m_bettors = nullptr;
    eng::ProgressTimer* m_ring = nullptr;
    std::vector<BC_SlotItem*> m_slots;
    GameProfile* m_seat = nullptr;
    st_PlayerFull m_player;
    bool m_betAllowed = true;
    eng::Sprite* m_noticeBoard = nullptr;
    eng::Sprite* m_board = nullptr;
    eng::WeakRef<RankIngame> m_rank;

private:
    void showTableGold(int32_t gold, int64_t change);
    void setDoorTotals(int32_t bettors, const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                       const std::vector<int32_t>& ownTotals, bool own);
};

template <class Info>
void DoorGameView::seatPlayer(const Info& info) {
    m_player = st_PlayerFull();
    m_player.userId = info.userId;
    m_player.displayName = info.displayName;
    m_player.avatarUrl = info.avatarUrl;
    m_player.avatarId = info.avatarId;
    m_player.avatarIdCopy = info.avatarId;
    m_player.gold = info.gold;
    m_seat->setPlayerInfo(&m_player);
    m_seat->setAvatar(info.avatarId, info.avatarUrl);
    m_seat->setName(info.displayName.c_str());
    m_seat->setChip(info.gold, true, 0);
}

template <class Info>
void DoorGameView::updateTable(const Info& info, bool own) {
    if (own) showTableGold(info.gold, info.change);
    setSessionId(info.session);
    setDoorTotals(info.bettors, info.doors, info.totals, info.ownTotals, own);
}
