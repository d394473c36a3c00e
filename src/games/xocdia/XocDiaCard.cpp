/*
 * A card that starts face up and turns face up again whenever its id changes.
 */
#include "games/xocdia/XocDiaCard.h"

#include "engine/base/Log.h"

using namespace eng;

XocDiaCard* XocDiaCard::create(int id) {
    return createRef<XocDiaCard>(id);
}

bool XocDiaCard::init(int id) {
    if (!BaCayNguHanhCard::init(id)) return false;
    // A dragged card fades with its face.
    setCascadeOpacityEnabled(true);
    setCardStatus(true);
    return true;
}

void XocDiaCard::setId(int id) {
    TLMNCard::setId(id);
    // The base version is named directly, so this flip does not pass through the logging override
    // below.
    TLMNCard::setCardStatus(true);
    resetUI();
}

void XocDiaCard::setCardStatus(bool open) {
    // Logs the state before the change.
    ENG_LOGD("setcard_status--->%d---%d", isFaceUp() ? 1 : 0, getId());
    TLMNCard::setCardStatus(open);
}

void XocDiaCard::setTouchPriority(int priority) {
    // The enabled state is read first and restored afterwards, so changing the priority cannot
    // leave a disabled card touchable.
    const bool enabled = isTouchEnabled();
    TLMNCard::setTouchPriority(priority);
    if (!enabled) setTouchEnabled(false);
}
