#pragma once

#include "games/bacaynguhanh/BaCayNguHanhCard.h"

// The card sprite of the seated xoc dia seats: the Ba Cay Ngu Hanh card, opened as soon as it
// has a face, whose touch priority does not switch its touches on by itself.
class XocDiaCard : public BaCayNguHanhCard {
public:
    static XocDiaCard* create(int id);
    // A card id opens the card; anything else is a face-down card with id -1.
    bool init(int id);
    const char* typeName() const override { return "XocDiaCard"; }

    // As init, then the face is reloaded.
    void setId(int id);
    // A face-down card stays face down.
    void setCardStatus(bool open);
    // Only the priority: touches stay as setTouchEnabled left them.
    void setTouchPriority(int priority);
};
