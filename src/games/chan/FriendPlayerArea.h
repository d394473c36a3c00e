#pragma once

#include "games/chan/ChanPlayerArea.h"

// The area of another player, laid out at its place around the table.
class FriendPlayerArea : public ChanPlayerArea {
public:
    static constexpr float TIME_MOVE_CARD = 0.2f;

    static FriendPlayerArea* create(ChanView* view);
    const char* typeName() const override { return "FriendPlayerArea"; }

    // 0 bottom, 1 left, 2 top, 3 right.
    void setChair(int position);
    int getPosition() const { return m_position; }
    void throwCard(int identity, ChanPlayerArea* receiver) override;

protected:
    ChanCard* eatingHandCard(int identity) override;

private:
    int m_position = 0;
};
