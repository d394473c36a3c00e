#pragma once

#include "engine/scene/Layer.h"

// A layer that claims, and so swallows, every touch reaching its priority once its touch is
// enabled. Base of the dialogs, the waiting cover and the chat view.
class OnTopObjectUtil : public eng::Layer {
public:
    static OnTopObjectUtil* create();
    const char* typeName() const override { return "OnTopObjectUtil"; }
    bool onTouchBegan(eng::Touch* touch) override;
};
