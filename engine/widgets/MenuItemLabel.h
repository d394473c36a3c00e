#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

namespace eng {

// A menu item showing a label (any node; a Label's text can be changed through the item).
// Pressed, it grows to 1.2 times its scale; disabled, the label takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);
    bool init() override;
    bool initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector);

    const char* typeName() const override { return "MenuItemLabel"; }

    // Replaces the label; the item takes its size.
    void setLabel(Node* label);
    Node* getLabel() const { return m_label.get(); }
    // Sets the text when the label is a Label; the item's size follows.
    void setString(const std::string& text);

    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // Tag of the zoom action run while pressed.
    static constexpr int kZoomActionTag = 0x3e7a11;

private:
    RefPtr<Node> m_label;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_colorBeforeDisabled;
    float m_originalScale = 1;
};

}  // namespace eng
