/*
 * Plays one half-second motion for both outcomes, with the sprite's width bouncing while the
 * overlay fades in. Either node may be null and is then skipped.
 */
#include "games/bacaynguhanh/BaCayNguHanhEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace eng;

void BaCayNguHanhEffect::effectWinSpr(Node* sprite, Node* overlay) {
    if (overlay) {
        overlay->setOpacity(0);
        overlay->runAction(FadeIn::create(0.5f));
    }
    if (!sprite) return;
    // The scales are read before the squeeze, since the last step must return to them; only the
    // width changes.
    const float x = sprite->getScaleX();
    const float y = sprite->getScaleY();
    sprite->setScaleX(0.1f);
    sprite->runAction(Sequence::create(ScaleTo::create(0.25f, 1.2f * x, y),
                                       ScaleTo::create(0.1f, 0.8f * x, y), ScaleTo::create(0.1f, 1.1f * x, y),
                                       ScaleTo::create(0.05f, x, y)));
}

void BaCayNguHanhEffect::effectLostSpr(Node* sprite, Node* overlay) {
    effectWinSpr(sprite, overlay);
}
