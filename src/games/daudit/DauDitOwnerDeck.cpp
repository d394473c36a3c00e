/*
 * Creates the owner deck and makes its profile's visibility follow the ready flag.
 */
#include "games/daudit/DauDitOwnerDeck.h"

#include "games/table/GameProfile.h"

DauDitOwnerDeck* DauDitOwnerDeck::create(DauDitController* controller) {
    return eng::createRef<DauDitOwnerDeck>(controller);
}

void DauDitOwnerDeck::onReady(bool ready) {
    getProfile()->setVisible(ready);
}
