#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItemSprite.h"

// One tab of a tab bar: a button and the content layer it shows. Made with new, the tab holds
// one reference to itself; the bar it is added to takes that reference over (a tab never added
// is released by its maker).
class TabUtil : public eng::Ref {
public:
    // Normal and pressed looks from normalImage, the selected (disabled) look from selectedImage.
    TabUtil(const char* normalImage, const char* selectedImage, eng::Ref* target,
            eng::SEL_MenuHandler selector);
    // `normal` serves as normal and pressed look.
    TabUtil(eng::Node* normal, eng::Node* selectedLook, eng::Ref* target, eng::SEL_MenuHandler selector);
    ~TabUtil() override;

    eng::MenuItemSprite* getButton() const { return m_button.get(); }
    eng::Layer* getArea() const { return m_area.get(); }
    bool isSelected() const { return m_selected; }

    // Shows the content and disables the button (it shows the selected look and cannot be pressed again).
    void onSelected();
    // Moves the content far away, hidden and deaf to touches, and enables the button.
    void onUnselected();

    // Hands the tab's own reference to whoever retained it; a second call does nothing.
    void releaseSelfReference();

private:
    eng::RefPtr<eng::MenuItemSprite> m_button;
    eng::RefPtr<eng::Layer> m_area;
    bool m_selected = true;
    bool m_ownsSelf = true;
};
