/*
 * Creates the deck through the engine's createRef, handing the controller on.
 */
#include "games/daudit/DauDitOppDeck.h"

DauDitOppDeck* DauDitOppDeck::create(DauDitController* controller) {
    return eng::createRef<DauDitOppDeck>(controller);
}
