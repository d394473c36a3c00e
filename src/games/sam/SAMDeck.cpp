/*
 * Builds a seat in its own or its opponent form and passes name, money and status on to the seat
 * widget, which init must have created first.
 */
#include "games/sam/SAMDeck.h"

#include "games/sam/OpposerSAMDeck.h"
#include "games/sam/OwnerSAMDeck.h"
#include "games/sam/SAMView.h"
#include "games/table/GameProfile.h"

using namespace eng;

SAMDeck* SAMDeck::create(SAMView* view, bool own) {
    // The cast gives the conditional one result type, since the two deck classes do not convert to
    // each other.
    SAMDeck* deck = own ? static_cast<SAMDeck*>(OwnerSAMDeck::create()) : OpposerSAMDeck::create();
    if (!deck) return nullptr;
    deck->setIgnoreAnchorPointForPosition(false);
    deck->m_view.reset(view);
    return deck;
}

bool SAMDeck::init() {
    if (!Layer::init()) return false;
    m_seat = GameProfile::create();
    m_seat->setAnchorPoint(Vec2(0, 0));
    addChild(m_seat);
    return true;
}

void SAMDeck::setUserInfo(const std::string& name, int64_t money, Sprite* sprite) {
    (void)sprite;
    m_seat->setChip(money, true, 0);
    m_seat->setName(name.c_str());
}

void SAMDeck::setStatus(int status) {
    // A status other than 0, 1 or -1 is stored but leaves the shown text alone.
    m_status = status;
    if (status == 0)
        m_seat->showStatus("Bo luot");
    else if (status == 1)
        m_seat->showStatus("Dang chat");
    else if (status == -1)
        m_seat->showName();
}
