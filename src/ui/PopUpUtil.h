#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
}

// A full-window popup over a darkening picture that takes every touch at priority 10000, with
// an optional close button in the top-right corner.
class PopUpUtil : public eng::Layer {
public:
    static constexpr int kTouchPriority = 10000;

    static PopUpUtil* create();
    bool init() override;
    const char* typeName() const override { return "PopUpUtil"; }

    void createExitButton(eng::Ref* target, eng::SEL_MenuHandler selector);
    void setExitButtonPosition(const eng::Vec2& position);
    // Takes the popup out of its parent.
    void exit(eng::Ref* sender);
    eng::Menu* getExitMenu() const { return m_exitMenu; }

    bool onTouchBegan(eng::Touch*) override { return true; }

private:
    eng::Menu* m_exitMenu = nullptr;  // child
};
