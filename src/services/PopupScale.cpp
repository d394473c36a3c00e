/*
 * Shrinks a popup panel on windows wider than 16:9, so 2000 by 900 gives 0.8, and leaves it at 1
 * elsewhere.
 */
#include "services/PopupScale.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

float PopupScale::wideFactor() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (win.height <= 0) return 1;
    const float factor = (16.0f / 9.0f) / (win.width / win.height);
    return factor < 1 ? factor : 1;
}

void PopupScale::fitWide(eng::Node* panel) {
    if (panel) panel->setScale(wideFactor());
}
