#pragma once

#include "games/chan/ChanPlayerArea.h"

class ChanHandCard;
class ChanProfileUser;
class CircleProgressbar;
class ToolGamePlayer;

// The player's own area: the seat, the rows and the fanned hand.
class MyPlayerArea : public ChanPlayerArea {
public:
    static constexpr float TIME_MOVE_CARD = 0.2f;
    static constexpr int kOwnEatenZOrder = 1900;

    static MyPlayerArea* create(ChanView* view);
    using ChanPlayerArea::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "MyPlayerArea"; }

    void updateHandCard(const std::vector<int>& cards) override;
    void throwCard(int identity, ChanPlayerArea* receiver) override;
    void resetUI() override;

    // What the player may do now; the looks of these states are empty.
    void setStatus(bool active, bool mayTake, bool mayChiu);
    void setDisibleStatus() {}
    void setChiuStatus() {}
    void setGetorDuoiStatus() {}
    void setThrowStatus() {}
    // 1 chiu, 2 eat, 3 duoi, 4 U, 5 throw.
    void onToolClick(int type);

    ChanHandCard* getHand() const { return m_hand; }
    ChanProfileUser* getChipBadge() const { return m_chip; }

protected:
    ChanCard* eatingHandCard(int identity) override;
    void releaseHandCard(ChanCard* card) override;
    void onEatDone() override;
    int eatenCardZOrder() const override { return kOwnEatenZOrder; }

private:
    ChanHandCard* m_hand = nullptr;
    ToolGamePlayer* m_tools = nullptr;
    ChanProfileUser* m_chip = nullptr;
    CircleProgressbar* m_timer = nullptr;
};
