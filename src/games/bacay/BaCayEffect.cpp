/*
 * Plays two independent half-second animations, so either node may be null.
 */
#include "games/bacay/BaCayEffect.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Node.h"

using namespace eng;

void BaCayEffect::effectWinSpr(Node* sprite, Node* overlay) {
    if (overlay) {
        overlay->setOpacity(0);
        overlay->runAction(FadeIn::create(0.5f));
    }
    if (!sprite) return;
    // Read before the shrink, because the later steps are multiples of the resting width: 0.5 goes
    // through 0.05, 0.6, 0.4 and 0.55 back to 0.5.
    const float sx = sprite->getScaleX();
    const float sy = sprite->getScaleY();
    sprite->setScaleX(sx * 0.1f);
    sprite->runAction(
        Sequence::create(ScaleTo::create(0.25f, sx * 1.2f, sy), ScaleTo::create(0.1f, sx * 0.8f, sy),
                         ScaleTo::create(0.1f, sx * 1.1f, sy), ScaleTo::create(0.05f, sx, sy), nullptr));
}
