#pragma once

#include "games/baucua/BC_SlotItem.h"

// A xoc dia door: the Bau Cua door with the xoc dia art, white labels in its own places and a
// slower blink.
class XD_SlotItem : public BC_SlotItem {
public:
    static XD_SlotItem* create(int code);
    bool init(int code);
    const char* typeName() const override { return "XD_SlotItem"; }
};
