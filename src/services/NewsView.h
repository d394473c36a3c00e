#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The notice popup opened by the header bar and the lobby. Its content is still to be built: for now an empty
// layer.
class NewsView : public eng::Layer {
public:
    static NewsView* create(HeaderLayout* header);
    const char* typeName() const override { return "NewsView"; }
    void show(bool animate) { (void)animate; }
};
