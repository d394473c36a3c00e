/*
 * Answers true to each touch offered, wherever on the layer it lands.
 */
#include "ui/OnTopObjectUtil.h"

OnTopObjectUtil* OnTopObjectUtil::create() {
    return eng::createRef<OnTopObjectUtil>();
}

bool OnTopObjectUtil::onTouchBegan(eng::Touch* /*touch*/) {
    return true;
}
