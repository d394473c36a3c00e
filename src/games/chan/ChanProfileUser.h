/*
 * Declares a sprite that shows a chip amount and remembers it, so getChip returns the last value
 * set, whatever the label is showing at that moment.
 */
#pragma once

#include <cstdint>

#include "engine/sprites/Sprite.h"

class NumberLabelUtil;

// The chip badge under the own hand.
class ChanProfileUser : public eng::Sprite {
public:
    static ChanProfileUser* create();
    bool init() override;
    const char* typeName() const override { return "ChanProfileUser"; }

    void setChip(int64_t value, bool animate);
    int64_t getChip() const { return m_chip; }
    void setRoomOwner(bool) {}
    NumberLabelUtil* getNumber() const { return m_number; }

private:
    int64_t m_chip = 0;
    NumberLabelUtil* m_number = nullptr;
};
