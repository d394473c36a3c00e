#pragma once

#include "engine/scene/Layer.h"

// The start-game button of a table. Its view keeps a reference of its own to it.
class StartButton : public eng::Layer {
public:
    static StartButton* create(eng::Ref* target, eng::SEL_MenuHandler selector);
    using eng::Layer::init;
    bool init(eng::Ref* target, eng::SEL_MenuHandler selector);
    const char* typeName() const override { return "StartButton"; }

    void enable() { setVisible(true); }
    void disable() { setVisible(false); }
};
