#pragma once

#include "engine/scene/Layer.h"

// A layer that claims touches at a priority: a swallowing one blocks every handler below it,
// a non-swallowing one lets them through.
class TouchLayer : public eng::Layer {
public:
    static TouchLayer* create(bool swallow, int priority);
    bool initWithSwallow(bool swallow, int priority);
    const char* typeName() const override { return "TouchLayer"; }

    // Registers or unregisters at once when on stage.
    void setTouchEnabled(bool enabled);
    bool isRegistered() const { return m_registered; }

    bool onTouchBegan(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void unregisterWithTouchDispatcher() override;

private:
    bool m_swallow = false;
    bool m_registered = false;
};
