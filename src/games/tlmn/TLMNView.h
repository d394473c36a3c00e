#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/table/WatchedGameView.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Menu;
class Scene;
class Sprite;
}  // namespace eng
class CountDownEffect;
class StartButton;
class TLMNCard;
class TLMNController;
class TLMNHand;
class TLMNThrowsCard;

// The Tien Len table: up to four seats by location around the table, the pile, the start button,
// the table bar with the quit button, the auto-start count-down and the status texts. It turns
// the controller's calls into seats, deals, turns, plays, passes and results.
class TLMNView : public WatchedGameView {
public:
    static constexpr int kViewTag = 1;
    static constexpr int kChairs = 4;
    // Seat status codes of a Tien Len chair.
    enum Status { EMPTY = 0, SEATED = 1, AFTER_HAND = 2, PLAYING = 3, VIEWER = 4, LEFT_IN_HAND = 13 };
    // Status texts: waiting for the next hand, a hand is running, the count-down.
    enum Stt { STT_WAITING = 0, STT_RUNNING = 1, STT_COUNT_DOWN = 2 };

    static const char* const WAITING_TURN_LB;
    static const char* const COUNT_DOWN_LB;

    static TLMNView* create();
    // A new scene holding a new view as its child with tag 1.
    static eng::Scene* scene();

    TLMNView();
    ~TLMNView() override;
    bool init() override;
    const char* typeName() const override { return "TLMNView"; }

    TLMNController* getController() const;
    StartButton* getStartButton() const;
    TLMNThrowsCard* getThrowsCard() const { return m_pile; }
    eng::Sprite* getTableBackground() const { return m_table; }
    CountDownEffect* getCountDown() const { return m_countDown.get(); }

    // What the controller tells the table. A chair outside 0 to 3 changes nothing.
    virtual void setPlayer(int chair);
    virtual void setTableInfo(int64_t bet, int tableIndex, int winLoseFlag);
    virtual void setPlayersStatus(const std::vector<int>& statuses);
    virtual void addPlayer(const st_PlayerFull& record, int chair);
    virtual void setOwner(int chair);
    virtual void showStt(int type);
    virtual void hideStt();
    virtual void autoStart(int seconds);
    virtual void gameStart(int firstByte, int value, bool suddenWin, bool flag2, bool flag3);
    virtual void changeTurn(int chair, int seconds, bool newRound);
    virtual void notifyUndateMyCard(const std::vector<int>& ids);
    virtual void pushHandCard(int count, int chair);
    // `count` face-down cards of the round on the pile (a restored or watched table).
    virtual void pushPileCards(int count);
    virtual void pushLastCards(const std::vector<int>& ids);
    virtual void playCard(const std::vector<int>& ids, int chair);
    virtual void passTurn(int chair);
    virtual void passTurnInfo(const std::vector<bool>& flags);
    virtual void endCard(int chair, int count, const std::vector<int>& ids);
    virtual void showRank(int rank, int chair);
    virtual void showGameResult(const std::vector<int64_t>& money, const std::vector<int>& ranks,
                                const std::vector<bool>& flags);
    virtual void updateMoney(int chair, int64_t amount);
    virtual void gameEnd();
    virtual void playerLeaveRoom(int chair);
    virtual void updateMatch();
    virtual void notifyDeterminePlayer();
    virtual void notifyKickFromRoom(int chair, int reason, int value);
    virtual void notifySuddenWin(int chair, int kind);
    virtual void setGameRunning(bool running);
    virtual void setUpSit();

    // Deals into every occupied seat.
    void deal();
    int getPlayerNum() const;
    // Seat location of a chair: 0 the player's own place, then round the table.
    int getLocation(int chair) const;
    void onStartBtnClick(eng::Ref* sender);
    void onLeaveRoomBtnClick(eng::Ref* sender);

    int getMyChair() const { return m_myChair; }
    int getOwnerChair() const { return m_ownerChair; }
    int getTurnChair() const { return m_turnChair; }
    const std::array<int, kChairs>& getStatuses() const { return m_statuses; }
    // Null for an empty chair or one outside 0 to 3.
    TLMNHand* getHand(int chair) const;
    // The player's own hand, or null for a viewer.
    TLMNHand* getMyHand() const;
    bool isGameRunning() const { return m_running; }
    bool isWinLoseResult() const { return m_winLose; }
    bool isSuddenWinAnnounced() const { return m_suddenWin; }
    bool isLeaveAfterHand() const;

protected:
    // What a table of the same shape (Sam) puts in place of the Tien Len pieces.
    virtual TLMNController* createController();
    virtual TLMNHand* createHand(int chair);
    // A card of the table's kind; -1 a face-down one.
    virtual TLMNCard* newCard(int id) const;
    // Cards a hand is dealt.
    virtual int handSize() const;
    virtual void placeHand(TLMNHand* hand, int chair);
    // How far above the table's centre the status texts stand.
    virtual float sttRise() const { return 130; }

    static bool isChair(int chair) { return chair >= 0 && chair < kChairs; }
    void removeHand(int chair);
    void updateStartButton();
    void onDeterminePlayerConfirm(eng::Ref* sender);

    eng::Sprite* m_table = nullptr;
    std::array<eng::RefPtr<TLMNHand>, kChairs> m_hands;
    std::array<int, kChairs> m_statuses{};
    int m_myChair = -1;
    int m_ownerChair = -1;
    int m_turnChair = -1;
    TLMNThrowsCard* m_pile = nullptr;
    eng::RefPtr<StartButton> m_startButton;
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::Menu* m_menu = nullptr;
    bool m_running = false;
    bool m_winLose = false;
    bool m_suddenWin = false;
    int m_startByte = 0;
    int m_startValue = 0;
    bool m_startFlag2 = false;
    bool m_startFlag3 = false;
};
