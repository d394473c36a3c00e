/*
 * Builds a card from a back picture, an optional face, an arrow and a turn bar, and keeps their
 * layout in step with one picture scale. Scale changes go through setScale to place(), which
 * resizes the pictures and sets the content size that the touch test relies on. Touch registration
 * follows two flags, enabled and on stage, and the touch handlers pass events to one weakly held
 * target through call().
 */
#include "games/chan/ChanCard.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "games/chan/HorizonProgressbar.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

const Color3B ChanCard::kSelectedTint(100, 100, 232);
const Color3B ChanCard::kOnPileTint(100, 100, 255);

ChanCard* ChanCard::create(int identity, bool inHand) {
    return createRef<ChanCard>(identity, inHand);
}

ChanCard* ChanCard::create() {
    return createRef<ChanCard>();
}

bool ChanCard::init() {
    return init(ChanCardRules::kBack, false);
}

bool ChanCard::init(int identity, bool inHand) {
    if (!Sprite::init()) return false;
    // The identity is kept in eight bits, so 256 would become 0. The rule lookups below use the
    // narrowed value and therefore agree with getIdentity().
    m_identity = static_cast<uint8_t>(identity);
    m_number = ChanCardRules::getNumber(m_identity);
    m_property = ChanCardRules::getProperty(m_identity);
    m_colour = ChanCardRules::getCardColor(m_identity);
    m_pictureScale = inHand ? HANDS_NORMAL_SCALE : THROW_AND_EATE_SCALE;

    m_back = Sprite::create(ChanCardRules::imageName(ChanCardRules::kBack));
    m_back->setAnchorPoint(Vec2(0, 0));
    addChild(m_back);
    // Without a real card identity m_face stays null, which is why later uses of it are checked.
    // Adding it after the back puts it on top.
    if (ChanCardRules::isCard(m_identity)) {
        m_face = Sprite::create(ChanCardRules::imageName(m_identity));
        m_face->setAnchorPoint(Vec2(0, 0));
        addChild(m_face);
    }
    m_arrow = Sprite::create("contentUI/contentTL/play/play_icon_muiten.png");
    m_arrow->setAnchorPoint(Vec2(0.5f, 0));
    m_arrow->setVisible(false);
    addChild(m_arrow);
    // One cycle lasts 0.5 seconds: 5 down, 5 up, then a 0.2 second rest, with no net movement. The
    // card holds a reference so that setSuggest can stop and restart this same action.
    m_arrowAction.reset(RepeatForever::create(Sequence::create(
        MoveBy::create(0.15f, Vec2(0, -5)), MoveBy::create(0.15f, Vec2(0, 5)), DelayTime::create(0.2f))));
    m_turnBar = HorizonProgressbar::create();
    m_turnBar->setAnchorPoint(Vec2(0.5f, 0));
    m_turnBar->setVisible(false);
    m_turnBar->addCompleteListener(this, callfunc_selector(ChanCard::timerCompleteListener));
    addChild(m_turnBar);
    place();
    return true;
}

void ChanCard::describe(std::string& out) const {
    Sprite::describe(out);
    out += " card=" + std::to_string(m_identity);
    if (m_selected) out += " selected";
}

int ChanCard::getCardId() const {
    return ChanCardRules::getCardId(m_identity);
}

int ChanCard::getNumber() const {
    return m_number;
}

int ChanCard::getProperty() const {
    return m_property;
}

int ChanCard::getCardColor() const {
    return m_colour;
}

bool ChanCard::isChan(const ChanCard* other) const {
    return other && ChanCardRules::isChan(m_identity, other->m_identity);
}

bool ChanCard::isCa(const ChanCard* other) const {
    return other && ChanCardRules::isCa(m_identity, other->m_identity);
}

// Works in hand scales both ways: clearing the selection sets 0.5 whatever the scale was before.
// The face tint is shared with setCardOnLoc, so the later of the two calls decides the colour.
void ChanCard::setSelected(bool selected) {
    m_selected = selected;
    setScale(selected ? HANDS_BIG_SCALE : HANDS_NORMAL_SCALE);
    if (m_face) m_face->setColor(selected ? kSelectedTint : Color3B(255, 255, 255));
}

void ChanCard::setCardOnLoc(bool on) {
    m_onPile = on;
    const Color3B tint = on ? kOnPileTint : Color3B(255, 255, 255);
    if (m_face) m_face->setColor(tint);
    setColor(tint);
}

// Doesn't forward to Sprite::setScale: the node itself stays unscaled, and scaling it as well
// would apply the factor twice to the pictures.
void ChanCard::setScale(float scale) {
    m_pictureScale = scale;
    place();
}

// Pictures at the picture scale; the card's size and its markers follow.
void ChanCard::place() {
    // Until init has made the back there is no size to measure, so an early setScale only records
    // the value.
    if (!m_back) return;
    m_back->setScale(m_pictureScale);
    if (m_face) m_face->setScale(m_pictureScale);
    const Size backSize = m_back->getContentSize();
    // For example, a 100 by 200 back at scale 0.5 gives a card of 50 by 100, with the turn bar at
    // (25, 102) and the arrow at (25, 117).
    const Size size(backSize.width * m_pictureScale, backSize.height * m_pictureScale);
    setContentSize(size);
    if (m_turnBar) m_turnBar->setPosition(size.width / 2, size.height + 2);
    if (m_arrow) m_arrow->setPosition(size.width / 2, size.height + 17);
}

void ChanCard::setSuggest(bool suggest) {
    // Repeating the same state must not run the stored arrow action a second time.
    if (suggest == m_suggested) return;
    m_suggested = suggest;
    m_arrow->setVisible(suggest);
    if (suggest)
        m_arrow->runAction(m_arrowAction.get());
    else
        m_arrow->stopAction(m_arrowAction.get());
}

void ChanCard::setTimer(float seconds) {
    m_turnBar->setVisible(true);
    m_turnBar->runTime(seconds, kTimerTag);
}

// Runs when the turn bar reports completion, as registered in init, and can also be called
// directly to end a turn early.
void ChanCard::timerCompleteListener() {
    m_turnBar->endTime();
    m_turnBar->setVisible(false);
}

// Only the face fades, leaving the back visible. A card without a face doesn't change.
void ChanCard::fadeOut(float seconds) {
    if (m_face) m_face->runAction(FadeOut::create(seconds));
}

void ChanCard::showDelay(float seconds) {
    setVisible(false);
    runAction(Sequence::create(DelayTime::create(seconds), Show::create()));
}

// The target is held weakly, so the card doesn't keep it alive. Selectors set earlier by
// setCardTouchCallback stay in place and will be called on this new target.
void ChanCard::setClickListener(Ref* target, SEL_MenuHandler selector) {
    m_clickTarget.reset(target);
    m_clickSelector = selector;
    setTouchEnabled(true);
}

void ChanCard::setCardTouchCallback(Ref* target, SEL_MenuHandler began, SEL_MenuHandler moved,
                                    SEL_MenuHandler ended) {
    // The new target also replaces the one for clicks, while m_clickSelector is kept. That
    // selector must therefore be valid on the new target too.
    if (!m_clickTarget.get()) return;
    m_clickTarget.reset(target);
    m_beganSelector = began;
    m_movedSelector = moved;
    m_endedSelector = ended;
}

// Touch stays enabled, so the card still claims touches inside it but calls nobody.
void ChanCard::removeListener() {
    m_clickTarget.reset();
    m_clickSelector = m_beganSelector = m_movedSelector = m_endedSelector = nullptr;
}

void ChanCard::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // Off stage only the flag changes; onEnter registers the card later if it is still set.
    if (!m_onStage) return;
    if (enabled)
        registerTouch();
    else
        unregisterTouch();
}

void ChanCard::setTouchPriority(int priority) {
    // Stored even when the card isn't registered, so that the next registerTouch uses it.
    m_touchPriority = priority;
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    if (touches && touches->isRegistered(this)) touches->setPriority(priority, this);
}

void ChanCard::registerTouch() {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    if (touches && !touches->isRegistered(this)) touches->addTargetedDelegate(this, m_touchPriority, true);
}

void ChanCard::unregisterTouch() {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    if (touches && touches->isRegistered(this)) touches->removeDelegate(this);
}

// Does nothing when the target has been destroyed or the selector was never set. The card passes
// itself as the sender.
void ChanCard::call(SEL_MenuHandler selector) {
    Ref* target = m_clickTarget.get();
    if (target && selector) (target->*selector)(this);
}

bool ChanCard::onTouchBegan(Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // Node space matches the content size because place() sets it to the scaled picture size. The
    // edges count as inside.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
    // The callbacks may free the card's holder: keep the card for the rest of this call.
    RefPtr<ChanCard> self(this);
    call(m_beganSelector);
    // The click fires on touch down, right after the began callback, and doesn't wait for the
    // release.
    call(m_clickSelector);
    return true;
}

void ChanCard::onTouchMoved(Touch*) {
    call(m_movedSelector);
}

void ChanCard::onTouchEnded(Touch*) {
    call(m_endedSelector);
}

void ChanCard::onEnter() {
    Sprite::onEnter();
    m_onStage = true;
    if (m_touchEnabled) registerTouch();
}

void ChanCard::onExit() {
    m_onStage = false;
    // Safe to reach with touch disabled, since unregisterTouch first asks whether the card is
    // registered.
    unregisterTouch();
    Sprite::onExit();
}
