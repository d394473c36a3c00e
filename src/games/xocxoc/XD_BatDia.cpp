/*
 * Dresses the shared bowl with xoc dia art and lays the four result coins around the centre of the
 * plate.
 */
#include "games/xocxoc/XD_BatDia.h"

#include "engine/sprites/Sprite.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"

using namespace eng;

XD_BatDia* XD_BatDia::create() {
    return createRef<XD_BatDia>();
}

bool XD_BatDia::init() {
    Look look;
    look.plate = "game/xocdia/dia.png";
    look.cover = "game/xocdia/batup.png";
    look.shaker = "game/xocdia/xoc1.png";
    look.coverZ = 100;
    look.centreScale = 1.3f;
    return initWithLook(look);
}

void XD_BatDia::placeResult(const std::vector<int>& coins) {
    // Also keeps the index into places within its four entries.
    if (coins.size() != static_cast<size_t>(st_XocDiaSlotInfo::kCoins)) return;
    const Size plate = getPlate()->getContentSize();
    const Vec2 centre(plate.width / 2, plate.height / 2);
    const Vec2 places[] = {Vec2(-20, -30), Vec2(-20, 10), Vec2(20, -10), Vec2(20, 30)};
    for (size_t i = 0; i < coins.size(); ++i) {
        const bool black = coins[i] == st_XocDiaSlotInfo::kBlackFace;
        // An unknown value leaves its own spot empty and does not shift the other coins.
        if (!black && coins[i] != st_XocDiaSlotInfo::kRedFace) continue;
        Sprite* coin = Sprite::create(black ? "game/xocdia/r1.png" : "game/xocdia/r0.png");
        const float width = coin->getContentSize().width;
        // Fits the coin to a fixed width whatever the art's size: a black coin 58 wide gets scale
        // 0.5. Art without a width keeps its scale, avoiding a division by zero.
        if (width > 0) coin->setScale((black ? 29.0f : 26.0f) / width);
        addShown(coin, centre + places[i]);
    }
}
