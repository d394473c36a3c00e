#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/lieng/LiengCardLogic.h"
#include "games/lieng/LiengResult.h"
#include "games/table/WatchedGameView.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
class LiengCmdRInfoTableReconnect;
class LiengCmdRViewInfo;
class LiengController;
class LiengCountDownEffect;
class LiengDeck;
class NumberLabelUtil;
class StartButton;

// The Lieng table: six seats around the pot, the local player's fold, follow, raise and raise
// x20 buttons, the start button, the status images and the count-down, and the deal, betting and
// showdown the server drives. Chairs outside 0 to 5 change nothing.
class LiengGameView : public WatchedGameView {
public:
    static constexpr int kViewTag = 113;
    static constexpr int kChairs = 6;
    static constexpr int kStatusImages = 5;
    // The action buttons in the order of the turn's flags.
    enum Button { FOLD = 0, RAISE = 1, RAISE_X20 = 2, FOLLOW = 3 };
    static constexpr int kButtons = 4;

    static LiengGameView* create();
    // A new scene holding a new view at z-order 1 with tag 113.
    static eng::Scene* scene();

    LiengGameView();
    ~LiengGameView() override;
    bool init() override;
    const char* typeName() const override { return "LiengGameView"; }

    LiengController* getController() const;
    void onGamePause() {}
    void onGameResume() {}

    // What the controller tells the table.
    virtual void setTableInfo(int64_t bet, int table);
    virtual void addPlayer(const st_PlayerFull& player);
    virtual void setOwnerChair(int chair);
    virtual void setUserView(int chair);
    virtual void kickGame(int chair, int reason);
    virtual void playerLeaveRoom(int chair);
    virtual void updateBtnStart(bool show);
    virtual void resetTableStt();
    virtual void showStt(int index);
    virtual void hideAllStt();
    virtual void setReady(int chair, bool ready);
    virtual void dealCard(const std::vector<LiengCardLogic>& cards, int chair);
    virtual void setLiengPlayerPlayStatus(const LiengCmdRInfoTableReconnect& record);
    virtual void requestViewInfo(const LiengCmdRViewInfo& info);
    virtual void autoStartGame(int seconds);
    virtual void startGame(int64_t ante, int32_t viewInt, const std::vector<LiengCardLogic>& cards,
                           const std::vector<bool>& flags);
    virtual void requestSendCards();
    virtual void playerAction(int chair, int type, int64_t amount);
    virtual void setChangeTurn(int chair, int seconds, const std::vector<int32_t>& flags);
    virtual void showResult(int chair, const LiengResult& result);
    virtual void notiEndCards(const std::vector<LiengCardLogic>& cards, int chair);
    virtual void notiEndGame();
    virtual void summary(const std::vector<int64_t>& totals);
    virtual void endGame();
    // Taken over from Mau Binh, and nothing at this table calls them: the count-down started with
    // `seconds`, and the playing seats' hand kinds by chair (a kind other than 6, no special hand,
    // shows that seat's cards).
    void showCountdown(int seconds);
    void updateMaubinh(const std::vector<int>& kinds);

    void btnStartOnClick(eng::Ref* sender);
    void btnUpCardOnClick(eng::Ref* sender);
    void btnFollowOnClick(eng::Ref* sender);
    void btnToOnClick(eng::Ref* sender);
    void btnToX20OnClick(eng::Ref* sender);
    void onQuitButtonClick(eng::Ref* sender);
    void keyBackClicked() override;
    // The own turn: each button shown and enabled when its flag is 1.
    void showControl(const std::vector<int32_t>& flags);
    void hideControl();
    void hideChatButton(bool hide);
    void setNumBetLabel(int64_t value, bool animate);

    // Table position of a chair: 0 the local player's own seat.
    int getLocation(int chair) const;
    // The seat at a table position, or of a chair; null outside the table.
    LiengDeck* getDeck(int position) const;
    LiengDeck* getDeckByChair(int chair) const;
    eng::Sprite* getBackground() const { return m_bg; }
    eng::MenuItemSprite* getButton(int button) const;
    StartButton* getStartButton() const { return m_startButton.get(); }
    LiengCountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::Sprite* getStatusImage(int index) const;
    eng::Sprite* getPotPlate() const { return m_potPlate; }
    NumberLabelUtil* getPotLabel() const { return m_potLabel; }
    eng::Sprite* getPile() const { return m_pile; }
    int64_t getPot() const { return m_pot; }

private:
    static bool isChair(int chair) { return chair >= 0 && chair < kChairs; }
    int myChair() const;
    int statusOf(int chair) const;
    st_PlayerFull* playerOf(int chair) const;
    void sendAction(int type, int value);
    // Five chips fly between two world points.
    static void flyChips(const eng::Vec2& from, const eng::Vec2& to);
    eng::Vec2 potPoint() const;
    void dealOneCard(LiengDeck* deck, const LiengCardLogic* logic, int index, bool last);

    eng::Sprite* m_bg = nullptr;
    std::array<eng::RefPtr<LiengDeck>, kChairs> m_decks;
    eng::Menu* m_menu = nullptr;
    std::array<eng::MenuItemSprite*, kButtons> m_buttons{};
    eng::RefPtr<StartButton> m_startButton;
    eng::Sprite* m_potPlate = nullptr;
    NumberLabelUtil* m_potLabel = nullptr;
    int64_t m_pot = 0;
    eng::Sprite* m_pile = nullptr;
    eng::RefPtr<LiengCountDownEffect> m_countDown;
    std::array<eng::Sprite*, kStatusImages> m_status{};
};
