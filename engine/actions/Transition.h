#pragma once

#include "engine/scene/TransitionScene.h"

namespace eng {

class Action;

// The incoming scene slides in from the left edge over the outgoing one.
class TransitionMoveInL : public TransitionScene {
public:
    static constexpr float kDefaultDuration = 0.5f;

    static TransitionMoveInL* create(float duration, Scene* incoming);
    static TransitionMoveInL* create(Scene* incoming) { return create(kDefaultDuration, incoming); }
    using TransitionScene::init;
    bool init(float duration, Scene* incoming) { return initWithDuration(duration, incoming); }
    const char* typeName() const override { return "TransitionMoveInL"; }

protected:
    void onTransitionStart() override;
    void onTransitionFinish() override;

private:
    RefPtr<Action> m_move;
};

}  // namespace eng
