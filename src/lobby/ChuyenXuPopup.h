#pragma once

#include "engine/scene/Layer.h"

// The gold-transfer popup of the header bar. Its content is still to be built: for now an empty
// layer.
class ChuyenXuPopup : public eng::Layer {
public:
    static ChuyenXuPopup* create();
    const char* typeName() const override { return "ChuyenXuPopup"; }
};
