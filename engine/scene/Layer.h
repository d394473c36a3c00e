#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

// Window-sized node that can take touches one by one and the back key. Registration with the
// dispatchers holds only while the layer is on stage.
class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }
    void describe(std::string& out) const override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Lower numbers see touches first. Applies at once when registered.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // Takes effect at the next registration.
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // Default: targeted delegate with the layer's priority and swallow flag.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

private:
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    int m_touchPriority = 0;
    bool m_keypadEnabled = false;
};

}  // namespace eng
