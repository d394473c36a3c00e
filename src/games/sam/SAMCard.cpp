/*
 * Makes Sam cards; without an id the card gets kFaceDown.
 */
#include "games/sam/SAMCard.h"

SAMCard* SAMCard::create() {
    return eng::createRef<SAMCard>(kFaceDown);
}

SAMCard* SAMCard::create(int id) {
    return eng::createRef<SAMCard>(id);
}
