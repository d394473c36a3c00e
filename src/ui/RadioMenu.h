#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/widgets/Menu.h"

// A menu whose items act as radio buttons: a touch toggles the item's look and clears the look
// of the item picked before; the release activates the item and remembers it. On entering the
// scene the first item is picked when nothing is.
class RadioMenu : public eng::Menu {
public:
    static RadioMenu* create();
    template <class... More>
    static RadioMenu* create(eng::MenuItem* item, More... more) {
        static_assert((std::is_convertible<More, eng::MenuItem*>::value && ...),
                      "RadioMenu::create takes menu items");
        return createWithArray(std::vector<eng::MenuItem*>{item, static_cast<eng::MenuItem*>(more)...});
    }
    static RadioMenu* createWithItem(eng::MenuItem* item);
    static RadioMenu* createWithArray(const std::vector<eng::MenuItem*>& items);

    const char* typeName() const override { return "RadioMenu"; }

    // The next release activates this item.
    void setSelectItem(eng::MenuItem* item);
    void setLastSelectItem(eng::MenuItem* item);
    eng::MenuItem* getLastSelectItem() const { return m_lastSelected.get(); }
    // True: touches no longer change any look.
    void setSelectItemNotCheck(bool noCheck) { m_noCheck = noCheck; }
    // Every item shows its unselected look; the remembered item stays.
    void unSelectedAllItem();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onEnter() override;
    void removeChild(eng::Node* child, bool cleanup = true) override;

protected:
    RadioMenu() = default;
    ~RadioMenu() override = default;

private:
    eng::RefPtr<eng::MenuItem> m_lastSelected;
    bool m_noCheck = false;
};
