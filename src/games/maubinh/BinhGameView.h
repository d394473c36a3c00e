#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/table/WatchedGameView.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
class BinhController;
class BinhDeck;
class BinhOwnerDeck;
class LiengCountDownEffect;
class MBCmdRViewInfo;
class StartButton;

// The Mau Binh table: four seats round the table, the local player's arranging buttons, the start
// button, the status pictures, the count-down and the comparison the server drives chi by chi.
class BinhGameView : public WatchedGameView {
public:
    static constexpr int kViewTag = 11;
    static constexpr int kChairs = 4;
    static constexpr int kStatusImages = 5;

    static BinhGameView* create();
    // A new scene holding a new view at z-order 1 with tag 11.
    static eng::Scene* scene();

    BinhGameView();
    ~BinhGameView() override;
    bool init() override;
    const char* typeName() const override { return "BinhGameView"; }
    void keyBackClicked() override;

    BinhController* getController() const;
    void onGamePause() {}
    void onGameResume() {}

    // Seats and players.
    void setTableInfo(int64_t bet, int table);
    void addPlayer(const st_PlayerFull& player);
    void setOwnerChair(int chair);
    void setUserView(int chair);
    void kickGame(int chair, int reason);
    void playerLeaveRoom(int chair);
    void updateBtnStart();
    void resetTableStt();
    void showStt(int index);
    void hideAllStt();
    void setReady(int chair, bool ready);
    void updateBtnReady(bool sent);
    std::vector<int> getnCards(int chair) const;
    void openChiIdx(int chair, int chi);
    void showCountdown(int seconds);
    void dealCard(const std::vector<int>& ids, int chair);

    // The hand.
    void autoStartGame(int seconds);
    void startGame(int seconds, const std::vector<int>& ids, const std::vector<bool>& playing);
    void requestSendCards();
    void showSTTFirst();
    void showChiIdx(int chi);
    void compareChi(int chi, int64_t money, int outcome, int chairA, int chairB);
    void removeAllCompareChiEffect();
    void xapChi(int chair, const std::vector<int64_t>& money);
    void compareBai(bool special, const std::vector<int64_t>& money);
    void summary(const std::vector<int64_t>& money);
    void notiEndCards(const std::vector<int>& ids, int chair, int kind);
    void notiEndGame();
    void updateMaubinh(const std::vector<int>& kinds);
    void receiveViewInfo(const MBCmdRViewInfo& info);
    void endGame();

    void btnStartOnClick(eng::Ref* sender);
    void btnReadyOnClick(eng::Ref* sender);
    void btnUnReadyOnClick(eng::Ref* sender);
    void btnSwapOnClick(eng::Ref* sender);
    void onQuitButtonClick(eng::Ref* sender);

    // Null for an empty chair or one outside 0 to 3.
    BinhDeck* getDeck(int chair) const;
    BinhOwnerDeck* getOwnDeck() const;
    int getLocation(int chair) const;
    int playerCount() const;
    bool isDoneButtonVisible() const;
    eng::MenuItemSprite* getDoneButton() const { return m_done; }
    eng::MenuItemSprite* getRearrangeButton() const { return m_rearrange; }
    eng::MenuItemSprite* getSwapButton() const { return m_swap; }
    StartButton* getStartButton() const;
    LiengCountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::Sprite* getPile() const { return m_pile; }
    eng::Sprite* getBackground() const { return m_background; }
    // The status picture on show, -1 none.
    int getShownStt() const;
    // True while a chair's seat is playing the hand.
    bool isPlayingSeat(int chair) const;

private:
    static bool isChair(int chair) { return chair >= 0 && chair < kChairs; }
    void placeDeck(BinhDeck* deck, int chair);
    void removeDeck(int chair);
    void showButtonsLater(bool sent);
    // Other playing seats not marked special, for the comparison.
    int otherComparedSeats(int chair) const;

    eng::Sprite* m_background = nullptr;
    std::array<eng::RefPtr<BinhDeck>, kChairs> m_decks;
    eng::Menu* m_menu = nullptr;
    eng::RefPtr<StartButton> m_startButton;
    eng::Sprite* m_pile = nullptr;
    eng::RefPtr<LiengCountDownEffect> m_countDown;
    eng::MenuItemSprite* m_done = nullptr;
    eng::MenuItemSprite* m_rearrange = nullptr;
    eng::MenuItemSprite* m_swap = nullptr;
    std::array<eng::Sprite*, kStatusImages> m_stt{};
    int m_ownerChair = -1;
    int m_compareChair = -1;
    int m_compareCount = 0;
    int64_t m_compareTotal = 0;
};
