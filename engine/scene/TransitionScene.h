#pragma once

#include "engine/scene/Scene.h"

namespace eng {

// Shows the outgoing and the incoming scene while it runs. The director gives it both scenes,
// enters the incoming one at the start (it counts as running from then), blocks new touches,
// and at the end exits the outgoing one and sends enter-transition-finished to the incoming.
// Subclasses move the scenes in onTransitionStart() and leave them in place in
// onTransitionFinish(); the base ends the transition after its duration.
class TransitionScene : public Scene {
public:
    bool initWithDuration(float duration, Scene* incoming = nullptr);
    const char* typeName() const override { return "TransitionScene"; }

    float getDuration() const { return m_duration; }
    Scene* getInScene() const { return m_in.get(); }
    Scene* getOutScene() const { return m_out.get(); }

    // Asks the director to complete the transition in the next scene-change step.
    void finish();

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    virtual void onTransitionStart() {}
    // Also called when the transition is cut short by another scene change.
    virtual void onTransitionFinish() {}
    // Whether the incoming scene draws first (under the outgoing one).
    virtual bool incomingDrawsFirst() const { return false; }

private:
    friend class Director;
    // Director side: takes both scenes, enters itself and arms the end timer.
    void start(Scene* incoming, Scene* outgoing);
    // Director side: runs onTransitionFinish, exits, cleans up and lets go of both scenes.
    void complete();
    void finishTimer(float dt);

    float m_duration = 0;
    RefPtr<Scene> m_in;
    RefPtr<Scene> m_out;
};

}  // namespace eng
