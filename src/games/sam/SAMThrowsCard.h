#pragma once

#include "games/tlmn/TLMNThrowsCard.h"

// The pile of a Sam table: kept and scattered as the Tien Len pile is.
class SAMThrowsCard : public TLMNThrowsCard {
public:
    static SAMThrowsCard* create() { return eng::createRef<SAMThrowsCard>(); }
    const char* typeName() const override { return "SAMThrowsCard"; }
};
