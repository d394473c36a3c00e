/*
 * Animates the bowl through a round: it moves to the centre, shakes and goes home, then comes
 * back, lifts its cover off the dice and hides. animXocXocStart and animShowResult both begin with
 * animScaleBat, whose reset clears the actions and dice of the previous animation, so anything new
 * is queued or placed after that call. Cover and dice holder are children of the plate and move
 * with it, while the shaker hangs on the node itself and stays visible when the plate is hidden.
 */
#include "games/baucua/BC_BatDia.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/baucua/BauCuaCommandIds.h"

using namespace eng;

namespace {

constexpr float kSwing = 220;
const Vec2 kLiftTo(550, 900);
const Vec2 kFacePlaces[] = {Vec2(68, 122), Vec2(129, 178), Vec2(188, 122)};

}  // namespace

BC_BatDia* BC_BatDia::create() {
    return createRef<BC_BatDia>();
}

bool BC_BatDia::init() {
    return initWithLook(Look());
}

bool BC_BatDia::initWithLook(const Look& look) {
    if (!Node::init()) return false;
    m_centreScale = look.centreScale;
    m_plate = Sprite::create(look.plate);
    addChild(m_plate);
    const Size plate = m_plate->getContentSize();
    m_holder = Node::create();
    m_plate->addChild(m_holder, 1);
    m_cover = Sprite::create(look.cover);
    m_cover->setPosition(plate.width / 2, plate.height / 2);
    // Unless the look gives a positive coverZ the cover sits at 2, above the holder at 1, so it
    // hides the dice until it is lifted.
    m_plate->addChild(m_cover, look.coverZ > 0 ? look.coverZ : 2);
    m_shaker = Sprite::create(look.shaker);
    m_shaker->setVisible(false);
    addChild(m_shaker, 5);
    return true;
}

Vec2 BC_BatDia::visibleCentreIn(const Node* node) const {
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const Vec2 centre(origin.x + size.width / 2, origin.y + size.height / 2);
    return node ? node->convertToNodeSpace(centre) : centre;
}

void BC_BatDia::reset() {
    stopAllActions();
    m_cover->stopAllActions();
    m_plate->stopAllActions();
    m_shaker->stopAllActions();
    m_shaker->setVisible(false);
    m_plate->setVisible(true);
    setPosition(m_home);
    const Size plate = m_plate->getContentSize();
    m_cover->setPosition(plate.width / 2, plate.height / 2);
    m_holder->removeAllChildren();
    // These are raw pointers to sprites the holder has just given up, so they must not be kept.
    m_shown.clear();
}

float BC_BatDia::animScaleBat() {
    reset();
    setVisible(true);
    const Vec2 centre = visibleCentreIn(getParent());
    runAction(Spawn::create(MoveTo::create(kScaleTime, centre), ScaleTo::create(kScaleTime, m_centreScale)));
    return kScaleTime;
}

float BC_BatDia::animXocXocStart() {
    // Has to come first, as its reset would cancel the shake queued below. The bowl is home after
    // 0.5 + 1.0 + 0.4 = 1.9 s, within the 2.0 s returned.
    animScaleBat();
    runAction(Sequence::create(DelayTime::create(kScaleTime),
                               CallFunc::create(this, static_cast<SEL_CallFunc>(&BC_BatDia::animXocXoc))));
    return kShakeTotal;
}

void BC_BatDia::animXocXoc() {
    // Measured in the bowl's own space, so it marks the screen centre only while the bowl stays
    // where it is now.
    const Vec2 at = visibleCentreIn(this);
    m_shaker->setPosition(at);
    auto swing = [&at](float t, float dx) {
        return EaseSineInOut::create(MoveTo::create(t, Vec2(at.x + dx, at.y)));
    };
    // The legs add up to 0.125 + 3 x 0.25 + 0.125 = 1.0 s, the same as kShakeTime, so the shaker
    // goes as the plate returns.
    m_shaker->runAction(Sequence::create(Show::create(), swing(0.125f, -kSwing), swing(0.25f, kSwing),
                                         swing(0.25f, -kSwing), swing(0.25f, kSwing), swing(0.125f, 0),
                                         Hide::create()));
    m_plate->runAction(Sequence::create(Hide::create(), DelayTime::create(kShakeTime), Show::create()));
    runAction(Sequence::create(
        DelayTime::create(kShakeTime),
        Spawn::create(MoveTo::create(kBackHomeTime, m_home), ScaleTo::create(kBackHomeTime, 1))));
}

void BC_BatDia::animShowResult(const std::vector<int>& values) {
    animScaleBat();
    // The lift starts when the bowl arrives at 0.5 s and ends at 1.2 s, which leaves the dice open
    // until the bowl hides at 4.5 s.
    m_cover->runAction(Sequence::create(DelayTime::create(kLiftDelay),
                                        EaseSineOut::create(MoveTo::create(kLiftTime, kLiftTo))));
    runAction(Sequence::create(DelayTime::create(kHideAfter), Hide::create()));
    placeResult(values);
}

void BC_BatDia::addShown(Sprite* sprite, const Vec2& at) {
    sprite->setPosition(at);
    m_holder->addChild(sprite);
    m_shown.push_back(sprite);
}

void BC_BatDia::placeResult(const std::vector<int>& values) {
    size_t place = 0;
    for (int face : values) {
        if (place == sizeof kFacePlaces / sizeof kFacePlaces[0]) break;
        // Only die faces have a picture; anything else draws nothing.
        if (face < 0 || face >= BauCuaTable::kFaces) continue;
        // A skipped value uses up no place: {2, -1, 5} puts 2 in the first place and 5 in the
        // second.
        addShown(Sprite::create("game/baucua/r" + std::to_string(face) + ".png"), kFacePlaces[place++]);
    }
}
