#pragma once

// Told when the player touches a door of a door-betting board.
class BC_SlotItemDelegate {
public:
    virtual ~BC_SlotItemDelegate() = default;
    virtual void onSlotClicked(int door) = 0;
};
