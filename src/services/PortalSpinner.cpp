/*
 * Puts a turning ring and a still icon on a parent node or takes both away, with the tagged ring
 * itself as the record of whether the mark is showing.
 */
#include "services/PortalSpinner.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

void PortalSpinner::toggle(eng::Node* parent, bool show, float x, float y) {
    if (parent == nullptr) return;
    if (show && !isShown(parent)) {
        if (eng::Sprite* ring = eng::Sprite::create("util/loadingWait.png")) {
            ring->setPosition(x, y);
            // One full turn every two seconds, repeated until the ring is removed.
            ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
            parent->addChild(ring, 100, kRingTag);
        }
        if (eng::Sprite* icon = eng::Sprite::create("util/icon.png")) {
            icon->setPosition(x, y);
            parent->addChild(icon, 100, kIconTag);
        }
        return;
    }
    parent->removeChildByTag(kRingTag);
    parent->removeChildByTag(kIconTag);
}

bool PortalSpinner::isShown(const eng::Node* parent) {
    return parent != nullptr && parent->getChildByTag(kRingTag) != nullptr;
}
