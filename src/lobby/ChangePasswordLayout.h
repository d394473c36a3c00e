#pragma once

#include "engine/scene/Layer.h"

// The password-change popup of the settings menu. Its content is still to be built: for now an
// empty layer.
class ChangePasswordLayout : public eng::Layer {
public:
    static ChangePasswordLayout* create();
    const char* typeName() const override { return "ChangePasswordLayout"; }
};
