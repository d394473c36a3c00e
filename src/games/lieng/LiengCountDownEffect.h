#pragma once

#include "engine/scene/Layer.h"

// The whole-second count-down of the hand-comparison tables. A view creates one and keeps its
// own reference: each start re-parents it, and it takes itself off the screen after 0.
class LiengCountDownEffect : public eng::Layer {
public:
    static constexpr int kZOrder = 100000;

    static LiengCountDownEffect* create();
    bool init() override;
    const char* typeName() const override { return "LiengCountDownEffect"; }

    // (Re)starts on `parent`: 1 or more shows at once and again at the first tick, then one
    // less each second down to 0; the tick after 0 stops.
    void start(int seconds, eng::Node* parent);
    void stop();
    void nextFrame(float dt);

    // The value the next tick shows.
    int getValue() const { return m_value; }

protected:
    // A table's copy that waits for the first tick, or draws its digits its own way.
    virtual bool showsAtStart() const { return true; }
    virtual eng::Node* createNumber(int value) const;

private:
    void show(int value);

    int m_value = 0;
};
