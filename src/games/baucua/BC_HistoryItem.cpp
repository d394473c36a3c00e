/*
 * Fills a table cell with the face pictures of one round, side by side in a holder whose middle
 * sits at the middle of the cell. setData rebuilds the cell at once; changeData stores the faces
 * and schedules updateData, which hands them to setData.
 */
#include "games/baucua/BC_HistoryItem.h"

#include <string>

#include "engine/sprites/Sprite.h"

using namespace eng;

namespace {
constexpr float kChangeDelay = 2;
}  // namespace

BC_HistoryItem* BC_HistoryItem::create(const Size& size) {
    return createRef<BC_HistoryItem>(size);
}

bool BC_HistoryItem::init(const Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    return true;
}

void BC_HistoryItem::setData(const std::vector<int>& faces) {
    removeAllChildren();
    m_faces.clear();
    const Size size = getContentSize();
    Node* holder = Node::create();
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->setPosition(size.width / 2, size.height / 2);
    addChild(holder);
    float height = 0;
    for (int face : faces) {
        // A skipped face leaves no gap, because the next x comes from m_faces.size(): faces 2, 9,
        // 4 land at x 0 and 65.
        if (face < 0 || face > 5) continue;
        Sprite* picture = Sprite::create("game/baucua/ls" + std::to_string(face) + ".png");
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(kFaceStep * static_cast<float>(m_faces.size()), 0);
        holder->addChild(picture);
        height = picture->getContentSize().height;
        m_faces.push_back(face);
    }
    holder->setContentSize(Size(kFaceStep * static_cast<float>(m_faces.size()), height));
}

void BC_HistoryItem::changeData(const std::vector<int>& faces) {
    m_pending = faces;
    scheduleOnce(static_cast<SEL_SCHEDULE>(&BC_HistoryItem::updateData), kChangeDelay);
}

void BC_HistoryItem::updateData(float) {
    setData(m_pending);
}
