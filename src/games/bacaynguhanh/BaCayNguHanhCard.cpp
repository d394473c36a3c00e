#include "games/bacaynguhanh/BaCayNguHanhCard.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Ref.h"

using namespace eng;

BaCayNguHanhCard* BaCayNguHanhCard::create(int id) {
    return createRef<BaCayNguHanhCard>(id);
}

int BaCayNguHanhCard::getNum() const {
    return getId() == kFaceDown ? -1 : getId() >> 2;
}

int BaCayNguHanhCard::getType() const {
    return getId() == kFaceDown ? -1 : getId() & 3;
}

void BaCayNguHanhCard::setHighLight(bool on) {
    if (m_yellow == on) return;
    m_yellow = on;
    if (getFace()) getFace()->setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}

void BaCayNguHanhCard::openCard() {
    WeakRef<BaCayNguHanhCard> weak(this);
    runAction(Sequence::create(OrbitCamera::create(kTurn, 1, 0, 0, 90, 0, 0), CallFunc::create([weak] {
                                   if (BaCayNguHanhCard* c = weak.get()) c->setCardStatus(true);
                               }),
                               OrbitCamera::create(kTurn, 1, 0, 270, 90, 0, 0)));
}
