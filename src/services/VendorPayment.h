#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The scratch-card top-up form. Its content is still to be built: for now an empty layer.
class VendorPayment : public eng::Layer {
public:
    static VendorPayment* create();
    const char* typeName() const override { return "VendorPayment"; }
};
