#pragma once

#include "engine/scene/Scene.h"

class LoadingLayer;

// The first scene: holds the loading gate's layer as its only child.
class LoadingScene : public eng::Scene {
public:
    // Null when initialisation fails.
    static LoadingScene* create();
    bool init() override;
    const char* typeName() const override { return "LoadingScene"; }

    LoadingLayer* getLoadingLayer() const { return m_loadingLayer; }

private:
    LoadingLayer* m_loadingLayer = nullptr;  // child, owned by the scene graph
};
