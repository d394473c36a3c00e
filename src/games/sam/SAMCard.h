#pragma once

#include "games/tlmn/TLMNCard.h"

// One card of a Sam table. It looks and answers touches as a Tien Len card does, so it is that
// card under the Sam name.
class SAMCard : public TLMNCard {
public:
    static SAMCard* create();
    static SAMCard* create(int id);
    const char* typeName() const override { return "SAMCard"; }
};
