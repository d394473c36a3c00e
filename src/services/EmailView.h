#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The in-app mail popup opened by the header bar. Its content is still to be built: for now an empty layer.
class EmailView : public eng::Layer {
public:
    static EmailView* create(HeaderLayout* header);
    const char* typeName() const override { return "EmailView"; }
    void show() {}
};
