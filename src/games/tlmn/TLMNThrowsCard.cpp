/*
 * Keeps the cards lying on the table and remembers which of them form the play to beat. Cards from
 * addCards go into both m_round and m_last, those from pushCard only into m_round. Clearing the
 * lists does not take the cards off the table: they remain children of the layer until newGame
 * removes them.
 */
#include "games/tlmn/TLMNThrowsCard.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "games/tlmn/TLMNCard.h"

using namespace eng;

namespace {
int roll() {
    return eng::random().next();
}
}  // namespace

TLMNThrowsCard* TLMNThrowsCard::create() {
    return createRef<TLMNThrowsCard>();
}

TLMNCard* TLMNThrowsCard::getLastCardAt(int index) const {
    if (index < 0 || index >= getLastCardSize()) return nullptr;
    return m_last[static_cast<size_t>(index)].get();
}

std::vector<int> TLMNThrowsCard::getLastCardIds() const {
    std::vector<int> ids;
    for (const auto& card : m_last) ids.push_back(card->getId());
    return ids;
}

void TLMNThrowsCard::newCardTurn() {
    for (const auto& card : m_round) {
        card->setHighLight(true);
        card->setCardStatus(false);
    }
    m_last.clear();
    m_round.clear();
}

// Only here does the draw order restart, because no older card is left to be covered.
void TLMNThrowsCard::newGame() {
    m_last.clear();
    m_round.clear();
    removeAllChildren();
    m_zOrder = 0;
}

void TLMNThrowsCard::pushCard(int count) {
    const Size win = Director::getInstance()->getWinSize();
    for (int i = 0; i < count; ++i) {
        TLMNCard* card = TLMNCard::create();
        card->setPosition(win.width / 2 + static_cast<float>(roll() % 150) - 150,
                          win.height / 2 + static_cast<float>(roll() % 150) - 80);
        card->setScale(kCardScale);
        card->setRotation(static_cast<float>(roll() % 40) - 20);
        addChild(card, m_zOrder++);
        // Backs of earlier plays of the round: never a play to beat.
        m_round.emplace_back(card);
    }
}

void TLMNThrowsCard::hideLastCard() {
    for (const auto& card : m_last) card->setHighLight(true);
    m_last.clear();
}

// The previous play is greyed first, so m_last ends up with the new cards alone. `a` and `r` are
// rolled once per play and shared by its cards, which gives the group a common tilt and drift.
void TLMNThrowsCard::addCards(const std::vector<TLMNCard*>& cards) {
    hideLastCard();
    const Size win = Director::getInstance()->getWinSize();
    const int a = roll();
    const int r = roll();
    const int n = static_cast<int>(cards.size());
    float dx = 0, dy = 0;
    for (int i = 0; i < n; ++i) {
        TLMNCard* card = cards[static_cast<size_t>(i)];
        if (!card) continue;
        if (i == 0) {
            // Longer plays start further left: three cards with a remainder of 100 start at 100 -
            // 30 - 150 = -80 from the centre.
            dx = static_cast<float>(roll() % 300 - n * 10 - 150);
            dy = static_cast<float>(roll() % 160 - 80);
        } else {
            dx += static_cast<float>(roll() % 8 + 35);
            dy += static_cast<float>(r % 4 + roll() % 2 - 3);
        }
        card->setCardStatus(true);
        card->setHighLight(false);
        if (card->getParent()) card->removeFromParentAndCleanup(false);
        addChild(card, m_zOrder++);
        card->setPosition(win.width / 2 + dx, win.height / 2 + dy - 20);
        card->setScale(kCardScale);
        card->setRotation(static_cast<float>(a % 40 - 20 + roll() % 14 - 7));
        m_round.emplace_back(card);
        m_last.emplace_back(card);
    }
}
