/*
 * Builds the table's short announcements and plays each through a helper that hands a node and its
 * action sequence to a new EffectUtil. Special plays use a title picture that slides or shrinks
 * into the middle and leaves again, two of them with a turning glow. The seat-bound effects look
 * up a spot by location, start small and grow there. Nothing is kept between calls: sizes are read
 * from the window each time, and locations pass through one clamp so that position and final scale
 * agree.
 */
#include "games/tlmn/TLMNEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/tlmn/TLMNBonusNum.h"
#include "ui/EffectUtil.h"

using namespace eng;

namespace {

Size win() {
    return Director::getInstance()->getWinSize();
}

// setEffect has to come before startEffect, which takes no arguments of its own. A new EffectUtil
// per call keeps effects that start together, such as a title and its glow, from replacing one
// another's node.
void run(Node* node, FiniteTimeAction* action) {
    auto* effect = new EffectUtil();
    effect->setEffect(node, action);
    effect->startEffect();
}

// The glow behind a title, turning once every 2 s.
Node* glowing() {
    Sprite* glow = Sprite::create(TLMNEffect::kGlow);
    glow->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
    return glow;
}

// Clamped: a location from the table is 0 to 3, anything else stands at the player's own place.
int place(int location) {
    return location >= 0 && location <= 3 ? location : 0;
}

}  // namespace

// The title starts centred on the right edge, takes 0.8 s to spring to the stop, rests 1 s and
// leaves in 0.4 s, 2.2 s in all. The exit lies two window widths beyond the left edge, x = -2560
// for a 1280 wide window, so even a wide picture is gone before the action ends.
void TLMNEffect::slideThrough(const char* picture, const Vec2& stop) {
    const Size s = win();
    Sprite* text = Sprite::create(picture);
    text->setPosition(s.width, s.height / 2);
    run(text,
        Sequence::create(EaseElasticOut::create(MoveTo::create(0.8f, stop), 0.5f), DelayTime::create(1.0f),
                         MoveTo::create(0.4f, Vec2(-2 * s.width, s.height / 2)), nullptr));
}

// Starts invisible and waits 1 s, by which time the title has finished its 0.8 s entrance. It is
// brightest at 2 s and gone at 2.25 s, about when the title has left.
void TLMNEffect::glow() {
    const Size s = win();
    Node* light = glowing();
    light->setPosition(s.width / 2, s.height / 2);
    light->setOpacity(0);
    run(light,
        Sequence::create(DelayTime::create(1.0f), FadeIn::create(1.0f), FadeOut::create(0.25f), nullptr));
}

void TLMNEffect::createTuQuyEffect() {
    slideThrough("game/sam_tlmn/text_tuquy.png", Vec2(win().width / 2, win().height / 2));
}

void TLMNEffect::createDoi2Effect() {
    slideThrough("game/sam_tlmn/text_doiheo.png", Vec2(win().width / 2, win().height / 2));
}

void TLMNEffect::create3ConHeoEffect() {
    slideThrough("game/sam_tlmn/text_3conheo.png", Vec2(win().width / 2 + 30, win().height / 2));
}

void TLMNEffect::create3DoiThongEffect() {
    slideThrough("game/sam_tlmn/text_3doithong.png", Vec2(win().width / 2, win().height / 2));
    glow();
}

void TLMNEffect::create4DoiThongEffect() {
    const Size s = win();
    Sprite* text = Sprite::create("game/sam_tlmn/text_4doithong.png");
    text->setPosition(s.width / 2, s.height / 2);
    // This title does not slide in: it shrinks from three times its size to normal, then leaves
    // vertically, to two window heights below zero.
    text->setScale(3);
    run(text,
        Sequence::create(EaseElasticOut::create(ScaleTo::create(0.8f, 1), 0.5f), DelayTime::create(1.0f),
                         MoveTo::create(0.25f, Vec2(s.width / 2, -2 * s.height)), nullptr));
    glow();
}

void TLMNEffect::create5DoiThongEffect() {
    slideThrough("game/sam_tlmn/text_5doithong.png", Vec2(win().width / 2, win().height / 2));
}

// Kinds 0 and 8 share a picture, as do 9 and 10. Kinds 5 and 6, and anything outside 0 to 10, give
// null, so a caller that needs a picture must have its own fallback.
const char* TLMNEffect::toiTrangTitleName(int kind) {
    switch (kind) {
        case 0:
        case 8:
            return "game/sam_tlmn/text_5doithong.png";
        case 1:
            return "game/sam_tlmn/tex_tuquy3.png";
        case 2:
            return "game/sam_tlmn/text_tuquyheo.png";
        case 3:
            return "game/sam_tlmn/text_sanhrong.png";
        case 4:
            return "game/sam_tlmn/text_6doi.png";
        case 7:
            return "game/sam_tlmn/text_3doithong.png";
        case 9:
        case 10:
            return "game/sam_tlmn/text_donghoa.png";
        default:
            return nullptr;
    }
}

Node* TLMNEffect::createToiTrangTitle(int kind) {
    const char* title = toiTrangTitleName(kind);
    // A kind the table has no title for still shows that the seat won outright.
    return Sprite::create(title ? title : "game/sam_tlmn/text_toi_tramg.png");
}

// In a 1280 by 720 window the spots for 0 to 3 are (640, 200), (280, 360), (640, 550) and (1010,
// 360).
Vec2 TLMNEffect::toiTrangPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(s.width / 2, 200), Vec2(280, s.height / 2), Vec2(s.width / 2, s.height - 170),
                       Vec2(s.width - 270, s.height / 2)};
    return at[place(location)];
}

void TLMNEffect::createToiTrangEffect(int location, int myChair, int kind) {
    (void)myChair;
    Node* node = Node::create();
    // Lets an opacity set on the empty parent reach both the glow and the title.
    node->setCascadeOpacityEnabled(true);
    node->addChild(glowing());
    node->addChild(createToiTrangTitle(kind), 1);
    node->setPosition(toiTrangPosition(location));
    node->setScale(0.5f);
    // Uses the same clamp as the position, so location 7 gets both the spot and the larger size of
    // location 0. Growing takes 1 s and the hold 3.2 s.
    const float scale = place(location) == 0 ? 1.2f : 1.0f;
    run(node, Sequence::create(EaseElasticOut::create(ScaleTo::create(1.0f, scale)), DelayTime::create(3.2f),
                               nullptr));
}

Vec2 TLMNEffect::thuiPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(s.width / 2, 200), Vec2(200, s.height / 2 + 180),
                       Vec2(s.width / 2, s.height - 160), Vec2(s.width - 180, s.height / 2 + 60)};
    return at[place(location)];
}

void TLMNEffect::createThuiEffect(int location) {
    Sprite* text = Sprite::create("game/sam_tlmn/text_thui.png");
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(thuiPosition(location));
    text->setScale(0.1f);
    const float scale = place(location) == 0 ? 1.3f : 1.1f;
    run(text, Sequence::create(EaseOut::create(ScaleTo::create(0.4f, scale), 0.5f), DelayTime::create(1.2f),
                               nullptr));
}

// These spots differ from those of the other effects: 1280 by 720 gives (220, 380), (350, 490),
// (840, 490) and (1060, 380), so location 0 is at the left and not in the middle.
Vec2 TLMNEffect::bonusPosition(int location) {
    const Size s = win();
    const Vec2 at[] = {Vec2(220, s.height / 2 + 20), Vec2(350, s.height / 2 + 130),
                       Vec2(s.width / 2 + 200, s.height / 2 + 130), Vec2(s.width - 220, s.height / 2 + 20)};
    return at[place(location)];
}

void TLMNEffect::createBonusEffect(int location, int64_t amount) {
    Node* number = TLMNBonusNum::createTLMNBonusNum(amount);
    // Without a number node there is nothing to announce, and the effect is skipped.
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setPosition(bonusPosition(location));
    number->setScale(0.1f);
    const float scale = place(location) == 0 ? 1.1f : 1.0f;
    run(number, Sequence::create(ScaleTo::create(0.3f, scale), DelayTime::create(3.2f), nullptr));
}
