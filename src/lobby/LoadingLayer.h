#pragma once

#include "engine/scene/Layer.h"

// The loading gate's layer. For now an empty layer: the gate itself is still to be built here.
class LoadingLayer : public eng::Layer {
public:
    static LoadingLayer* create();
    bool init() override;
    const char* typeName() const override { return "LoadingLayer"; }
};
