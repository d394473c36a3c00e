#pragma once

#include "engine/scene/Layer.h"

// The Mini Poker bubble placed beside the Tai Xiu one: an empty layer that shows nothing and
// takes no touch, so every touch goes through to what lies below. One instance.
class MiniPokerButton : public eng::Layer {
public:
    static constexpr int kZOrder = 10000;

    static MiniPokerButton* getInstace();
    static void destroyInstance();
    const char* typeName() const override { return "MiniPokerButton"; }

    void addToParent(eng::Node* node);
    void setInGame(bool) {}
    void showContent() {}
    void onConnectServer() {}
    void setEffectRoll1() {}
    void setEffectRoll2() {}
    void setEffectRoll3() {}

private:
    static MiniPokerButton* s_instance;
};
