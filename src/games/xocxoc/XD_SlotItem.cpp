/*
 * Dresses the shared Bau Cua door for one xoc dia code. The code picks the two pictures and the
 * label places, and the filled look goes to the base, which does the rest of the setup.
 */
#include "games/xocxoc/XD_SlotItem.h"

#include <string>

XD_SlotItem* XD_SlotItem::create(int code) {
    return eng::createRef<XD_SlotItem>(code);
}

bool XD_SlotItem::init(int code) {
    using eng::Vec2;
    Look look;
    // Code 5 gives game/xocdia/slot_id_5.png, and the pressed picture adds _select.
    look.art = "game/xocdia/slot_id_" + std::to_string(code) + ".png";
    look.pressedArt = "game/xocdia/slot_id_" + std::to_string(code) + "_select.png";
    look.artOffset = Vec2(-40, -30);
    look.ownColour = eng::Color3B(255, 255, 255);
    look.totalAnchor = Vec2(0, 0);
    look.ownAnchor = Vec2(0, 0);
    look.blinkFade = 0.3f;
    look.labelStart = 12310;
    // The player's own total sits 34 to 36 units below the door's total, depending on the door. A
    // code without a case keeps the default places of Look.
    switch (code) {
        case 0:
            look.totalAt = Vec2(55, 25), look.ownAt = Vec2(55, -10);
            break;
        case 1:
            look.totalAt = Vec2(55, 55), look.ownAt = Vec2(55, 20);
            break;
        case 2:
            look.totalAt = Vec2(50, 57), look.ownAt = Vec2(50, 23);
            break;
        case 3:
            look.totalAt = Vec2(50, 23), look.ownAt = Vec2(50, -13);
            break;
        case 5:
            look.totalAt = Vec2(50, 56), look.ownAt = Vec2(50, 21);
            break;
        case 6:
            look.totalAt = Vec2(50, 58), look.ownAt = Vec2(50, 24);
            break;
        default:
            break;
    }
    return initWithLook(code, look);
}
