#pragma once

#include "engine/scene/Layer.h"

class HeaderLayout;

// The safe-box popup of the header bar. Its content is still to be built: for now an empty layer.
class KetSatView : public eng::Layer {
public:
    static KetSatView* create(HeaderLayout* header);
    const char* typeName() const override { return "KetSatView"; }
};
