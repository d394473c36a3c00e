#pragma once

#include <vector>

#include "games/baucua/BC_BatDia.h"

// The xoc dia bowl: the Bau Cua bowl with its own art, a larger size at the centre, and four
// coins, red or black face up, in place of the dice.
class XD_BatDia : public BC_BatDia {
public:
    static XD_BatDia* create();
    bool init() override;
    const char* typeName() const override { return "XD_BatDia"; }

protected:
    // Four coin values in place order: 1 black, 2 red, anything else no coin. A list of any
    // other length draws nothing.
    void placeResult(const std::vector<int>& coins) override;
};
