/*
 * Keeps a seat registered with GameProfileManager for its whole lifetime; the base setChip ignores
 * the new value.
 */
#include "games/table/BaseGameProfile.h"

#include "games/table/GameProfileManager.h"

BaseGameProfile::BaseGameProfile() {
    GameProfileManager::getInstance()->registerDelegate(this);
}

BaseGameProfile::~BaseGameProfile() {
    GameProfileManager::getInstance()->unregisterDelegate(this);
}

void BaseGameProfile::setChip(int64_t, bool, int) {}
