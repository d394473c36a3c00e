#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The event-reward popup (like page, rating, gift code). Its content is still to be built: for now an empty
// layer.
class VoteView : public eng::Layer {
public:
    static VoteView* create(HeaderLayout* header);
    const char* typeName() const override { return "VoteView"; }
    void show() {}
};
