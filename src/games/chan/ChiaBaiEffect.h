#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng
class ChanView;
class GroupBaiEffect;

// The deal at the start of a hand: two dealer stacks lay backs onto ten piles, the piles are
// gathered into five, the picker taps to pick, one pile goes away, the turned-up card flies onto
// another, the piles take four places round the plate, the plate turns towards the first
// player and the piles slide out to the seats.
class ChiaBaiEffect : public eng::Layer {
public:
    static constexpr int kPiles = 5;
    static constexpr int kSlots = 4;
    static constexpr int kPasses = 3;
    static constexpr float kDealMoveTime = 0.1f;
    static constexpr float kDealPauseTime = 0.1f;
    static constexpr float kGatherTime = 0.8f;
    static constexpr float kPickMoveTime = 0.5f;
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr uint8_t kNoChair = 255;

    // One pile moving onto another while the piles are gathered.
    struct GatherMove {
        bool fromLeft;
        int from;
        bool toLeft;
        int to;
    };
    // In the order the targets join the gathered piles.
    static const std::array<GatherMove, kPiles>& gatherMoves();
    // Degrees the plate turns from the picker's place to the first player's.
    static int turnDegrees(int firstPosition, int pickerPosition);
    // Place of a pile in the effect's space for a window of `win`.
    static eng::Vec2 pilePlace(bool left, int index, const eng::Size& win);

    static ChiaBaiEffect* create(ChanView* view);
    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "ChiaBaiEffect"; }

    void startChiaBai(int pickerChair);
    // The first pile was picked: `firstChair` plays first, `card` was turned up.
    void bocCaiSucc(int firstChair, int card);
    void onBocCaiButtonClick(eng::Ref* sender);
    void clear();
    void stopChiaBai() {}

    int getPickerChair() const { return m_pickerChair; }
    const std::vector<GroupBaiEffect*>& getGathered() const { return m_gathered; }
    GroupBaiEffect* getPile(bool left, int index) const;
    eng::Menu* getPickMenu() const { return m_pickMenu; }
    eng::Node* getTurningLayer() const { return m_turning; }
    const std::array<GroupBaiEffect*, kSlots>& getSlots() const { return m_slots; }

private:
    void resetSlots();
    void dealTo(GroupBaiEffect* stack, bool left);
    void onDealArrive(bool left);
    void onStackBack(bool left);
    void onGatherArrive(GroupBaiEffect* mover);
    void onCardOnPile(eng::Node* card, GroupBaiEffect* pile);
    void onSlotArrive(GroupBaiEffect* pile);
    void slideOut();

    eng::WeakRef<ChanView> m_view;
    uint8_t m_pickerChair = kNoChair;
    bool m_picked = false;
    eng::Size m_win;
    int m_firstPosition = 0;
    int m_pickerPosition = 0;
    std::array<eng::Vec2, kSlots> m_slotPlaces{};
    std::array<eng::Vec2, kSlots> m_slotOffsets{};
    std::array<GroupBaiEffect*, kSlots> m_slots{};
    std::array<GroupBaiEffect*, kPiles> m_left{};
    std::array<GroupBaiEffect*, kPiles> m_right{};
    std::vector<GroupBaiEffect*> m_gathered;
    int m_gatherCount = 0;
    int m_slotArrivals = 0;
    int m_passes[2] = {0, 0};
    int m_pileIndex[2] = {0, 0};
    eng::Sprite* m_plate = nullptr;
    GroupBaiEffect* m_stacks[2] = {nullptr, nullptr};
    GroupBaiEffect* m_spare = nullptr;
    eng::Node* m_turning = nullptr;
    eng::Menu* m_pickMenu = nullptr;
};
