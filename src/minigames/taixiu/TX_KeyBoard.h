#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Menu;
class MenuItemSprite;
}  // namespace eng
class TX_EditBox;

// The keyboard of a bet box: eight quick chips that add up, or a number pad. Every amount is
// checked against the gold the player can bet; one that passes it is taken back with a toast.
class TX_KeyBoard : public eng::Node {
public:
    using eng::Node::init;
    static constexpr int kChips = 8;
    static constexpr int kKeys = 12;
    static constexpr int kDeleteKey = 11;
    static constexpr int kThousandKey = 10;
    static constexpr int64_t kMaxAmount = 1000000000;
    // The largest amount the box and the bet's int field hold.
    static constexpr int64_t kFieldMax = std::numeric_limits<int32_t>::max();
    static const int64_t kChipValues[kChips];
    // Rows of chips and of keys.
    static constexpr int kRows = 3;

    // The centre height of row `row` (0 the top one) in the keyboard's coordinates.
    static float rowY(int row);

    static TX_KeyBoard* create(TX_EditBox* box);
    bool init(TX_EditBox* box);
    const char* typeName() const override { return "TX_KeyBoard"; }

    // Chips (false) or number pad (true); the amount starts again from 0.
    void setKeyBoardNumber(bool pad);
    void setTouchPriority(int priority);
    void onBetItemSelected(eng::Ref* item);
    void onNumberItemClicked(eng::Ref* key);

    // The same steps by index, for the handlers and for callers without an item.
    void pressChip(int index);
    void pressKey(int tag);

    // The gold a bet may take.
    static int64_t availableGold();
    // The amount after key `tag` on `value`, before any check.
    static int64_t keyValue(int64_t value, int tag);

    int64_t getValue() const { return m_value; }
    bool isPad() const { return m_pad; }
    eng::MenuItemSprite* getChip(int index) const;
    eng::MenuItemSprite* getKey(int tag) const;

private:
    void apply(int64_t next);

    TX_EditBox* m_box = nullptr;
    eng::Menu* m_chipsMenu = nullptr;
    eng::Menu* m_padMenu = nullptr;
    std::vector<eng::MenuItemSprite*> m_chips;
    std::vector<eng::MenuItemSprite*> m_keys;
    int64_t m_value = 0;
    bool m_pad = true;
};
