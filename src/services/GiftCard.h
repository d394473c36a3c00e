#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The prize-exchange popup. Its content is still to be built: for now an empty layer.
class GiftCard : public eng::Layer {
public:
    static GiftCard* create();
    const char* typeName() const override { return "GiftCard"; }
};
