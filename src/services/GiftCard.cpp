#include "services/GiftCard.h"

GiftCard* GiftCard::create() {
    return eng::createRef<GiftCard>();
}
