/*
 * Shows the Sam table's short announcements: instant-win titles, the penalty text, money changes
 * and a count-down. The methods that take a location refuse one outside 0 to 3, then build a node,
 * place it by that location, set a small starting scale and hand it to run with a sequence that
 * grows and holds it. Places are worked out from the window size at each call.
 */
#include "games/sam/SAMEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/sam/SAMBonusNum.h"
#include "ui/EffectUtil.h"
#include "ui/OnOffMessage.h"

using namespace eng;

namespace {

Size win() {
    return Director::getInstance()->getWinSize();
}

void run(Node* node, FiniteTimeAction* action) {
    auto* effect = new EffectUtil();
    effect->setEffect(node, action);
    effect->startEffect();
}

bool isLocation(int location) {
    return location >= 0 && location <= 3;
}

}  // namespace

const char* SAMEffect::toiTrangTitleName(int kind) {
    switch (kind) {
        case 2:
            return "game/sam_tlmn/text_tuquyheo.png";
        case 3:
            return "game/sam_tlmn/text_sanhrong.png";
        case 4:
            return "game/sam_tlmn/text_5doi.png";
        case 9:
        case 10:
            return "game/sam_tlmn/text_donghoa.png";
        // The null passes through createToiTrangTitle and makes createToiTrangEffect leave before
        // it builds a holder.
        default:
            return nullptr;
    }
}

Node* SAMEffect::createToiTrangTitle(int kind) {
    const char* title = toiTrangTitleName(kind);
    return title ? Sprite::create(title) : nullptr;
}

Vec2 SAMEffect::toiTrangPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(s.width / 2, 200), Vec2(280, s.height / 2), Vec2(s.width / 2, s.height - 170),
                       Vec2(s.width - 270, s.height / 2)};
    // An unknown location falls back to entry 0, which keeps the index inside the array. In a 1280
    // by 720 window location 3 gives (1010, 360).
    return at[isLocation(location) ? location : 0];
}

void SAMEffect::createToiTrangEffect(int location, int myChair, int kind) {
    (void)myChair;
    if (!isLocation(location)) return;
    Node* title = createToiTrangTitle(kind);
    if (!title) return;
    // The empty holder carries the position and the scaling, so the title inside keeps its own.
    Sprite* holder = Sprite::create();
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->addChild(title);
    holder->setPosition(toiTrangPosition(location));
    holder->setScale(0.5f);
    // Location 0 gets the larger title. It grows from 0.5 to 1.2 in one second and holds for 3.2,
    // 4.2 seconds in all.
    const float scale = location == 0 ? 1.2f : 1.0f;
    run(holder, Sequence::create(EaseElasticOut::create(ScaleTo::create(1.0f, scale)),
                                 DelayTime::create(3.2f), nullptr));
}

Vec2 SAMEffect::thuiPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(s.width / 2, 200), Vec2(210, s.height / 2 + 230),
                       Vec2(s.width / 2 + 70, s.height - 140), Vec2(s.width - 140, s.height / 2 + 100)};
    // In a 1280 by 720 window location 1 gives (210, 590), from 360 + 230.
    return at[isLocation(location) ? location : 0];
}

void SAMEffect::createThuiEffect(int location) {
    if (!isLocation(location)) return;
    Sprite* text = Sprite::create("game/sam_tlmn/text_thui.png");
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(thuiPosition(location));
    text->setScale(0.1f);
    // The text grows from 0.1 to 1.3 at location 0, or to 1.1 elsewhere, in 0.4 seconds and holds
    // for 1.2.
    const float scale = location == 0 ? 1.3f : 1.1f;
    run(text, Sequence::create(EaseOut::create(ScaleTo::create(0.4f, scale), 0.5f), DelayTime::create(1.2f),
                               nullptr));
}

Vec2 SAMEffect::bonusPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(180, s.height / 2 + 60), Vec2(350, s.height / 2 + 100),
                       Vec2(s.width / 2 + 200, s.height / 2 + 100), Vec2(s.width - 180, s.height / 2 + 60)};
    // In a 1280 by 720 window location 2 gives (840, 460).
    return at[isLocation(location) ? location : 0];
}

void SAMEffect::createBonusEffect(int location, int64_t amount) {
    if (!isLocation(location)) return;
    Node* number = SAMBonusNum::createSAMBonusNum(amount);
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setPosition(bonusPosition(location));
    number->setScale(0.1f);
    // Location 0 ends slightly larger; growing and holding take 0.3 + 3.2 = 3.5 seconds.
    const float scale = location == 0 ? 1.1f : 1.0f;
    run(number, Sequence::create(ScaleTo::create(0.3f, scale), DelayTime::create(3.2f), nullptr));
}

void SAMEffect::createUEffect(int location) {
    if (!isLocation(location)) return;
    Node* number = SAMBonusNum::createSAMBonusNum(999999);
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setPosition(bonusPosition(location));
    number->setScale(0.1f);
    // Ends at scale 1 in each location, unlike createBonusEffect.
    run(number, Sequence::create(ScaleTo::create(0.3f, 1), DelayTime::create(3.2f), nullptr));
}

// Works as a chain: a callback at the end of each number's second starts the next one. It captures
// n by value because it runs after this call has returned.
void SAMEffect::createCountDownEffect(int n) {
    // Ends the chain. Starting from 3 shows 3, 2, 1 and 0, and the call with -1 stops here.
    if (n < 0) return;
    const Size s = win();
    Node* number = BonusNum::createCountDownNum(n);
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setPosition(s.width / 2, s.height / 2);
    // Each number makes the next when its second is over.
    run(number, Sequence::create(DelayTime::create(1.0f),
                                 CallFunc::create([n] { createCountDownEffect(n - 1); }), nullptr));
}

void SAMEffect::turnOffToiTrangEffect() {
    OnOffMessage::getIns()->offMessages(kToiTrangKey);
}
