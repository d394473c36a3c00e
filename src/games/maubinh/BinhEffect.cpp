/*
 * Builds the short-lived pictures, labels and numbers of the table and gives each one a way to
 * disappear. Effects that take a seat or parent node become its children under a tag; some remove
 * themselves through their action, while others stay until a caller removes that tag. Effects that
 * take a place number or no target go through EffectUtil with an action that sets how long they
 * last. No state is kept between calls, so repeated calls stack up rather than replace each other.
 */
#include "games/maubinh/BinhEffect.h"

#include <cstdio>
#include <vector>

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhDeck.h"
#include "games/maubinh/MBBonusNum.h"
#include "games/table/GameProfile.h"
#include "ui/EffectUtil.h"

using namespace eng;

namespace {

// Seconds on screen for the overlay pictures whose callers pass no duration.
constexpr float kShown = 2;

// Runs `node` in the effect overlay for `seconds`, then takes it away.
void overlay(Node* node, float seconds) {
    auto* effect = new EffectUtil();
    // The delay serves only as a clock: it moves nothing, so the node stays wherever the caller
    // placed it.
    effect->setEffect(node, DelayTime::create(seconds));
    effect->startEffect();
}

}  // namespace

// The number is anchored so that it grows towards the table. On a seat 200 wide, location 1 starts
// it at x = 100 - 70 = 30 and it runs right; location 3 ends it at 100 + 60 = 160 and it runs
// left; elsewhere it is centred on 100.
void BinhEffect::effectMoneyChi(BinhDeck* seat, int64_t amount) {
    if (!seat) return;
    SoundManager::playGetChip();
    MBBonusNum* number = MBBonusNum::createBonusNum(amount);
    if (!number) return;
    // With this flag on, the anchor would not shift the node and the alignment below would have no
    // effect.
    number->setIgnoreAnchorPointForPosition(false);
    const Size size = seat->getContentSize();
    Vec2 at(size.width / 2, size.height / 2);
    if (seat->getLoc() == 1) {
        number->setAnchorPoint(Vec2(0, 0));
        at.x -= 70;
    } else if (seat->getLoc() == 3) {
        number->setAnchorPoint(Vec2(1, 0));
        at.x += 60;
    } else {
        number->setAnchorPoint(Vec2(0.5f, 0));
    }
    number->setPosition(at);
    seat->addChild(number, 5000, kMoneyTag);
    const float rise = seat->isOwn() ? 120 : 40;
    // 0.5 s of rising and 1.3 s of fading, so the number leaves the seat after 1.8 s and needs no
    // cleanup by the caller.
    number->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, rise)), FadeOut::create(1.3f), RemoveSelf::create()));
}

void BinhEffect::effectSap3Chi(BinhDeck* seat) {
    if (!seat) return;
    Sprite* mark = Sprite::create("game/binh/play_sap3chi.png");
    mark->setPosition(seat->getLocationByIndex(5) + Vec2(30, 0));
    mark->setScale(0.8f);
    seat->addChild(mark, 2000, BinhDeck::kScoopTag);
    // Hide leaves the sprite attached to the seat under kScoopTag. BinhGameView::summary takes
    // such leftovers away.
    mark->runAction(Sequence::create(DelayTime::create(2.0f), Hide::create()));
}

// Hangs a half-size holder beside the profile. The holder has no timer of its own: it stays, glow
// turning, until someone removes kHandBadgeTag from the seat.
void BinhEffect::effectCompareBai(int kind, int64_t money, BinhDeck* seat) {
    (void)money;
    if (!seat) return;
    Node* holder = Node::create();
    holder->setContentSize(Size(100, 100));
    holder->setScale(0.5f);
    const GameProfile* profile = seat->getProfile();
    const Vec2 p = profile->getPosition();
    const Size ps = profile->getContentSize();
    // Offsets start from the profile's position, so it must be in the seat's own coordinates. For
    // a 100 x 120 profile at (60, 80), location 2 gives (90, 60), the own seat (110, 40) and the
    // others (40, 0).
    if (seat->getLoc() == 2)
        holder->setPosition(p + Vec2(ps.width / 2 - 20, -20));
    else if (seat->isOwn())
        holder->setPosition(p + Vec2(50, 20 - ps.height / 2));
    else
        holder->setPosition(p - Vec2(20, ps.height / 2 + 20));
    char name[64];
    std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_em_%d.png", kind);
    Sprite* badge = Sprite::create(name);
    holder->addChild(badge, 10);
    // Kind 7 is only nudged and gets no glow. Other kinds get the glow behind the badge (5 under
    // 10), and kinds 8 and 0 also a dragon in front (13).
    if (kind == 7) {
        holder->setPosition(holder->getPosition() + (seat->isOwn() ? Vec2(-8, 20) : Vec2(-8, -10)));
    } else {
        Sprite* glow = Sprite::create("game/binh/cuoc_mb/mb_vongsang.png");
        glow->runAction(RepeatForever::create(RotateBy::create(0.25f, 360)));
        holder->addChild(glow, 5);
        if (kind == 8 || kind == 0) {
            Sprite* dragon = Sprite::create("game/binh/cuoc_mb/mb_ic_dragon.png");
            dragon->setPosition(0, dragon->getContentSize().height / 3);
            holder->addChild(dragon, 13);
        }
    }
    seat->addChild(holder, 5002, BinhDeck::kHandBadgeTag);
}

// Hiding ignores `chi` and loops, because one removal drops a single child and several labels may
// share the tag. Showing does not clear an earlier label, so callers hide first when one may be
// up.
void BinhEffect::showChiIdx(Node* parent, bool show, int chi) {
    if (!parent) return;
    if (!show) {
        while (parent->getChildByTag(kChiLabelTag)) parent->removeChildByTag(kChiLabelTag);
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    // Large enough for any int: 4 characters of "Chi ", up to 11 for the number and the terminator
    // make 16.
    char text[16];
    std::snprintf(text, sizeof text, "Chi %d", chi);
    Label* label = Label::create(text, "fonts/UTMNeoSansIntelBold.ttf", 55);
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(win.width / 2, win.height);
    parent->addChild(label, 1000, kChiLabelTag);
    const float h = label->getContentSize().height;
    // Drops from the top edge to just above the middle: with a window 640 high and a label 60 high
    // it lands at 320 + 120 - 10 = 430.
    label->runAction(
        EaseElasticOut::create(MoveTo::create(0.5f, Vec2(win.width / 2, win.height / 2 + 2 * h - 10))));
    SoundManager::playSpendCard();
}

void BinhEffect::endGame(Node* parent) {
    if (!parent) return;
    const Size win = Director::getInstance()->getWinSize();
    Sprite* image = Sprite::create("game/binh/mb_stt_endgame.png");
    image->setPosition(win.width / 2, win.height / 2 + 10);
    parent->addChild(image, 3000, kEndGameTag);
    image->runAction(Sequence::create(DelayTime::create(1.4f + 3.0f), RemoveSelf::create()));
}

// In a 1000 x 600 window the places are (500, 150), (200, 300), (500, 450) and (800, 300).
// Anything else gives (-1, -1); the effects here check the range before they ask.
Vec2 BinhEffect::seatSpot(int position) {
    const Size win = Director::getInstance()->getWinSize();
    switch (position) {
        case 0:
            return Vec2(win.width / 2, win.height / 4);
        case 1:
            return Vec2(win.width / 5, win.height / 2);
        case 2:
            return Vec2(win.width / 2, win.height * 3 / 4);
        case 3:
            return Vec2(win.width * 4 / 5, win.height / 2);
        default:
            return Vec2(-1, -1);
    }
}

void BinhEffect::effectShowChiIndex(int chi, float seconds) {
    const Size win = Director::getInstance()->getWinSize();
    char text[16];
    std::snprintf(text, sizeof text, "Chi %d", chi);
    Label* label = Label::create(text, "fonts/UTMNeoSansIntelBold.ttf", 55);
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(win.width / 2, win.height / 2);
    overlay(label, seconds > 0 ? seconds : 0);
}

void BinhEffect::effectChiResult(int position, int outcome) {
    if (position < 0 || position > 3) return;
    char name[48];
    std::snprintf(name, sizeof name, "game/binh/mb_play_%d.png", outcome);
    Sprite* image = Sprite::create(name);
    image->setPosition(seatSpot(position));
    overlay(image, kShown);
}

// An unknown type or a bonus index outside 0 to 5 returns before anything is created. A special
// hand's value is not checked, so it must be a kind that has a picture.
void BinhEffect::effectBoBai(int type, int value) {
    // The chi bonus badges in the order the own seat picks them.
    static const char* const bonuses[] = {"game/binh/cuoc_mb/mb_tuquychi2.png",
                                          "game/binh/cuoc_mb/mb_culuchi2.png",
                                          "game/binh/cuoc_mb/mb_thungphasanhchi2.png",
                                          "game/binh/cuoc_mb/mb_eg_0.png",
                                          "game/binh/cuoc_mb/mb_eg_1.png",
                                          "game/binh/cuoc_mb/mb_samchicuoi.png"};
    char name[64];
    if (type == SPECIAL_HAND) {
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_em_%d.png", value);
    } else if (type == CHI_BONUS && value >= 0 && value < 6) {
        std::snprintf(name, sizeof name, "%s", bonuses[value]);
    } else {
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    Sprite* image = Sprite::create(name);
    image->setPosition(win.width / 2, win.height / 3);
    overlay(image, kShown);
}

void BinhEffect::effectCompareChi(int position, int kind, int64_t money) {
    if (position < 0 || position > 3) return;
    Node* holder = Node::create();
    holder->setPosition(seatSpot(position));
    Sprite* glow = Sprite::create("game/binh/mb_viensang.png");
    holder->addChild(glow, 0);
    char name[64];
    std::snprintf(name, sizeof name, "game/binh/cuoc_sochi/mb_cuoc_sochi_%d.png", kind);
    Sprite* image = Sprite::create(name);
    holder->addChild(image, 1);
    if (MBBonusNum* number = MBBonusNum::createBonusNum(money)) {
        number->setAnchorPoint(Vec2(0.5f, 1));
        // The number hangs by its top edge 5 below the picture: for a picture 80 high that is y =
        // -45 from the seat place.
        number->setPosition(0, -image->getContentSize().height / 2 - 5);
        holder->addChild(number, 2);
    }
    overlay(holder, kShown);
}

// Builds one show-and-wait pair per value, zero included: 3 gives 3, 2, 1, 0 and lasts 4 x 0.9 =
// 3.6 s.
void BinhEffect::createCountDownEffect(int seconds) {
    if (seconds < 0) return;
    const Size win = Director::getInstance()->getWinSize();
    Node* holder = Node::create();
    holder->setPosition(win.width / 2, win.height / 2);
    std::vector<FiniteTimeAction*> steps;
    for (int value = seconds; value >= 0; --value) {
        // A weak reference keeps the action from owning the node it works on, and lets the
        // callback do nothing once the holder is gone.
        WeakRef<Node> weak(holder);
        steps.push_back(CallFunc::create([weak, value] {
            Node* h = weak.get();
            if (!h) return;
            h->removeAllChildren();
            if (MBBonusNum* number = MBBonusNum::createBonusNum(value)) {
                number->setAnchorPoint(Vec2(0.5f, 0.5f));
                h->addChild(number);
            }
        }));
        steps.push_back(DelayTime::create(0.9f));
    }
    auto* effect = new EffectUtil();
    effect->setEffect(holder, Sequence::create(steps));
    effect->startEffect();
}
