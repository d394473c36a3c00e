/*
 * Creates a layer whose init adds nothing to the base layer's.
 */
#include "minigames/minipoker/MP_BetTut.h"

MP_BetTut* MP_BetTut::create() {
    return eng::createRef<MP_BetTut>();
}

bool MP_BetTut::init() {
    return eng::Layer::init();
}
