#pragma once

#include "engine/scene/Layer.h"

// An empty layer meant for a betting tutorial; nothing creates it.
class MP_BetTut : public eng::Layer {
public:
    static MP_BetTut* create();
    bool init() override;
    const char* typeName() const override { return "MP_BetTut"; }
};
