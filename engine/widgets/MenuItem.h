#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {

// A tappable child of a Menu. The menu tracks the touch and calls selected/unselected while
// the finger is on or off the item, then activate on release. The hit area is
// (0, 0, content size), so enlarging the content size widens it. Opacity and colour cascade.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    bool init() override;
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    const char* typeName() const override { return "MenuItem"; }
    void describe(std::string& out) const override;

    // The handler gets the item as sender. The target is not retained: a freed target is
    // simply not called.
    void setTarget(Ref* target, SEL_MenuHandler selector);
    Ref* getTarget() const { return m_target.get(); }

    // Calls the handler when enabled.
    virtual void activate();
    // The finger is on the item.
    virtual void selected();
    // The finger left the item or was lifted.
    virtual void unselected();
    bool isSelected() const { return m_selected; }

    // A disabled item is never picked by a menu and never activates.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The hit area in the parent's space.
    Rect rect() const { return boundingBox(); }

protected:
    bool m_selected = false;
    bool m_enabled = true;

private:
    WeakRef<Ref> m_target;
    SEL_MenuHandler m_selector = nullptr;
};

}  // namespace eng
