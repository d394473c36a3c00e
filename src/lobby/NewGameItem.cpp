/*
 * Makes a tappable icon from one image and can run a looping card animation on top of it. Each of
 * the three public starters passes its index to flyCard, which replaces that card, animates it and
 * schedules the same starter again. The index ties together the flight table, the card slots and
 * the list of restart selectors, so their orders must agree.
 */
#include "lobby/NewGameItem.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

namespace {
struct CardFlight {
    const char* image;
    Vec2 to;
    float delay;
};
const CardFlight kFlights[] = {
    {"game_list/ABich.png", Vec2(150, 70), 2},
    {"game_list/ANhep.png", Vec2(190, 73), 1},
    {"game_list/8Ro.png", Vec2(230, 70), 0},
};
const Vec2 kFlightStart(50, 160);
constexpr float kFlightTime = 2;
constexpr float kRestartAfter = 5;
}  // namespace

NewGameItem* NewGameItem::create(const std::string& image, Ref* target, SEL_MenuHandler selector) {
    // Two sprites from the same image, because the pressed one carries its own tint. A failed load
    // gives null, which callers have to check.
    Sprite* normal = Sprite::create(image);
    Sprite* pressed = Sprite::create(image);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(Color3B(166, 166, 166));
    auto* item = new NewGameItem();
    if (!item->initWithNormalSprite(normal, pressed, nullptr, target, selector)) {
        // Not yet autoreleased at this point, so a failed init deletes the item directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void NewGameItem::setNumberAbich() {
    flyCard(0);
}

void NewGameItem::setNumberAnhep() {
    flyCard(1);
}

void NewGameItem::setNumber8() {
    flyCard(2);
}

void NewGameItem::flyCard(int i) {
    if (m_cards[i]) m_cards[i]->removeFromParentAndCleanup(true);
    // Cleared before loading, so that a failed load leaves an empty slot; the method then returns
    // without scheduling a restart.
    m_cards[i] = nullptr;
    const CardFlight& flight = kFlights[i];
    Sprite* card = Sprite::create(flight.image);
    if (!card) return;
    card->setPosition(kFlightStart);
    // At scale 0 the card is unseen while its delay runs.
    card->setScale(0);
    addChild(card);
    m_cards[i] = card;
    // Indexed like kFlights. Card 0 waits 2 s, flies 2 s and rests 5 s, so it restarts after 9 s;
    // card 2 has no delay and restarts after 7 s.
    const SEL_CallFunc again[kCards] = {callfunc_selector(NewGameItem::setNumberAbich),
                                        callfunc_selector(NewGameItem::setNumberAnhep),
                                        callfunc_selector(NewGameItem::setNumber8)};
    card->runAction(
        Sequence::create(DelayTime::create(flight.delay),
                         Spawn::create(MoveTo::create(kFlightTime, flight.to),
                                       ScaleTo::create(kFlightTime, 1), RotateBy::create(kFlightTime, 360))));
    // The restart runs on the icon, so the card it replaces is not the one calling.
    runAction(Sequence::create(DelayTime::create(flight.delay + kFlightTime + kRestartAfter),
                               CallFunc::create(this, again[i])));
}
