/*
 * Keeps a row of beads for past rounds, with m_beads and m_values parallel so that index i is the
 * same round in both. setHistory empties both and refills them through pushHistory, which drops
 * the oldest bead through popHistory when there are too many. The beads are children of the strip,
 * and m_beads holds plain pointers to them, so a bead leaves the strip and the list together.
 */
#include "games/xocxoc/XD_HistoryView.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace eng;

namespace {
constexpr float kWidth = 620;
constexpr float kHeight = 46;

std::string beadPicture(int value) {
    return "game/xocdia/r" + std::to_string(value) + ".png";
}
}  // namespace

XD_HistoryView* XD_HistoryView::create() {
    return createRef<XD_HistoryView>();
}

bool XD_HistoryView::init() {
    if (!Node::init()) return false;
    Scale9Sprite* plate = Scale9Sprite::create("game/xocdia/soiCau.png");
    plate->setPreferredSize(Size(kWidth, kHeight));
    plate->setPosition(0, 0);
    addChild(plate, -1);
    setContentSize(Size(kWidth, kHeight));
    return true;
}

// The value is recorded only with its bead, so getValues leaves out values that have no picture.
void XD_HistoryView::pushHistory(int value, bool) {
    // A value without a bead picture shows nothing.
    if (!SpriteFrameCache::getInstance()->spriteFrameByName(beadPicture(value))) return;
    Sprite* bead = Sprite::create(beadPicture(value));
    const float x =
        m_beads.empty() ? kFirstX : m_beads.back()->getPositionX() + bead->getContentSize().width + kGap;
    bead->setPosition(x - kWidth / 2, 0);
    addChild(bead);
    m_beads.push_back(bead);
    m_values.push_back(value);
    // The test follows the append: a thirteenth bead brings the count to 13 and the oldest goes,
    // leaving 12.
    if (m_beads.size() > kMaxBeads) popHistory();
}

void XD_HistoryView::popHistory() {
    if (m_beads.empty()) return;
    m_beads.front()->removeFromParent();
    m_beads.erase(m_beads.begin());
    m_values.erase(m_values.begin());
    // The remaining beads move up by one place to close the gap at the front.
    layOut();
}

void XD_HistoryView::layOut() {
    for (size_t i = 0; i < m_beads.size(); ++i) {
        const float w = m_beads[i]->getContentSize().width;
        // Positions count from the strip's centre. With beads 25 wide, the third lands at (25 +
        // 15) * 2 + 30 - 310 = -200.
        m_beads[i]->setPosition((w + kGap) * static_cast<float>(i) + kFirstX - kWidth / 2, 0);
    }
}

void XD_HistoryView::setHistory(const std::vector<int>& values) {
    for (Sprite* bead : m_beads) bead->removeFromParent();
    m_beads.clear();
    m_values.clear();
    // Given 15 drawable values, the first three are pushed out again and the last 12 stay.
    for (int v : values) pushHistory(v, false);
    if (m_beads.empty()) return;
    Sprite* last = m_beads.back();
    last->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.5f, Vec2(0, -10)))));
    Sprite* marker = Sprite::create("game/taixiu/soiCau.png");
    marker->setPosition(last->getContentSize().width / 2, last->getContentSize().height / 2);
    // As a child of the bead, the marker bobs with it and goes when the bead is removed.
    last->addChild(marker);
}
