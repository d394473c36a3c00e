/*
 * Shows one round of the bowl: shaking, closing the cover and sliding it off the coins. Three
 * layered sprites take turns being visible, driven by timed action sequences that must stay in
 * step. Each of the four places holds a red and a black coin, and a result is shown by switching
 * which of the two is visible. The two timed animations return their length so the caller can
 * schedule what follows.
 */
#include "games/xocdia/XocDiaBatDia.h"

#include <string>

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/sprites/Sprite.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"

using namespace eng;

XocDiaBatDia* XocDiaBatDia::create() {
    return createRef<XocDiaBatDia>();
}

bool XocDiaBatDia::init() {
    if (!Node::init()) return false;
    m_shaker = Sprite::create("game/xocdia/xoc1.png");
    // The layers are shaker 3, cover 2 and plate 1, so the cover hides the plate and its coins,
    // and the shaker is drawn over both.
    addChild(m_shaker, 3);
    m_plate = Sprite::create("game/xocdia/dia.png");
    m_plate->setVisible(false);
    addChild(m_plate, 1);
    m_cover = Sprite::create("game/xocdia/batup.png");
    m_cover->setVisible(false);
    addChild(m_cover, 2);
    const Vec2 places[] = {{40, 34}, {40, 64}, {79, 44}, {79, 74}};
    for (const Vec2& at : places) {
        // Both colours are created at each place, so an index in m_red and the same index in
        // m_black refer to one place.
        for (int colour = 0; colour < 2; ++colour) {
            Sprite* coin = Sprite::create(colour == 0 ? "game/xocdia/r0.png" : "game/xocdia/r1.png");
            const float w = coin->getContentSize().width;
            // Scales the coin to 31 units wide, so a 62-wide image gets 0.5. A width of zero keeps
            // the default scale and avoids a division by zero.
            if (w > 0) coin->setScale(31 / w);
            coin->setPosition(at);
            coin->setVisible(false);
            m_plate->addChild(coin);
            (colour == 0 ? m_red : m_black).push_back(coin);
        }
    }
    return true;
}

// Old actions are stopped first so two runs cannot overlap. The cover closes for 0.35 s, then
// cover and plate hide while the shaker plays 4 x 0.25 s, and then they return. The three
// sequences share these times, so a change to one must be made in all.
float XocDiaBatDia::animXocDia() {
    SoundManager::playDiceRolling();
    const float run = kFrame * kFrames;
    m_cover->stopAllActions();
    m_shaker->stopAllActions();
    m_plate->stopAllActions();
    std::vector<FiniteTimeAction*> shake{DelayTime::create(kCoverMove), Show::create()};
    // The frames of the shake, four times over.
    for (int r = 0; r < 4; ++r)
        for (int f = 1; f <= kFrames; ++f) {
            const std::string frame = "game/xocdia/xoc" + std::to_string(f) + ".png";
            // The callback runs later and holds only a weak reference, so the frame change is
            // skipped if the sprite is gone.
            WeakRef<Sprite> weak(m_shaker);
            shake.push_back(CallFunc::create([weak, frame] {
                if (Sprite* s = weak.get()) s->setDisplayFrame(frame);
            }));
            shake.push_back(DelayTime::create(kFrame));
        }
    shake.push_back(Hide::create());
    m_shaker->runAction(Sequence::create(shake));
    m_cover->runAction(Sequence::create(Show::create(), MoveTo::create(kCoverMove, Vec2(0, 0)),
                                        Hide::create(), DelayTime::create(4 * run), Show::create()));
    m_plate->runAction(Sequence::create(Show::create(), DelayTime::create(kCoverMove), Hide::create(),
                                        DelayTime::create(4 * run), Show::create()));
    return 4 * run + kCoverMove;
}

void XocDiaBatDia::animDongBat() {
    m_cover->stopAllActions();
    m_cover->setVisible(true);
    m_cover->runAction(MoveTo::create(kCoverMove, Vec2(0, 0)));
}

// The coins are set before the cover starts to move, otherwise the old result would be uncovered.
// The cover ends half its width to the left and half its height up: a 200 x 160 cover stops at
// (-100, 80).
float XocDiaBatDia::animMoBat(int result) {
    for (Sprite* c : m_red) c->setVisible(false);
    for (Sprite* c : m_black) c->setVisible(false);
    showResult(result);
    const Size cover = m_cover->getContentSize();
    m_cover->stopAllActions();
    m_cover->runAction(MoveTo::create(kOpen, Vec2(-cover.width / 2, cover.height / 2)));
    return kOpen;
}

void XocDiaBatDia::showResult(int result) {
    const std::vector<int> coins =
        st_XocDiaSlotInfo::bowlCoins(result, [] { return static_cast<long>(eng::random().next()); });
    // A non-empty list must have at least four entries. An empty one turns all four places black.
    for (int place = 0; place < 4; ++place)
        setVi(place, !coins.empty() && coins[static_cast<size_t>(place)] == st_XocDiaSlotInfo::kRedFace);
}

void XocDiaBatDia::setVi(int place, bool red) {
    // Places outside the range are ignored, as are all places before init has created the coins.
    if (place < 0 || place >= static_cast<int>(m_red.size())) return;
    m_red[static_cast<size_t>(place)]->setVisible(red);
    m_black[static_cast<size_t>(place)]->setVisible(!red);
}

// False means the red coin is not visible, so a plate with no result yet reads the same as four
// black coins.
std::vector<bool> XocDiaBatDia::shownRed() const {
    std::vector<bool> red;
    for (Sprite* c : m_red) red.push_back(c->isVisible());
    return red;
}
