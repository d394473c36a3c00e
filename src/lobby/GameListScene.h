#pragma once

#include "engine/scene/Scene.h"

// The lobby scene. For now an empty scene: the lobby's layer, ticker and connection are added
// by the lobby's own work.
class GameListScene : public eng::Scene {
public:
    static GameListScene* create();
    bool init() override;
    const char* typeName() const override { return "GameListScene"; }
};
