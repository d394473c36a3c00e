#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengCardLogic.h"
#include "games/lieng/LiengResult.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Sprite;
}
class GameProfile;

class NumberLabelUtil;

// One of the six Lieng seats: the player's profile, up to three cards, the money put into the
// pot this hand, the last action (folded, followed) and at the end the hand kind and the win or
// lose marks. LiengOwnerDeck is the local player's, LiengOppDeck the others'.
class LiengDeck : public eng::Layer {
public:
    static constexpr int kProfileZOrder = 100;
    static constexpr int kCardZOrder = 110;
    static constexpr int kCardPriority = -10000;
    static constexpr int kImageZOrder = 1000;
    static constexpr int kLoseZOrder = 998;
    static constexpr int kWatchingZOrder = 300;
    static constexpr float kMoveTime = 0.25f;
    static constexpr const char* kFoldImage = "game/lieng/upBai.png";
    static constexpr const char* kFollowImage = "game/lieng/text_theo.png";

    // The local player's seat or another's.
    static LiengDeck* create(bool own);
    bool init() override;
    const char* typeName() const override { return "LiengDeck"; }

    // The player is copied.
    void setInfo(const st_PlayerFull* player);
    const st_PlayerFull& getInfo() const { return m_player; }
    bool hasPlayer() const { return m_hasPlayer; }
    GameProfile* getProfile() const { return m_profile; }
    int getLoc() const { return m_own ? 0 : m_location; }
    bool isOwn() const { return m_own; }
    int nextCardPos() const { return static_cast<int>(m_cards.size()); }
    const std::vector<eng::RefPtr<LiengCard>>& getCards() const { return m_cards; }
    void onShow();
    void onHide();
    // The profile's marks and the bet go; the seat keeps its place.
    void reset();
    void setViewer(bool watching);
    bool isViewer() const { return m_watching; }
    void addBetInfo(int64_t amount, bool animate);
    void setBetInfo(int64_t value, bool animate);
    void resetBetInfo();
    int64_t getBet() const { return m_bet; }
    void onSetVisibleBet(bool visible);
    // Where chips fly from and to, in world space.
    eng::Vec2 getCenterPointProfile() const;
    void openAllCards(char unused);

    eng::Sprite* getFrame() const { return m_frame; }
    eng::Sprite* getBetPlate() const { return m_betPlate; }
    NumberLabelUtil* getBetLabel() const { return m_betLabel; }
    eng::Sprite* getHoldImage() const { return m_holdImage; }
    eng::Sprite* getStateImage() const { return m_stateImage; }
    eng::Sprite* getLoseOverlay() const { return m_loseOverlay; }

    virtual eng::Vec2 getLocationByIndex(int index) const = 0;
    virtual void addCard(LiengCard* card);
    virtual void upAllCard() = 0;
    virtual void onCardDealEnd(eng::Ref* object) = 0;
    virtual void onReady(bool ready);
    virtual void notiEndGame();
    // Empties the seat for a new hand: cards, images and bet go.
    virtual void reload();
    virtual void showResult(const LiengResult* result);
    virtual void setPlayerStateSprite(const char* image, bool animate);
    virtual void setHoldCardsSprite(const char* image, bool animate);
    virtual void setWinLostSprite(bool win, bool show);
    // 1 folded, 2 followed; anything else hides the action image.
    virtual void setPlayerState(int type);
    virtual void hidePlayerState();
    virtual void setLocation(int location) = 0;

protected:
    explicit LiengDeck(bool own) : m_own(own) {}
    // The pop of the action and hand-kind images.
    static void pop(eng::Node* image);
    void onViewProfile(eng::Ref* sender);
    void removeCards();

    bool m_own;
    GameProfile* m_profile = nullptr;
    eng::Sprite* m_frame = nullptr;
    st_PlayerFull m_player;
    bool m_hasPlayer = false;
    std::vector<eng::RefPtr<LiengCard>> m_cards;
    int m_location = 0;
    eng::Sprite* m_betPlate = nullptr;
    NumberLabelUtil* m_betLabel = nullptr;
    int64_t m_bet = 0;
    eng::Sprite* m_holdImage = nullptr;
    eng::Sprite* m_stateImage = nullptr;
    eng::Sprite* m_loseOverlay = nullptr;
    eng::Sprite* m_watchingImage = nullptr;
    bool m_watching = false;
};
