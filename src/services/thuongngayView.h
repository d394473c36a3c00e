#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The daily-login-gift popup. Its content is still to be built: for now an empty layer.
class thuongngayView : public eng::Layer {
public:
    static thuongngayView* create();
    const char* typeName() const override { return "thuongngayView"; }
};
