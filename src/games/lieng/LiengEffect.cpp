/*
 * Puts a short-lived money number over a seat: the seat supplies the start point and the height of
 * the rise, and an EffectUtil runs the motion. A null seat or a failed number shows nothing.
 */
#include "games/lieng/LiengEffect.h"

#include "engine/actions/Actions.h"
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengDeck.h"
#include "ui/EffectUtil.h"

using namespace eng;

void LiengEffect::effectMoneyChi(LiengDeck* seat, int64_t amount) {
    if (!seat) return;
    LiengBonusNum* number = LiengBonusNum::createBonusNum(amount);
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setScale(0.7f);
    number->setPosition(seat->getCenterPointProfile());
    const float rise = seat->isOwn() ? 80.0f : 40.0f;
    auto* effect = new EffectUtil();
    effect->setEffect(number, MoveBy::create(0.5f, Vec2(0, rise)), FadeOut::create(1.5f));
    effect->startEffect();
}
