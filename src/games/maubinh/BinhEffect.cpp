#include "games/maubinh/BinhEffect.h"

#include <cstdio>

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhDeck.h"
#include "games/maubinh/MBBonusNum.h"
#include "games/table/GameProfile.h"

using namespace eng;

void BinhEffect::effectMoneyChi(BinhDeck* seat, int64_t amount) {
    if (!seat) return;
    SoundManager::playGetChip();
    MBBonusNum* number = MBBonusNum::createBonusNum(amount);
    if (!number) return;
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
    number->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, rise)), FadeOut::create(1.3f), RemoveSelf::create()));
}

void BinhEffect::effectSap3Chi(BinhDeck* seat) {
    if (!seat) return;
    Sprite* mark = Sprite::create("game/binh/play_sap3chi.png");
    mark->setPosition(seat->getLocationByIndex(5) + Vec2(30, 0));
    mark->setScale(0.8f);
    seat->addChild(mark, 2000, BinhDeck::kScoopTag);
    mark->runAction(Sequence::create(DelayTime::create(2.0f), Hide::create()));
}

void BinhEffect::effectCompareBai(int kind, int64_t money, BinhDeck* seat) {
    (void)money;
    if (!seat) return;
    Node* holder = Node::create();
    holder->setContentSize(Size(100, 100));
    holder->setScale(0.5f);
    const GameProfile* profile = seat->getProfile();
    const Vec2 p = profile->getPosition();
    const Size ps = profile->getContentSize();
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

void BinhEffect::showChiIdx(Node* parent, bool show, int chi) {
    if (!parent) return;
    if (!show) {
        while (parent->getChildByTag(kChiLabelTag)) parent->removeChildByTag(kChiLabelTag);
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    char text[16];
    std::snprintf(text, sizeof text, "Chi %d", chi);
    Label* label = Label::create(text, "fonts/UTMNeoSansIntelBold.ttf", 55);
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(win.width / 2, win.height);
    parent->addChild(label, 1000, kChiLabelTag);
    const float h = label->getContentSize().height;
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
