/*
 * Shows an opponent's cards as backs with a number beside them, then turns over what is left when
 * the hand ends. addCard collects backs in m_cards and raises m_count, while throwCard makes new
 * cards for the play and lowers only m_count, so the two differ as soon as something is played.
 * endCard reuses the backs as the revealed cards, and reload sets the counter to zero for the next
 * deal. m_location, the seat's place around the table, decides the layout.
 */
#include "games/tlmn/TLMNOpponentHand.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "games/table/GameProfile.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNEffect.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "games/tlmn/TLMNView.h"
#include "games/tlmn/rules/TLMNLogic.h"

using namespace eng;

TLMNOpponentHand* TLMNOpponentHand::create(TLMNView* view, int location) {
    return createRef<TLMNOpponentHand>(view, location);
}

// The base init has to run first because the lines below use m_seat and m_menu, and m_location
// must be set before getLocByIndex(0) is asked where the counter tag goes.
bool TLMNOpponentHand::init(TLMNView* view, int location) {
    if (!TLMNHand::init(view)) return false;
    m_location = location;
    m_seat->setPosition(0, 0);
    reorderChild(m_seat, 0);
    m_menu->setVisible(false);
    m_tag = Sprite::create("game/sam_tlmn/icon_taghienthi.png");
    const Size t = m_tag->getContentSize();
    m_label = Label::create("0", "fonts/UTMNeoSansIntelBold.ttf", 24);
    m_label->setColor(Color3B(255, 255, 255));
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_label->setPosition(t.width * 2 / 3 - 5, t.height / 2 + 2);
    m_tag->addChild(m_label);
    const float shift = t.width / 2 - 20;
    m_tag->setPosition(getLocByIndex(0) + Vec2(shift, -shift));
    m_tag->setVisible(false);
    addChild(m_tag, kTagZOrder);
    return true;
}

// Places 0 and 1 grow to the right and places 2 and 3 to the left, with closer steps. Index 2
// gives x = 115 * 2 + 160 = 390 on the left side, and -52.5 * 2 - 50 = -155 on the right.
Vec2 TLMNOpponentHand::getLocByIndex(int index) const {
    const Size s = m_seat->getContentSize();
    const float y = s.height / 2 - 17.5f;
    switch (m_location) {
        case 0:
        case 1:
            return Vec2(115.0f * static_cast<float>(index) + 160, y);
        case 2:
        case 3:
            return Vec2(-52.5f * static_cast<float>(index) - 50, y);
        default:
            return Vec2(TLMNHand::getLocByIndex(index).x, y);
    }
}

void TLMNOpponentHand::showCount() {
    m_label->setString(std::to_string(m_count));
}

// The card is appended whatever `index` says; the index only sets its draw order and touch
// priority. No position is set here, so the caller or a later arrangement has to place it.
void TLMNOpponentHand::addCard(TLMNCard* card, int index) {
    if (!card) return;
    addChild(card, index + 100);
    card->setTouchPriority(getTouchPriorityByIndex(index));
    card->setTouchEnabled(false);
    m_cards.emplace_back(card);
    ++m_count;
    card->setScale(kDealScale);
    showCount();
}

// Places 1 and 3 stack their cards in a column, each one (card height - 60) below the one before;
// the others use the base layout.
void TLMNOpponentHand::arrangeHand() {
    if (m_location != 1 && m_location != 3) {
        TLMNHand::arrangeHand();
        return;
    }
    m_seat->setAnchorPoint(Vec2(0, 0));
    const Size s = m_seat->getContentSize();
    setContentSize(s);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const Size c = m_cards[i]->getContentSize();
        m_cards[i]->setPosition(s.width / 2 + c.width - 10,
                                s.height - 30 - static_cast<float>(i) * (c.height - 60));
    }
}

void TLMNOpponentHand::onDealCardEnd(Node* card) {
    (void)card;
    showHandCardNum();
}

void TLMNOpponentHand::showHandCardNum() {
    showCount();
    m_tag->setVisible(true);
}

void TLMNOpponentHand::reload() {
    TLMNHand::reload();
    m_count = 0;
    m_label->setString("0");
    m_tag->setVisible(false);
}

void TLMNOpponentHand::throwCard(const std::vector<int>& ids) {
    TLMNThrowsCard* pile = view() ? view()->getThrowsCard() : nullptr;
    if (!pile) return;
    std::vector<TLMNCard*> cards;
    std::vector<Vec2> from;
    for (size_t i = 0; i < ids.size(); ++i) {
        cards.push_back(newCard(ids[i]));
        from.push_back(convertToWorldSpace(getLocByIndex(static_cast<int>(i)) - Vec2(0, 20)));
    }
    // The pile must take the cards before they fly, since addCards gives each one its parent and
    // final place.
    pile->addCards(cards);
    for (size_t i = 0; i < cards.size(); ++i) throwToPile(cards[i], from[i], kDealScale);
    m_count -= static_cast<int>(ids.size());
    showCount();
    // The backs do not leave one by one: with 13 cards and a play of three the counter drops to 10
    // and every back stays, until the count runs out and all are hidden.
    if (m_count <= 0)
        for (const auto& back : m_cards) back->setVisible(false);
    announcePlay(ids);
}

void TLMNOpponentHand::announcePlay(const std::vector<int>& ids) {
    showSpecialEffect(TLMNLogic::getTypeGroupCard(ids), false);
}

void TLMNOpponentHand::penaltyEffect() {
    TLMNEffect::createThuiEffect(m_location);
}

std::vector<int> TLMNOpponentHand::penaltyCards(const std::vector<int>& shown) const {
    return TLMNLogic::GetListThoiCard(shown);
}

// Cards overlap, 0.7 * w apart, in a row of width `span`: five cards with w = 50 take 4 * 35 + 50
// = 190. Place 3 counts with (count - j), so its card 0 is the rightmost one.
eng::Vec2 TLMNOpponentHand::revealPlace(int j, int count, float w) const {
    const float span = static_cast<float>(count - 1) * 0.7f * w + w;
    const Size s = m_seat->getContentSize();
    const Vec2 loc = getLocByIndex(j);
    if (m_location == 0) return loc;
    if (m_location == 3)
        return Vec2(static_cast<float>(count - j) * 0.7f * w - span / 2 + s.width / 2 - 340, loc.y);
    return Vec2(static_cast<float>(j) * 0.7f * w - span / 2 + s.width / 2 + 30, loc.y - 130);
}

void TLMNOpponentHand::endCard(int count, const std::vector<int>& ids) {
    m_tag->setVisible(false);
    if (m_cards.empty()) return;
    for (const auto& back : m_cards) back->setVisible(false);
    // The smallest of the three numbers keeps both the copy from `ids` and the indexing of m_cards
    // in range; backs beyond it stay hidden.
    count = std::min({count, static_cast<int>(ids.size()), static_cast<int>(m_cards.size())});
    if (count <= 0) return;
    std::vector<int> shown(ids.begin(), ids.begin() + count);
    for (int j = 0; j < count; ++j) {
        TLMNCard* card = m_cards[static_cast<size_t>(j)].get();
        card->setId(shown[static_cast<size_t>(j)]);
        card->setCardStatus(true);
        card->setVisible(true);
    }
    if (!view() || !view()->isSuddenWinAnnounced()) {
        const std::vector<int> penalty = penaltyCards(shown);
        if (!penalty.empty()) {
            for (int j = 0; j < count; ++j) m_cards[static_cast<size_t>(j)]->setHighLight(true);
            std::vector<RefPtr<TLMNCard>> front;
            const auto inFront = [&front](const RefPtr<TLMNCard>& card) {
                return std::any_of(front.begin(), front.end(),
                                   [&card](const RefPtr<TLMNCard>& f) { return f.get() == card.get(); });
            };
            // Each penalty id claims the first matching card not yet claimed, so an id listed
            // twice cannot pick the same card twice. An id that is not shown is passed over.
            for (int id : penalty) {
                for (int j = 0; j < count; ++j) {
                    RefPtr<TLMNCard> card = m_cards[static_cast<size_t>(j)];
                    if (card->getId() != id || inFront(card)) continue;
                    card->setHighLight(false);
                    front.push_back(card);
                    break;
                }
            }
            penaltyEffect();
            std::vector<RefPtr<TLMNCard>> order = front;
            for (int j = 0; j < count; ++j) {
                RefPtr<TLMNCard> card = m_cards[static_cast<size_t>(j)];
                if (!inFront(card)) order.push_back(card);
            }
            // `order` holds exactly `count` cards, so any hidden backs after them keep their
            // slots. If only the fourth of five cards is a penalty, the old positions become 3, 0,
            // 1, 2, 4.
            std::copy(order.begin(), order.end(), m_cards.begin());
        }
    }
    const float w = m_cards.front()->getContentSize().width / 2;
    for (int j = 0; j < count; ++j) {
        TLMNCard* card = m_cards[static_cast<size_t>(j)].get();
        const Vec2 to = revealPlace(j, count, w);
        const float scale = m_location == 0 ? 1.0f : 0.5f;
        if (!card->getParent())
            addChild(card, j + 120);
        else
            reorderChild(card, j + 100);
        card->stopAllActions();
        card->runAction(Spawn::create(MoveTo::create(0.25f, to), ScaleTo::create(0.25f, scale), nullptr));
    }
}
