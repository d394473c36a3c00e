#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"

// Fire-and-forget runner of a one-off animation above everything (z 10001, over dialogs and
// the waiting cover): plays an effect and then an optional end effect on one node in its own
// overlay, starts an optional follow-up runner, then removes and frees itself.
//
// Made with new: it holds one reference to itself until its chain ends. Call setEffect once,
// then startEffect once. If the overlay leaves the scene before the chain ends (the screen
// goes), the runner and its follow-ups free themselves instead of waiting forever.
class EffectUtil : public eng::Layer {
public:
    static constexpr int kZOrder = 10001;

    EffectUtil();
    ~EffectUtil() override;

    const char* typeName() const override { return "EffectUtil"; }

    // Stores the follow-up and the end effect, builds the main sequence (effect, then the end
    // step) and adds the node to the overlay.
    void setEffect(eng::Node* node, eng::FiniteTimeAction* effect, eng::FiniteTimeAction* endEffect,
                   EffectUtil* next);
    void setEffect(eng::Node* node, eng::FiniteTimeAction* effect, eng::FiniteTimeAction* endEffect);
    void setEffect(eng::Node* node, eng::FiniteTimeAction* effect);

    // Runs the main sequence on the node and puts the overlay in the running scene.
    void startEffect();

    eng::Node* getEffectNode() const { return m_node.get(); }

    void cleanup() override;

private:
    void runEffectEndAction(eng::Node* node);
    void onEffectEnd();
    // Ends the chain without playing the rest: drops what is pending and the self-reference.
    void abandon();

    eng::RefPtr<eng::FiniteTimeAction> m_endEffect;
    eng::RefPtr<eng::Action> m_mainSequence;
    EffectUtil* m_next = nullptr;  // owns itself until started or abandoned
    eng::RefPtr<eng::Node> m_node;
    bool m_started = false;
    bool m_ended = false;
};
