/*
 * Shows a card as two stacked sprites, a face and a back, of which applyOpen leaves exactly one
 * visible. The id and the open flag together decide which: setId changes the picture,
 * setCardStatus switches sides at once, and openCard animates the turn. An id outside 0 to 51 is
 * stored as face down, and both opening calls then do nothing.
 */
#include "games/bacay/BaCayCard.h"

#include <cstdio>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Log.h"

using namespace eng;

// The order of both tables is part of the id encoding, so reordering them would rename cards.
const char* const BaCayCard::cardType[4] = {"spade", "club", "heart", "diamon"};
const char* const BaCayCard::cardNum[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

namespace {
bool isCard(int id) {
    return id >= 0 && id <= 51;
}
}  // namespace

std::string BaCayCard::imageName(int id) {
    if (!isCard(id)) return kBackFrame;
    // The low two bits give the suit and the rest the rank: id 50 has suit 2 and rank 12, giving
    // Cards_heart_K.png.
    return std::string("util/card/Cards_") + cardType[id & 3] + "_" + cardNum[id >> 2] + ".png";
}

BaCayCard* BaCayCard::create(int id) {
    return createRef<BaCayCard>(id);
}

bool BaCayCard::init(int id) {
    if (!Sprite::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 middle(kWidth / 2 - 20, kHeight / 2 - 20);
    m_face = Sprite::create(imageName(-1));
    m_face->setPosition(middle);
    addChild(m_face);
    m_back = Sprite::create(kBackFrame);
    m_back->setPosition(middle);
    addChild(m_back);
    // Set before setId, which keeps the flag for a real card; a card created with a valid id thus
    // starts face up.
    m_open = isCard(id);
    setId(id);
    return true;
}

void BaCayCard::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[48];
    std::snprintf(buf, sizeof buf, " card=%d%s", m_id, m_open ? " open" : "");
    out += buf;
}

void BaCayCard::setId(int id) {
    if (!isCard(id)) {
        m_id = kFaceDown;
        m_open = false;
    } else {
        m_id = id;
    }
    m_face->setDisplayFrame(imageName(m_id));
    applyOpen();
}

void BaCayCard::applyOpen() {
    const bool faceUp = m_id != kFaceDown && m_open;
    // A face-down id shows m_face, which then carries the back picture, while m_back stays hidden.
    m_face->setVisible(faceUp || m_id == kFaceDown);
    m_back->setVisible(!faceUp && m_id != kFaceDown);
}

void BaCayCard::setCardStatus(bool open) {
    ENG_LOGD("setcard_status--->%d---%d", m_open ? 1 : 0, m_id);
    if (m_id == kFaceDown) return;
    m_open = open;
    applyOpen();
}

void BaCayCard::openCard() {
    if (m_id == kFaceDown) return;
    m_face->stopAllActions();
    m_back->stopAllActions();
    m_face->setVisible(false);
    m_back->setVisible(true);
    // The flag is set at once, so isOpen() is already true while the turn is still running.
    m_open = true;
    const float half = kFlipSeconds / 2;
    // The back turns to 90 degrees in 0.25 seconds and hides edge-on; the delay stretches its
    // sequence to the full half second.
    m_back->runAction(Sequence::create(OrbitCamera::create(half, 1, 0, 0, 90, 0, 0), Hide::create(),
                                       DelayTime::create(half), nullptr));
    flipIn(m_face, half, half);
}

void BaCayCard::setHighLight(bool on) {
    if (on == m_highLighted) return;
    m_highLighted = on;
    m_face->setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}
