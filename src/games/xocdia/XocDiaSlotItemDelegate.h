#pragma once

// Told when the player touches a door of the seated xoc dia table: kind 1 a bet, 2 a sale.
class XocDiaSlotItemDelegate {
public:
    virtual ~XocDiaSlotItemDelegate() = default;
    virtual void onSlotClicked(int door, int kind) = 0;
};
