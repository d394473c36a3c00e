#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace eng {

// A swallowing touch layer holding menu items. While on stage it is a targeted touch delegate
// (priority -128 unless set). One touch at a time: began is refused while a touch is tracked,
// when the menu is disabled, or when it or any ancestor is hidden; the item under the finger
// gets the selected look and follows the finger; release activates it, a cancel only
// unselects. Opacity and colour cascade to the items. Window-sized, placed at the window
// centre by default, ignores its anchor like every layer.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    // Menu::create(a, b, c) or with a trailing nullptr; null items are skipped.
    template <class... More>
    static Menu* create(MenuItem* item, More... more) {
        static_assert((std::is_convertible<More, MenuItem*>::value && ...), "Menu::create takes menu items");
        return createWithArray(std::vector<MenuItem*>{item, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    const char* typeName() const override { return "Menu"; }
    void describe(std::string& out) const override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    State getState() const { return m_state; }
    // The item the finger is on (null when none).
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

    // Stacks the items around the menu's origin, first on top / leftmost.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Leaving the stage drops a tracked touch (the item loses its selected look).
    void onExit() override;

protected:
    // The first visible, enabled item, in child order, whose (0, 0, content size) holds the
    // touch; null when none does.
    virtual MenuItem* itemForTouch(Touch* touch);
    // True when this menu and all its ancestors are visible.
    bool isVisibleOnStage() const;

    RefPtr<MenuItem> m_selectedItem;
    State m_state = State::WAITING;
    bool m_enabled = true;
};

}  // namespace eng
