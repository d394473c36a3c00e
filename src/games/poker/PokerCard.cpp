/*
 * Draws one playing card as a face and a back picture stacked in one sprite, with visibility
 * deciding which side shows. Ids 0 to 51 are real cards; any other id becomes kFaceDown and shows
 * the back. init builds the pictures and then goes through setId, which replaces the face and ends
 * in setCardStatus, while openCard animates the turn from back to face.
 */
#include "games/poker/PokerCard.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace eng;

const char* const PokerCard::kRankWords[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                               "8", "9", "10", "J", "Q", "K"};
const char* const PokerCard::kSuitWords[4] = {"spade", "club", "diamon", "heart"};

namespace {

constexpr float kFlipHalf = 0.25f;

bool isCard(int id) {
    return id >= 0 && id <= 51;
}

Size sizeOf(int size) {
    if (size == 3) return Size(125, 165);
    if (size == 1) return Size(31, 41);
    return Size(63, 84);
}

}  // namespace

std::string PokerCard::folder(int size) {
    if (size == 3) return "util/card/";
    if (size == 1) return "util/tinycard/";
    return "util/smallcard/";
}

// The low two bits of the id pick the suit and the rest the rank: 37 gives 37 & 3 = 1, club, and
// 37 >> 2 = 9, the word 10, so the name ends in Cards_club_10.png.
std::string PokerCard::faceName(int id, int size) {
    if (!isCard(id)) return {};
    return folder(size) + "Cards_" + kSuitWords[id & 3] + "_" + kRankWords[id >> 2] + ".png";
}

PokerCard* PokerCard::create(int id, int size) {
    return createRef<PokerCard>(id, size);
}

bool PokerCard::init(int id, int size) {
    if (!Sprite::init()) return false;
    m_size = size == 1 || size == 3 ? size : 2;
    setContentSize(sizeOf(m_size));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size s = getContentSize();
    setHitSize(s.width, s.height);
    m_face = Sprite::create(folder(m_size) + "baiup2.png");
    m_face->setPosition(s.width / 2, s.height / 2);
    addChild(m_face);
    m_back = Sprite::create(folder(m_size) + "baiup2.png");
    m_back->setPosition(s.width / 2, s.height / 2);
    addChild(m_back, 1);
    // Size 1 has no glow, so m_glow stays null and setGlowCard does nothing.
    if (m_size != 1) {
        m_glow = Sprite::create(m_size == 3 ? "util/card/higlight.png" : "util/smallcard/higlight.png");
        m_glow->setPosition(s.width / 2, s.height / 2);
        m_glow->setVisible(false);
        // A rim round the card, behind its face.
        m_glow->setScale(1.1f);
        addChild(m_glow, -1);
    }
    // Set before setId, which shows the side m_faceUp names and clears the flag for an invalid id.
    m_faceUp = isCard(id);
    setId(id);
    return true;
}

void PokerCard::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, " card=%d%s%s", m_id, m_faceUp ? " up" : "", isGlowing() ? " glow" : "");
    out += buf;
}

// A valid id leaves m_faceUp as it is, so a face-down card does not turn over by getting an id.
// The new face copies position, tint and opacity from the old one, which must still be there at
// that point.
void PokerCard::setId(int id) {
    if (!isCard(id)) {
        m_id = kFaceDown;
        m_faceUp = false;
    } else {
        m_id = id;
    }
    const std::string name = isCard(m_id) ? faceName(m_id, m_size) : folder(m_size) + "baiup2.png";
    // A new face sprite, so a missing picture still shows its labelled placeholder.
    Sprite* face = Sprite::create(name);
    face->setPosition(m_face->getPosition());
    face->setColor(m_face->getColor());
    face->setOpacity(m_face->getOpacity());
    m_face->removeFromParent();
    m_face = face;
    addChild(m_face);
    setCardStatus(m_faceUp);
}

void PokerCard::setCardStatus(bool faceUp) {
    ENG_LOGD("setcard_status--->%d---%d", m_faceUp ? 1 : 0, m_id);
    m_faceUp = faceUp;
    m_face->setVisible(faceUp);
    m_back->setVisible(!faceUp);
}

// The back turns from 0 to 90 degrees in 0.25 s and hides edge-on; the face waits the same 0.25 s,
// then turns from 270 to 360. Both use kFlipHalf so the halves meet. Running actions are stopped
// first, so a second call starts over.
void PokerCard::openCard() {
    m_face->stopAllActions();
    m_back->stopAllActions();
    m_face->setVisible(false);
    m_back->setVisible(true);
    setVisible(true);
    m_back->setRotation(0);
    m_back->runAction(
        Sequence::create(OrbitCamera::create(kFlipHalf, 1, 0, 0, 90, 0, 0), Hide::create(), nullptr));
    m_face->runAction(Sequence::create(DelayTime::create(kFlipHalf), Show::create(),
                                       OrbitCamera::create(kFlipHalf, 1, 0, 270, 90, 0, 0), nullptr));
}

void PokerCard::setGlowCard(bool glow) {
    if (m_glow) m_glow->setVisible(glow);
}

bool PokerCard::isGlowing() const {
    return m_glow && m_glow->isVisible();
}

// Tints the face alone, so the back and the glow keep their look; before init has made the face it
// does nothing.
void PokerCard::setColor(const Color3B& colour) {
    if (m_face) m_face->setColor(colour);
}

void PokerCard::setOpacity(uint8_t opacity) {
    if (m_face) m_face->setOpacity(opacity);
}
