/*
 * Keeps the Mau Binh id in m_mbId and hands the base sprite a converted id, so rank and suit are
 * read from the former and the picture comes from the latter.
 */
#include "games/maubinh/MBCard.h"

#include "engine/actions/Actions.h"

using namespace eng;

namespace {
constexpr float kTurn = 0.25f;
}  // namespace

int MBCard::faceId(int id) {
    if (id < 0 || id > 51) return kFaceDown;
    // The shedding games count ranks from the 3 and put the 2 last.
    const int rank = id >> 2;
    // The 2 moves from first rank to last: id 0 becomes 12 * 4 = 48, id 4 becomes 0, and id 51
    // becomes 11 * 4 + 3 = 47.
    return ((rank + 12) % 13) * 4 + (id & 3);
}

MBCard* MBCard::create(int id) {
    return createRef<MBCard>(id);
}

bool MBCard::init(int id) {
    if (!TLMNCard::init(kFaceDown)) return false;
    setContentSize(Size(kWidth, kHeight));
    setId(id);
    return true;
}

void MBCard::setId(int id) {
    m_mbId = faceId(id) == kFaceDown ? kFaceDown : id;
    TLMNCard::setId(faceId(id));
    // The tint is put on again after the id changes, so a highlighted card stays yellow.
    if (Sprite* face = getFace()) face->setColor(m_yellow ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}

int MBCard::getNum() const {
    return m_mbId < 0 ? -1 : m_mbId >> 2;
}

int MBCard::getType() const {
    return m_mbId < 0 ? -1 : m_mbId & 3;
}

void MBCard::openCard() {
    // Stopping the earlier turn by its tag keeps two turns from overlapping and leaves the card's
    // other actions running.
    if (m_mbId == kFaceDown) return;
    // The card (its back) turns edge-on, the face is put on, and it turns in flat again.
    stopActionByTag(kTurnActionTag);
    setCardStatus(false);
    Action* turn = Sequence::create(OrbitCamera::create(kTurn, 1, 0, 0, 90, 0, 0),
                                    CallFunc::create([this] { setCardStatus(true); }),
                                    OrbitCamera::create(kTurn, 1, 0, 270, 90, 0, 0), nullptr);
    turn->setTag(kTurnActionTag);
    runAction(turn);
}

void MBCard::setHighLight(bool on) {
    m_yellow = on;
    if (Sprite* face = getFace()) face->setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}
