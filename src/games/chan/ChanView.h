#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "games/chan/rules/ChanGameLogic.h"

namespace eng {
class MenuItemImage;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
class ChanCard;
class ChanCardPool;
class ChanControllers;
class ChanPlayerArea;
class ChiaBaiEffect;
class MyPlayerArea;

// The Chan table: up to four seat areas round the draw pile, the deal animation and the start,
// quit and replay buttons. It applies what the controller passes on from the server.
class ChanView : public eng::Layer, public DisconnectDetectorDelegate {
public:
    static constexpr int kViewTag = 2;
    static constexpr int kMyAreaZOrder = 100;
    static constexpr int kFriendAreaZOrder = 60;
    static constexpr int kWaitSeconds = 20;
    static const char* const kLeaveOnTip;
    static const char* const kLeaveOffTip;

    // A new scene holding a new view under kViewTag.
    static eng::Scene* scene();
    static ChanView* create();
    ChanView();
    ~ChanView() override;
    bool init() override;
    const char* typeName() const override { return "ChanView"; }

    // The controller the view made; null once it is gone.
    ChanControllers* getController() const { return m_controller; }
    // Hands the controller to its owner (the listener); the view keeps using it while it lives.
    ChanControllers* takeController();
    // The controller is going.
    void forgetController(const ChanControllers* controller);
    ChanGameLogic& getLogic() { return m_logic; }
    const ChanGameLogic& getLogic() const { return m_logic; }
    // 0 own place (bottom), 1 left, 2 top, 3 right; 255 for a chair outside 0..3.
    int getLocation(int chair) const;
    static int locationOf(int chair, int myChair);

    // What the controller passes on.
    void addPlayer(int64_t money, const std::string& name, int chair);
    void setOwner(int chair);
    void playerLeaveRoom(int chair);
    void autoStart() {}
    void setFirstPileChair(int chair) { m_firstPileChair = static_cast<uint8_t>(chair); }
    void gameStart(int seconds);
    void notifyBocCai(int card, int chair);
    void changeTurn(int chair, int seconds, bool mayTake, bool mayChiu);
    void notifyThrowCard(int thrower, int receiver, int card, int code);
    void notifyGetCard(int source, int eater, int eatenCard, int handCard, int seconds, int code);
    void notifyBocLoc(int chair, int card, int seconds);
    void notifyU(bool dealtWin, int chair, int seconds);
    void notifyHoa();
    void endGame();
    void notifyUpdateMyCard(const std::vector<int>& cards);
    // Removes every seat area and forgets the table's state (a join describes the table anew).
    void clearTable();

    // Used by the deal effect.
    void showCountDownWaitBocCai();
    void sendBocCai();

    // The player's actions.
    void throwCard(ChanCard* card);
    void getCard(ChanCard* card);
    void duoi();
    void chiu();
    void u();
    void bocLoc();

    void onStartButtonClick(eng::Ref* sender);
    void onQuitRoomClick(eng::Ref* sender);
    void onChiaBai(eng::Ref* sender);
    void checkShowButtonStart();
    void setupPlayerArea() {}

    // DisconnectDetectorDelegate
    int getWaitTime() override { return kWaitSeconds; }
    void onDisconnect() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    ChanPlayerArea* getArea(int chair) const;
    MyPlayerArea* getMyArea() const;
    ChanCardPool* getPool() const { return m_pool; }
    ChiaBaiEffect* getDealEffect() const { return m_deal; }
    eng::MenuItemImage* getStartButton() const { return m_start; }
    eng::MenuItemSprite* getQuitButton() const { return m_quit; }
    eng::Sprite* getQuitImage(bool registered) const;
    bool isPlaying() const { return m_playing; }
    bool isLeaveRegistered() const { return m_leaveRegistered; }
    int getWaitSecondsLeft() const { return m_waitSeconds; }
    int getFirstPileChair() const { return m_firstPileChair; }

private:
    static bool validChair(int chair) { return chair >= 0 && chair < ChanGameLogic::kChairs; }
    void removeArea(int chair);
    void endTurnTimer();
    void runTimer(int chair, int seconds);
    void waitTick(float dt);

    ChanGameLogic m_logic;
    ChiaBaiEffect* m_deal = nullptr;
    eng::Sprite* m_background = nullptr;
    std::unique_ptr<ChanControllers> m_ownedController;
    ChanControllers* m_controller = nullptr;
    ChanCardPool* m_pool = nullptr;
    eng::MenuItemImage* m_start = nullptr;
    bool m_playing = false;
    eng::MenuItemSprite* m_quit = nullptr;
    eng::RefPtr<eng::Sprite> m_quitPlain;
    eng::RefPtr<eng::Sprite> m_quitGrey;
    bool m_leaveRegistered = false;
    eng::MenuItemSprite* m_replay = nullptr;
    uint8_t m_firstPileChair = ChanGameLogic::kNoChair;
    int m_waitSeconds = 0;
    std::array<eng::WeakRef<ChanPlayerArea>, ChanGameLogic::kChairs> m_areas;
};
