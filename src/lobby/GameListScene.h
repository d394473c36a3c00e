#pragma once

#include "engine/scene/Scene.h"

namespace eng {
class ClippingNode;
}
class GameListLayer;
class NotifyMessage;

// The lobby scene: the lobby layer and the news ticker in its clipping frame. While a rejoin is
// under way it keeps the waiting cover up until a table scene covers it.
class GameListScene : public eng::Scene {
public:
    static GameListScene* create();
    ~GameListScene() override;
    bool init() override;
    const char* typeName() const override { return "GameListScene"; }

    void onEnter() override;
    void onExit() override;

    GameListLayer* getLayer() const { return m_layer; }
    NotifyMessage* getTicker() const { return m_ticker; }

private:
    GameListLayer* m_layer = nullptr;
    NotifyMessage* m_ticker = nullptr;
};
