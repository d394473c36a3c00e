#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "com/security/model/BackgroundController.h"
#include "engine/base/Ref.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/DauDitController.h"
#include "games/daudit/st_DauDitRoomInfo.h"
#include "games/table/SeatedGameView.h"

namespace eng {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace eng
class CountDownEffect;
class DauDitBetView;
class DauDitCmdRRequestViewInfo;
class DauDitDeck;
class DauDitNotifyGameResult;
class DauDitShowNumLayer;
class NumberLabelUtil;
class StartButton;
struct st_PlayerFull;

// The DauDit table screen: seven seats round the table, the pot, the title banner, the
// count-down with its timer ring, the start button, the table bar, the peek layer and the
// banker's option panel. It creates the controller and plays the controller's calls.
class DauDitGameView : public SeatedGameView<DauDitController, DauDitDeck, DauDitTable::kChairs>,
                       public BackgroundControllerDelegate {
public:
    static constexpr int kViewTag = 11;
    static constexpr int kTimerTag = 123;
    enum Title { STAKE = 0, RESULT, OPTION, PEEK, TIE, TIE_POT, TITLES };

    static DauDitGameView* create();
    static eng::Scene* scene();
    DauDitGameView();
    ~DauDitGameView() override;
    bool init() override;
    const char* typeName() const override { return "DauDitGameView"; }
    void onGamePause() override {}
    void onGameResume() override {}

    // Screen and seats.
    void btnStartOnClick(eng::Ref* sender);
    void addPlayer(st_PlayerFull* record);
    void playerLeaveRoom(int chair);
    void setUserView(int chair);
    void kickGame(int chair, int reason);
    void updateRoomInfo(const st_DauDitRoomInfo& info);
    void setDealer(int chair);
    void setReady(int chair, bool ready);
    void reloadAllPlayer();
    std::vector<int> getnNumbers(int chair) const;

    // Titles, status and timers.
    void showTitle(int code);
    void showStt(int state);
    void resetTableStt();
    void clearTable();
    void textresultReconnect(bool shown);
    void setTime(int seconds);
    void receiveTimeChoiceBong(int seconds) { setTime(seconds); }
    void runTimer(float t, float total);
    void autoStartGame(int seconds);

    // The hand.
    void startGame(int seconds, const std::vector<bool>& playing, int bankerChair,
                   const std::vector<int64_t>& moneyChanges);
    void setBong(int option);
    void setTableBong(int64_t pot, int bankerChair);
    void receiveNum(const std::vector<int>& numbers);
    void showNanBai(const std::vector<int>& numbers);
    void HideNumber();
    void onTurnHoaDiem(bool tie);
    void gameResult(const DauDitNotifyGameResult& result);
    void notiGameEnd();
    void requestViewInfo(const DauDitCmdRRequestViewInfo& info);

    // What tests and screenshots look at.
    eng::Sprite* getTitle(int title) const;
    // The status image shown, -1 for none.
    int getShownStt() const;
    DauDitBetView* getBetView() const { return m_betView; }
    DauDitShowNumLayer* getShowNumLayer() const { return m_showNum; }
    int64_t getPotTotal() const { return m_potTotal; }
    NumberLabelUtil* getPotLabel() const { return m_potLabel; }
    eng::ProgressTimer* getTimerRing() const { return m_ring; }
    bool isCountingDown() const;

    // Takes the chair's seat off the table, with no sound; nothing for an empty chair.
    void removeSeat(int chair);

private:
    eng::Vec2 seatPosition(int index, eng::Vec2* anchor) const;
    void stopTimers();

    eng::Sprite* m_table = nullptr;
    eng::Sprite* m_pot = nullptr;
    NumberLabelUtil* m_potLabel = nullptr;
    int64_t m_potTotal = 0;
    eng::Sprite* m_banner = nullptr;
    std::array<eng::Sprite*, TITLES> m_titles{};
    std::array<eng::Sprite*, 4> m_stt{};
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::ProgressTimer* m_ring = nullptr;
    eng::Sprite* m_badge = nullptr;
    DauDitShowNumLayer* m_showNum = nullptr;
    DauDitBetView* m_betView = nullptr;
};
