#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The in-app purchase popup. Its content is still to be built: for now an empty layer.
class PaymentPopupView : public eng::Layer {
public:
    static PaymentPopupView* create();
    const char* typeName() const override { return "PaymentPopupView"; }
};
