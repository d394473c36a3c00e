/*
 * Plays the dice roll and shows its result. The rest places and the roll animation are shared
 * between instances and set up by init when not there yet. showResult clears the old faces, stores
 * the dice and reaches showResult1 either as the last step of the animation or directly.
 * showResult1 draws the faces, sets the sum and then calls the target given to setCallBack, which
 * must therefore be set beforehand.
 */
#include "minigames/taixiu/TX_Dices.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

namespace {

// Each die rests in one place whatever its face; face 3 lies turned.
void buildDicePos() {
    static const Vec2 kAt[3] = {Vec2(84, 120), Vec2(147, 124), Vec2(117, 65)};
    static const float kTurn[3] = {45, -45, 45};
    TX_Dices::dicePos.assign(3, std::vector<str_Dices>(6));
    for (int die = 0; die < 3; ++die)
        for (int face = 1; face <= 6; ++face)
            TX_Dices::dicePos[die][face - 1] = str_Dices{kAt[die], face == 3 ? kTurn[die] : 0.0f};
}

// Pads the index to four digits: 30 gives d_0030.png, the last of the 31 roll frames and also the
// bowl's resting picture.
std::string frameName(int i) {
    char name[48];
    std::snprintf(name, sizeof name, "game/taixiu/dice/d_%04d.png", i);
    return name;
}

void registerAnimation() {
    AnimationCache* cache = AnimationCache::getInstance();
    // The cache outlives a single node, so later dice find the animation here and skip building
    // it.
    if (cache->animationByName("taixiu")) return;
    std::vector<std::string> names;
    for (int i = 0; i < TX_Dices::kFrames; ++i) names.push_back(frameName(i));
    if (Animation* a = AnimationCache::createWithFrameNames(names, TX_Dices::kFrameTime, 1, true))
        cache->addAnimation(a, "taixiu");
}

}  // namespace

std::vector<std::vector<str_Dices>> TX_Dices::dicePos;

TX_Dices* TX_Dices::create() {
    return createRef<TX_Dices>();
}

bool TX_Dices::init() {
    if (!Node::init()) return false;
    if (dicePos.empty()) buildDicePos();
    registerAnimation();
    m_bowl = Sprite::create(frameName(30));
    addChild(m_bowl);
    m_plate = Sprite::create("game/taixiu/bg_diem.png");
    m_plate->setAnchorPoint(Vec2(1, 1));
    m_plate->setPosition(120, 120);
    addChild(m_plate, 2);
    m_sum = Label::create("17", "fonts/UTMNeoSansIntelBold.ttf", 38);
    m_sum->setColor(Color3B(255, 255, 255));
    const Size ps = m_plate->getContentSize();
    m_sum->setPosition(ps.width / 2, ps.height / 2 + 3);
    m_plate->addChild(m_sum);
    m_plate->setVisible(false);
    return true;
}

void TX_Dices::setCallBack(Ref* target, SEL_CallFunc selector) {
    m_target = target;
    m_selector = selector;
}

void TX_Dices::hide() {
    // Detach before clearing the list: without these pointers the old faces could not be found and
    // would stay on the bowl.
    for (Sprite* face : m_faces) face->removeFromParent();
    m_faces.clear();
    m_plate->setVisible(false);
}

void TX_Dices::showResult(std::vector<int8_t> dice, bool animate) {
    hide();
    m_dice = std::move(dice);
    // A roll still under way would otherwise finish later and call showResult1 a second time.
    m_bowl->stopAllActions();
    Animation* roll = AnimationCache::getInstance()->animationByName("taixiu");
    // If the animation could not be built, the result shows at once and the callback still runs.
    if (animate && roll) {
        m_bowl->runAction(
            Sequence::create(Animate::create(roll),
                             CallFunc::create(this, static_cast<SEL_CallFunc>(&TX_Dices::showResult1))));
    } else {
        showResult1();
    }
}

void TX_Dices::showResult1() {
    m_bowl->stopAllActions();
    m_bowl->setDisplayFrame(frameName(30));
    int sum = 0;
    for (size_t i = 0; i < m_dice.size(); ++i) {
        const int v = m_dice[i];
        sum += v;
        // The value is already in the sum, so dice of 2, 5 and 9 give 16 but draw only two faces.
        if (i >= 3 || v < 1 || v > 6) continue;
        Sprite* face = Sprite::create("game/taixiu/dice/" + std::to_string(v) + ".png");
        const str_Dices& p = dicePos[i][static_cast<size_t>(v - 1)];
        // Shifts the table's place into the bowl's coordinates: die 0 at (84, 120) lands at (34,
        // 85).
        face->setPosition(p.pos.x - 50, p.pos.y - 35);
        face->setRotation(p.rotation);
        m_bowl->addChild(face);
        m_faces.push_back(face);
    }
    m_sum->setString(std::to_string(sum));
    m_plate->setVisible(true);
    // Held weakly, so a target that is gone is skipped. The call comes last, when faces and sum
    // are in place.
    Ref* target = m_target.get();
    if (target && m_selector) (target->*m_selector)();
}
