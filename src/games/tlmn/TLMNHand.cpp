/*
 * Keeps one seat's hand of cards together with its profile, buttons, rank and pass marks. The
 * order of m_cards is the order on screen, and m_selected holds indexes into it, so whatever
 * reorders or removes cards must also reset the selection. Touches change the order or the
 * selection, and reloadGui then moves the cards to match. The play button checks the selected ids
 * and sends them to the controller; the cards themselves leave the hand in throwCard, which passes
 * them to the view's pile and animates the flight.
 */
#include "games/tlmn/TLMNHand.h"

#include <algorithm>
#include <cmath>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/GameProfile.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNEffect.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "games/tlmn/TLMNView.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"
#include "lobby/ProfileView.h"
#include "ui/ButtonUtil.h"
#include "ui/MessageTipUtil.h"

using namespace eng;

namespace {

// Resting cards use 100 plus their index, so index 12 is at 112. A card sliding home at 113 is
// above a hand of thirteen, and a card just picked up at 200 is above them all.
constexpr int kCardZ = 100;
constexpr int kDraggedZ = 200;
constexpr int kSlidingZ = 113;
constexpr float kRedrawSeconds = 0.25f;
constexpr float kSlideSeconds = 0.2f;

// Buttons start hidden and disabled; the turn and the end of the deal bring them out.
MenuItemSprite* button(const char* picture, Ref* target, SEL_MenuHandler selector) {
    MenuItemSprite* item = ButtonUtil::createButtonWithImage(picture, target, selector);
    item->setVisible(false);
    item->setEnabled(false);
    return item;
}

}  // namespace

TLMNHand* TLMNHand::create(TLMNView* view) {
    return createRef<TLMNHand>(view);
}

bool TLMNHand::init(TLMNView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_seat = GameProfile::create();
    m_seat->setAnchorPoint(Vec2(0, 0));
    m_seat->setPosition(-30, 162);
    m_seat->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&TLMNHand::showProfile));
    addChild(m_seat);
    setContentSize(m_seat->getContentSize());

    m_sortButton =
        button("game/sam_tlmn/icon_refresh.png", this, static_cast<SEL_MenuHandler>(&TLMNHand::sortCard));
    m_sortButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sortButton->setPosition(-m_sortButton->getContentSize().width / 2 - 20, -2);
    m_sortButton->setScale(1.2f);
    m_playButton =
        button("game/sam_tlmn/bt_danh.png", this, static_cast<SEL_MenuHandler>(&TLMNHand::userThrowCard));
    m_playButton->setAnchorPoint(Vec2(1, 0));
    m_playButton->setPosition(855, 90);
    m_passButton =
        button("game/sam_tlmn/bt_bobai.png", this, static_cast<SEL_MenuHandler>(&TLMNHand::userPassTurn));
    m_passButton->setAnchorPoint(Vec2(0, 0));
    m_passButton->setPosition(150, 90);
    m_menu = Menu::create(m_sortButton, m_playButton, m_passButton);
    m_menu->setPosition(0, 0);
    // Far below the cards' own priorities, which start at -100 and drop by 10 per card, so the
    // buttons and the cards never share a value in a hand of normal size.
    m_menu->setTouchPriority(-1000);
    addChild(m_menu, 100);
    return true;
}

void TLMNHand::setUserProfile(const std::string& name, int64_t money, Sprite* sprite,
                              const std::string& avatarUrl, int avatarId) {
    (void)sprite;
    m_seat->setChip(money, false, 0);
    m_seat->setName(name.c_str());
    m_seat->setAvatar(avatarId, avatarUrl);
}

void TLMNHand::setPlayerInfo(const st_PlayerFull& record) {
    m_player = record;
    // The seat gets the address of the member and not of the argument, so a pointer it holds does
    // not depend on how long the caller's record lives.
    m_seat->setPlayerInfo(&m_player);
}

// The selection is cleared with the cards because its indexes would point past the end of an empty
// hand.
void TLMNHand::removeAllCard() {
    for (const auto& card : m_cards) {
        card->setTouchEnabled(false);
        card->removeFromParent();
    }
    m_cards.clear();
    m_selected.clear();
}

// One step is 50 units, counted from 60 past the seat's width: 175 units beyond that point gives
// index 3. The cast cuts toward zero, so -49 still gives 0, and the result is not limited to the
// hand. A caller that uses it as an index must clamp it.
int TLMNHand::getIndexByLocation(const Vec2& point) const {
    return static_cast<int>((point.x - m_seat->getContentSize().width - 60) / 50);
}

std::vector<int> TLMNHand::getCardIds() const {
    std::vector<int> ids;
    for (const auto& card : m_cards) ids.push_back(card->getId());
    return ids;
}

// Ids come in the order of selection, not of the hand. The indexes are used unchecked, so this
// must not run between a change of m_cards and the reset of m_selected.
std::vector<int> TLMNHand::getSelectedIds() const {
    std::vector<int> ids;
    for (int index : m_selected) ids.push_back(m_cards[static_cast<size_t>(index)]->getId());
    return ids;
}

int TLMNHand::getCardIndexById(int id) const {
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i]->getId() == id) return static_cast<int>(i);
    return -1;
}

bool TLMNHand::isSelected(int index) const {
    return std::find(m_selected.begin(), m_selected.end(), index) != m_selected.end();
}

// An index out of range or already selected is ignored. Otherwise the card is added and the rules
// may suggest others to go with it, given the pile's last play, the selection so far and the whole
// hand.
void TLMNHand::selectCard(int index, bool reload) {
    if (index < 0 || index >= static_cast<int>(m_cards.size()) || isSelected(index)) return;
    m_selected.push_back(index);
    const std::vector<int> last =
        view() && view()->getThrowsCard() ? view()->getThrowsCard()->getLastCardIds() : std::vector<int>();
    const std::vector<int> selected = getSelectedIds();
    // One card answering one card is already a complete play, so no partners are looked for. In
    // every other case, an empty pile included, the suggestion is asked for.
    if (!(last.size() == 1 && selected.size() == 1)) {
        const std::vector<int> suggested = suggestion(last, selected, getCardIds());
        for (int id : suggested) {
            const int at = getCardIndexById(id);
            // Suggestions are ids and have to be turned into indexes. Ids not in the hand or
            // already selected are dropped, so m_selected never gets a duplicate here.
            if (at >= 0 && !isSelected(at)) m_selected.push_back(at);
        }
    }
    if (reload) reloadGui();
}

// A negative id makes a card with no id given, as the deal does before the real cards are known.
TLMNCard* TLMNHand::newCard(int id) const {
    return id < 0 ? TLMNCard::create() : TLMNCard::create(id);
}

// An empty last play means the player leads, so the selection is completed as a free group;
// otherwise it is completed as an answer to the last play.
std::vector<int> TLMNHand::suggestion(const std::vector<int>& last, const std::vector<int>& selected,
                                      const std::vector<int>& hand) const {
    return last.empty() ? TLMNLogic::CheckGroup(last, selected, hand)
                        : TLMNLogic::OnTurnPlay(last, selected, hand);
}

// Null means the play may be sent. CUT_TWO is a separate result code but just as playable as
// ALLOWED; any other code becomes the key of a message for the player.
const char* TLMNHand::refusal(const std::vector<int>& last, const std::vector<int>& selected,
                              const std::vector<int>& hand) const {
    (void)hand;
    const int code = TLMNRule::CheckValidCard(last, selected);
    if (code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO) return nullptr;
    return TLMNRule::messageKey(code);
}

void TLMNHand::arrangeIds(std::vector<int>& ids) const {
    TLMNLogic::scanGroupCardAuto(ids);
}

// Removes only this card. Partners that a suggestion added with it stay selected.
void TLMNHand::unSelectCard(int index, bool reload) {
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), index), m_selected.end());
    if (reload) reloadGui();
}

// Status 1, 2 and 3 pick the first, second and third key, 5 goes back to the name, and values
// outside 1 to 5 leave the seat as it is.
void TLMNHand::setStatus(int status) {
    static const char* const keys[] = {"c_m3007", "c_m3006", "c_m3005"};
    if (status == 5)
        m_seat->showName();
    else if (status >= 1 && status <= 3)
        m_seat->showStatus(ConfigLoader::getInstance()->CFS(keys[status - 1]));
    else if (status == 4)
        m_seat->showStatus("");
}

// Neighbours stand half a card width plus 10 apart. Each card short of kMaxCards moves the whole
// row 36 to the right, so a hand three short starts 108 further on and stays roughly centred. The
// result depends on the current size of m_cards, so the cards must be added or removed before
// positions are asked for.
Vec2 TLMNHand::getLocByIndex(int index) const {
    const float sortWidth = m_sortButton->getContentSize().width;
    const float cardWidth = m_cards.empty() ? 0 : m_cards.front()->getContentSize().width;
    const int missing = kMaxCards - static_cast<int>(m_cards.size());
    return Vec2(sortWidth + m_seat->getContentSize().width - 155 + 10.0f * index + cardWidth * 0.5f * index +
                    static_cast<float>(missing) * 36,
                0);
}

// Index 0 gets -100 and index 12 gets -220. The value falls as the drawing order rises, so the two
// have to be updated together whenever a card changes its index.
int TLMNHand::getTouchPriorityByIndex(int index) const {
    return -10 * index - 100;
}

void TLMNHand::enableSort() {
    m_sortButton->setEnabled(true);
}

void TLMNHand::placeCard(int index, float seconds) {
    TLMNCard* card = m_cards[static_cast<size_t>(index)].get();
    Vec2 at = getLocByIndex(index);
    if (isSelected(index)) at.y += kSelectedRise;
    card->runAction(MoveTo::create(seconds, at));
}

// Brings every card in line with m_cards and m_selected: position, rise, touch priority, drawing
// order, rotation and scale. Call it after the order or selection has changed.
void TLMNHand::reloadGui() {
    const int n = static_cast<int>(m_cards.size());
    for (int i = 0; i < n; ++i) {
        TLMNCard* card = m_cards[static_cast<size_t>(i)].get();
        // An earlier move or deal animation still running would pull the card away from its new
        // place.
        card->stopAllActions();
        Vec2 at = getLocByIndex(i);
        if (isSelected(i)) at.y += kSelectedRise;
        // All moves take the same time, so the last card's end stands for the whole row and
        // enables the sort button. An empty hand has no last card and leaves the button as it was.
        if (i == n - 1)
            card->runAction(Sequence::create(MoveTo::create(kRedrawSeconds, at),
                                             CallFunc::create(this, callfunc_selector(TLMNHand::enableSort)),
                                             nullptr));
        else
            card->runAction(MoveTo::create(kRedrawSeconds, at));
        card->setTouchPriority(getTouchPriorityByIndex(i));
        reorderChild(card, i + kCardZ);
        card->setRotation(0);
        card->setCardStatus(true);
        card->setScale(1);
    }
}

// Places the cards at once, without animation. The step is half a card width less 10, so cards 100
// wide stand 40 apart.
void TLMNHand::arrangeHand() {
    m_seat->setPosition(0, 0);
    const int n = static_cast<int>(m_cards.size());
    for (int i = 0; i < n; ++i) {
        TLMNCard* card = m_cards[static_cast<size_t>(i)].get();
        const Size c = card->getContentSize();
        const Size s = m_seat->getContentSize();
        card->setPosition(s.width + 300 - 10.0f * i + c.width * 0.5f * i, s.height / 2 + c.height);
    }
}

// The card is appended whatever the index says, so callers must add in index order for the drawing
// order and priority to match its place. Touch stays off until the deal has ended. A null card is
// ignored.
void TLMNHand::addCard(TLMNCard* card, int index) {
    if (!card) return;
    addChild(card, index + kCardZ);
    card->setTouchPriority(getTouchPriorityByIndex(index));
    card->setTouchEnabled(false);
    card->setCardTouchCallback(this, static_cast<TLMNCard::SEL_CardTouch>(&TLMNHand::onCardTouchedBegan),
                               static_cast<TLMNCard::SEL_CardTouch>(&TLMNHand::onCardTouchedMove),
                               static_cast<TLMNCard::SEL_CardTouch>(&TLMNHand::onCardTouchedEnd));
    m_cards.emplace_back(card);
}

void TLMNHand::deal() {
    const Size win = Director::getInstance()->getWinSize();
    // The cards are children of this layer, so the middle of the window must be converted into its
    // coordinates.
    const Vec2 centre = convertToNodeSpace(Vec2(win.width / 2, win.height / 2));
    // Whatever a watched or restored hand left (backs, counts, marks) goes with the new deal.
    reload();
    const bool own = isOwnHand();
    const int dealt = maxCards();
    // All cards are added before any target is computed, because getLocByIndex shifts the row by
    // the number of cards missing. Computing targets in this loop would give each card a different
    // shift.
    for (int i = 0; i < dealt; ++i) {
        TLMNCard* card = newCard(-1);
        card->setPosition(centre);
        card->setScale(kDealScale);
        addCard(card, i);
        reorderChild(card, i);
    }
    for (int i = 0; i < dealt; ++i) {
        TLMNCard* card = m_cards[static_cast<size_t>(i)].get();
        // Each card leaves 0.045 s after the one before. With thirteen cards the last starts at
        // 0.54 s, lands at 1.19 s and calls back at 1.29 s.
        const float wait = 0.045f * static_cast<float>(i);
        // The player's own cards spread out to their places and grow to full size; another seat's
        // cards all go to the first place and keep the deal scale.
        const Vec2 to = getLocByIndex(own ? i : 0);
        FiniteTimeAction* move =
            Sequence::create(DelayTime::create(wait), MoveTo::create(0.65f, to), nullptr);
        if (i == dealt - 1)
            move = Sequence::create(move, DelayTime::create(0.1f),
                                    CallFuncN::create(this, callfuncN_selector(TLMNHand::onDealCardEnd)),
                                    nullptr);
        card->runAction(move);
        card->runAction(Sequence::create(DelayTime::create(wait), RotateBy::create(0.6f, 360), nullptr));
        if (own)
            card->runAction(Sequence::create(DelayTime::create(wait), ScaleTo::create(0.65f, 1), nullptr));
    }
}

void TLMNHand::onDealCardEnd(Node* card) {
    (void)card;
    reloadGui();
}

// Arranges the ids by the rules, then picks the matching card for each. The new order is taken
// only if it has as many cards as the hand, so a shorter result cannot lose cards. The selection
// is left alone and no longer fits afterwards, so callers clear it.
void TLMNHand::arrangeCards() {
    std::vector<int> ids = getCardIds();
    arrangeIds(ids);
    std::vector<RefPtr<TLMNCard>> arranged;
    for (int id : ids) {
        const int at = getCardIndexById(id);
        if (at >= 0) arranged.push_back(m_cards[static_cast<size_t>(at)]);
    }
    if (arranged.size() == m_cards.size()) m_cards = arranged;
}

// The cards become touchable only now, so none can be dragged while it is still flying. Arranging
// must come before reloadGui, which moves the cards to the new order.
void TLMNHand::onDealCardEnd() {
    for (const auto& card : m_cards) {
        card->setCardStatus(true);
        card->setTouchEnabled(true);
    }
    arrangeCards();
    SoundManager::playArrangeCard();
    m_selected.clear();
    reloadGui();
    m_sortButton->setVisible(true);
    m_sortButton->setEnabled(true);
}

// The start point is kept to tell a tap from a drag when the finger lifts, and the last point to
// move the card by steps.
void TLMNHand::onCardTouchedBegan(Node* node, Touch* touch) {
    reorderChild(node, kDraggedZ);
    m_touchStart = convertTouchToNodeSpace(touch);
    m_touchLast = m_touchStart;
    m_touchedRect = node->boundingBox();
}

void TLMNHand::onCardTouchedMove(Node* node, Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    // Adding the finger's movement, and not setting its position, keeps the card from jumping to
    // be centred under the finger.
    node->setPosition(node->getPosition() + (p - m_touchLast));
    m_touchLast = p;
    // One above the resting order of the card at that index: over index 3 the dragged card gets
    // 104 while card 3 has 103.
    reorderChild(node, getIndexByLocation(node->getPosition()) + 101);
}

// Ends either a tap, which toggles the selection, or a drag, which may move the card to a new
// index. In both cases the card is brought back into the row. A node that is not in this hand is
// ignored.
void TLMNHand::onCardTouchedEnd(Node* node, Touch* touch) {
    auto* card = dynamic_cast<TLMNCard*>(node);
    const auto it = std::find_if(m_cards.begin(), m_cards.end(),
                                 [card](const RefPtr<TLMNCard>& c) { return c.get() == card; });
    if (!card || it == m_cards.end()) return;
    // Holds the card while it is erased from m_cards and inserted again.
    RefPtr<TLMNCard> keep(card);
    const int own = static_cast<int>(it - m_cards.begin());
    const int n = static_cast<int>(m_cards.size());
    const Vec2 end = convertTouchToNodeSpace(touch);
    const float half = kTapSquare / 2;
    // A tap may stray up to half of kTapSquare from its start on each axis. The reloadGui inside
    // the toggle also takes back any small shift of the card.
    if (std::fabs(end.x - m_touchStart.x) <= half && std::fabs(end.y - m_touchStart.y) <= half) {
        reorderChild(card, own + kCardZ);
        if (isSelected(own))
            unSelectCard(own, true);
        else
            selectCard(own, true);
        return;
    }

    int target = getIndexByLocation(card->getPosition());
    // The target is an insertion point after the card it was dropped on. In a hand of thirteen,
    // card 2 dropped on index 4 gives 5, and dropping on its own index changes nothing.
    if (target != own) target += 1;
    target = std::clamp(target, 0, n);
    int place = own;
    // The last card dropped past the end would land where it was, so it is left out here and the
    // selection is not lost for nothing.
    if (target != own && !(own == n - 1 && target >= own)) {
        // Reordering puts every selected card back and forgets the selection.
        const std::vector<int> wasSelected = m_selected;
        m_selected.clear();
        // These are indexes of the old order, so the cards must be put down before the erase
        // below. The dragged card is skipped because it slides home at the end.
        for (int index : wasSelected) {
            if (index == own) continue;
            m_cards[static_cast<size_t>(index)]->stopAllActions();
            m_cards[static_cast<size_t>(index)]->setPosition(getLocByIndex(index));
        }
        // Erasing the card moves later ones down by one. Card 2 with target 5 goes in at 4; card 4
        // with target 2 goes in at 2, since nothing before it moved.
        place = target > own ? target - 1 : target;
        m_cards.erase(m_cards.begin() + own);
        m_cards.insert(m_cards.begin() + place, keep);
        // Only cards between the old and new index have changed places; the others keep position,
        // order and priority.
        for (int i = std::min(own, place); i <= std::max(own, place); ++i) {
            if (i == place) continue;
            TLMNCard* moved = m_cards[static_cast<size_t>(i)].get();
            moved->stopAllActions();
            moved->runAction(MoveTo::create(kSlideSeconds, getLocByIndex(i)));
            reorderChild(moved, i + kCardZ);
            moved->setTouchPriority(getTouchPriorityByIndex(i));
        }
    }
    Vec2 at = getLocByIndex(place);
    // The rise applies only if the card stayed where it was, since a move has emptied the
    // selection.
    if (isSelected(place)) at.y += kSelectedRise;
    reorderChild(card, kSlidingZ);
    card->stopAllActions();
    const int finalZ = place + kCardZ;
    const int priority = getTouchPriorityByIndex(place);
    card->runAction(Sequence::create(MoveTo::create(kSlideSeconds, at),
                                     CallFunc::create([this, keep, finalZ, priority] {
                                         // The final order is set after the slide, so the card
                                         // does not pass beneath its neighbours on the way.
                                         reorderChild(keep.get(), finalZ);
                                         keep->setTouchPriority(priority);
                                     }),
                                     nullptr));
}

void TLMNHand::sortCard(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    SoundManager::playArrangeCard();
    m_sortButton->setEnabled(false);
    arrangeCards();
    m_selected.clear();
    reloadGui();
    m_sortButton->setEnabled(true);
}

// Sends the selection if the rules allow it, and otherwise shows why not. The cards stay in the
// hand here and are not removed until throwCard. The selection is dropped in every case, also
// after a refusal, so the ids are collected first.
void TLMNHand::userThrowCard(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    if (m_selected.empty()) {
        MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS(TLMNRule::kNothingSelectedKey));
    } else {
        const std::vector<int> selected = getSelectedIds();
        const std::vector<int> last = view() && view()->getThrowsCard()
                                          ? view()->getThrowsCard()->getLastCardIds()
                                          : std::vector<int>();
        if (const char* key = refusal(last, selected, getCardIds())) {
            MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS(key));
        } else if (TLMNController* controller = view() ? view()->getController() : nullptr) {
            controller->sendPlayCard(selected);
        }
    }
    m_selected.clear();
    reloadGui();
}

// Sends the pass if there is a controller; the selection is lowered either way.
void TLMNHand::userPassTurn(Ref* sender) {
    (void)sender;
    SoundManager::playShowPhom();
    if (TLMNController* controller = view() ? view()->getController() : nullptr) controller->sendPassTurn();
    m_selected.clear();
    reloadGui();
}

// The pile has already given the card its final position, rotation and scale. Those are read first
// as the goals, then the card is put back to where it left the hand and animated towards them. It
// swells to 1.1 times its starting scale and settles at 1.2 times the pile's.
void TLMNHand::flyToPile(TLMNCard* card, const Vec2& fromWorld, float fromScale) {
    const Vec2 to = card->getPosition();
    const float rotation = card->getRotation();
    const float pileScale = card->getScale();
    Node* pile = card->getParent();
    card->setPosition(pile ? pile->convertToNodeSpace(fromWorld) : fromWorld);
    card->setScale(fromScale);
    card->setRotation(0);
    card->runAction(Spawn::create(EaseSineInOut::create(MoveTo::create(0.25f, to)),
                                  RotateTo::create(0.25f, rotation),
                                  Sequence::create(ScaleTo::create(0.15f, fromScale * 1.1f),
                                                   ScaleTo::create(0.1f, pileScale * 1.2f), nullptr),
                                  nullptr));
}

// Returns whether an effect was played, which announcePlay uses to choose the sound. Three twos
// count only when the caller asks for them.
bool TLMNHand::showSpecialEffect(int special, bool threeTwos) {
    switch (special) {
        case TLMNLogic::FOUR_PAIRS:
            TLMNEffect::create4DoiThongEffect();
            return true;
        case TLMNLogic::FIVE_PAIRS:
            TLMNEffect::create5DoiThongEffect();
            return true;
        case TLMNLogic::THREE_PAIRS:
            TLMNEffect::create3DoiThongEffect();
            return true;
        case TLMNLogic::THREE_TWOS:
            if (!threeTwos) return false;
            TLMNEffect::create3ConHeoEffect();
            return true;
        case TLMNLogic::TWO_TWOS:
            TLMNEffect::createDoi2Effect();
            return true;
        case TLMNLogic::FOUR_OF_A_KIND:
            TLMNEffect::createTuQuyEffect();
            return true;
        default:
            return false;
    }
}

// Moves the cards with these ids from the hand to the pile; ids not in the hand are skipped.
// Without a pile nothing changes.
void TLMNHand::throwCard(const std::vector<int>& ids) {
    TLMNThrowsCard* pile = view() ? view()->getThrowsCard() : nullptr;
    if (!pile) return;
    std::vector<TLMNCard*> thrown;
    std::vector<RefPtr<TLMNCard>> keep;
    std::vector<std::pair<Vec2, float>> from;
    for (int id : ids) {
        const int at = getCardIndexById(id);
        if (at < 0) continue;
        RefPtr<TLMNCard> card = m_cards[static_cast<size_t>(at)];
        // Position and scale have to be taken while the card still has its parent, as the world
        // position cannot be worked out once it is removed.
        from.emplace_back(card->getParent() ? card->getParent()->convertToWorldSpace(card->getPosition())
                                            : card->getPosition(),
                          card->getScale());
        card->setTouchEnabled(false);
        card->stopAllActions();
        m_cards.erase(m_cards.begin() + at);
        card->removeFromParentAndCleanup(false);
        ++m_played;
        thrown.push_back(card.get());
        // After leaving both m_cards and its parent the card may have no other owner, so this
        // reference keeps it alive until the pile has it.
        keep.push_back(card);
    }
    // Positions moved under the selection: it starts again.
    m_selected.clear();
    // Must come before the flights, which take the place given by the pile as their goal.
    pile->addCards(thrown);
    for (size_t i = 0; i < thrown.size(); ++i) throwToPile(thrown[i], from[i].first, from[i].second);
    reloadGui();
    announcePlay(ids);
}

void TLMNHand::announcePlay(const std::vector<int>& ids) {
    if (showSpecialEffect(TLMNLogic::getTypeGroupCard(ids), true))
        SoundManager::playEatCard();
    else
        SoundManager::playThrowCard();
}

void TLMNHand::endCard(int count, const std::vector<int>& ids) {
    (void)count;
    (void)ids;
}

void TLMNHand::reload() {
    removeAllCard();
    m_played = 0;
    hidePassTurn();
    hideButtons();
}

// Passing needs both the turn and permission, so a player who has to play sees the play button
// alone.
void TLMNHand::showTurnButtons(bool myTurn, bool canPass) {
    m_playButton->setVisible(myTurn);
    m_playButton->setEnabled(myTurn);
    m_passButton->setVisible(myTurn && canPass);
    m_passButton->setEnabled(myTurn && canPass);
}

void TLMNHand::setPassEnabled(bool enabled) {
    m_passButton->setEnabled(enabled);
}

void TLMNHand::hideButtons() {
    for (MenuItemSprite* item : {m_playButton, m_passButton, m_sortButton}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
}

// Replaces any earlier mark, then shows the new one. Ranks 0 and 5 use the seat's win display in
// style 2. Ranks 1 to 4 use style 1 at a win-or-lose table, where rank 3 becomes a loss, and
// number pictures otherwise. Other ranks leave an empty mark.
void TLMNHand::showRank(int rank) {
    while (Node* old = getChildByTag(kRankTag)) old->removeFromParent();
    m_seat->removeWin();
    Layer* mark = Layer::create();
    mark->setContentSize(Size(0, 0));
    const Size s = m_seat->getContentSize();
    mark->setPosition(m_seat->getPosition() + Vec2(s.width / 2, s.height / 2 - 5));
    mark->setAnchorPoint(Vec2(0, 0));
    addChild(mark, 10000, kRankTag);
    const bool winLose = view() && view()->isWinLoseResult();
    if (rank == 0) {
        m_seat->setWin(true, 2);
    } else if (rank == 5) {
        m_seat->setWin(false, 2);
    } else if (rank >= 1 && rank <= 4 && winLose) {
        m_seat->setWin(rank == 1, 1);
    } else if (rank == 1) {
        Sprite* light = Sprite::create("game/sam_tlmn/win1.png");
        light->setPosition(1, 3);
        light->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        mark->addChild(light);
        mark->addChild(Sprite::create("game/sam_tlmn/num_one_icon.png"), 1);
    } else if (rank >= 2 && rank <= 4) {
        static const char* const numbers[] = {"game/sam_tlmn/num_two_icon.png",
                                              "game/sam_tlmn/num_three_icon.png",
                                              "game/sam_tlmn/num_four_icon.png"};
        mark->addChild(Sprite::create(numbers[rank - 2]));
    }
    mark->setScale(0);
    mark->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, 1)));
}

void TLMNHand::hideRank() {
    if (Node* mark = getChildByTag(kRankTag)) {
        // The mark takes 0.3 s to shrink away. Without its tag, a new showRank or a second
        // hideRank in that time does not find it.
        mark->setTag(kNodeTagInvalid);
        mark->runAction(
            Sequence::create(EaseSineIn::create(ScaleTo::create(0.3f, 0)), RemoveSelf::create(), nullptr));
    }
    m_seat->removeWin();
}

// Shows a text that fades in and is removed after 2.2 s, and a lasting mark that appears at 2 s in
// the same place and shakes now and then. Old ones are removed first, so repeated passes do not
// pile up.
void TLMNHand::showPassTurn() {
    hidePassTurn();
    const Size s = m_seat->getContentSize();
    const Vec2 at = m_seat->getPosition() + Vec2(s.width / 2, s.height / 2) + passMarkOffset();
    Sprite* text = Sprite::create("game/sam_tlmn/text_boluot.png");
    text->setPosition(at);
    text->setOpacity(0);
    text->runAction(
        Sequence::create(FadeIn::create(0.2f), DelayTime::create(2.0f), RemoveSelf::create(), nullptr));
    addChild(text, 100000, kPassTextTag);
    Sprite* mark = Sprite::create("game/sam_tlmn/text_thoi.png");
    mark->setPosition(at);
    mark->setVisible(false);
    // Three to the right and three back, so the mark does not drift however often it repeats.
    FiniteTimeAction* shake =
        Sequence::create(EaseSineInOut::create(MoveBy::create(0.1f, Vec2(3, 0))),
                         EaseSineInOut::create(MoveBy::create(0.1f, Vec2(-3, 0))), nullptr);
    // Three shakes take 0.6 s. With the pause last a round is 2 s, with the pause first 2.6 s, so
    // 10000 rounds run for more than five hours, longer than a mark is needed.
    FiniteTimeAction* round =
        passMarkPausesFirst() ? Sequence::create(DelayTime::create(2.0f), Repeat::create(shake, 3), nullptr)
                              : Sequence::create(Repeat::create(shake, 3), DelayTime::create(1.4f), nullptr);
    mark->runAction(
        Sequence::create(DelayTime::create(2.0f), Show::create(), Repeat::create(round, 10000), nullptr));
    addChild(mark, 100000, kPassTag);
}

void TLMNHand::hidePassTurn() {
    while (Node* mark = getChildByTag(kPassTag)) mark->removeFromParent();
    while (Node* text = getChildByTag(kPassTextTag)) text->removeFromParent();
}

// Does nothing without a running scene or before a player record has been set. The card goes on
// the scene and not on this layer, and is told whether the seat belongs to the user.
void TLMNHand::showProfile(Ref* sender) {
    (void)sender;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || m_player.isEmpty()) return;
    ProfileView* card = ProfileView::create(true);
    if (!card) return;
    running->addChild(card, 1000);
    card->setData(m_player.displayName, m_player.avatarId, m_player.avatarUrl, m_player.gold,
                  m_player.userId);
    card->showGameProfile(m_player.userId == UserVO::userId);
    card->showProfile(true, false);
}
