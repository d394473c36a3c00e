/*
 * Runs five columns as one spin. rollWait fills a 52-card pool and starts the endless spin;
 * addRollList takes the dealt cards out of the pool and sends each column to its own; the last
 * column to settle sets off the effects and the call to the owner. showLastCard ends a spin
 * without either. m_lastCards keeps the resting cards as int8_t, so face down, 255, is held as -1
 * and must be read back through uint8_t.
 */
#include "minigames/minipoker/MP_CardList.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "games/tlmn/TLMNBonusNum.h"
#include "minigames/minipoker/CardCol.h"
#include "minigames/minipoker/MP_GameView.h"

using namespace eng;

namespace {
// Left edges of the columns, 89 apart, as the cards are anchored at their lower left corner.
constexpr float kColumnX[MP_CardList::kColumns] = {13, 102, 191, 280, 369};
constexpr const char* kReelPicture = "game/minipoker/bg_quanbai.png";
}  // namespace

const char* MP_CardList::comboPicture(int type) {
    static const char* const pictures[] = {
        "game/lieng/hold_4.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_7.png",
        "game/minipoker/text_doij.png",
        "game/minipoker/text_2doi.png",
        "game/minipoker/sam.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_4.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_3.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_2.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_1.png",
        "game/binh/cuoc_sochi/mb_cuoc_sochi_0.png",
        "game/minipoker/text_thungphasanhat.png",
    };
    // The bound matches the eleven pictures above and must change with them; a negative type gives
    // null too.
    return type >= 0 && type <= 10 ? pictures[type] : nullptr;
}

MP_CardList* MP_CardList::create() {
    return createRef<MP_CardList>();
}

bool MP_CardList::init() {
    if (!Node::init()) return false;
    Sprite* background = Sprite::create(kReelPicture);
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, -40);
    addChild(background, 1);
    const Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    Sprite* stencil = Sprite::create(kReelPicture);
    stencil->setAnchorPoint(Vec2(0, 0));
    stencil->setPosition(0, -80);
    // Only what lies inside the stencil's shape is drawn, which hides a card still waiting above
    // to roll in.
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.6f);
    clip->setPosition(0, 35);
    addChild(clip, 2);
    for (float x : kColumnX) {
        CardCol* column = CardCol::create();
        column->setReel(this);
        column->setPosition(x, -30);
        clip->addChild(column);
        column->updateCard(CardCol::kFaceDownId);
        m_columns.push_back(column);
        m_lastCards.push_back(static_cast<int8_t>(CardCol::kFaceDownId));
    }

    Sprite* frame = Sprite::create("game/minipoker/bg_chequanbai.png");
    frame->setPosition(size.width / 2, size.height / 2 - 40);
    frame->setScale(1.004f);
    addChild(frame, 3);
    return true;
}

void MP_CardList::rollWait() {
    m_pool.clear();
    for (int id = 0; id < 52; ++id) m_pool.push_back(id);
    for (CardCol* column : m_columns) {
        // Set the time first: setCardWait takes its first step at once and already uses it.
        column->setRollTime(0.10f + (eng::random().next() % 15) / 100.0f);
        column->setCardWait(15 + eng::random().next() % 10);
    }
}

void MP_CardList::addRollList(std::vector<int8_t> cards, int type, int64_t won) {
    m_type = type;
    m_won = won;
    if (m_pool.empty())
        for (int id = 0; id < 52; ++id) m_pool.push_back(id);
    // Take out all dealt cards before a column starts, so none of them turns up as a random
    // neighbour of a final card.
    for (int8_t id : cards) removeCardId(static_cast<uint8_t>(id));
    m_lastCards.assign(m_columns.size(), static_cast<int8_t>(CardCol::kFaceDownId));
    for (size_t j = 0; j < m_columns.size(); ++j) {
        // With three cards, columns 3 and 4 settle face down; cards beyond the fifth are not
        // shown.
        const int id = j < cards.size() ? static_cast<uint8_t>(cards[j]) : CardCol::kFaceDownId;
        m_lastCards[j] = static_cast<int8_t>(id);
        m_columns[j]->setCard(id);
    }
}

void MP_CardList::showLastCard(std::vector<int8_t> cards) {
    const size_t n = std::min(cards.size(), m_columns.size());
    for (size_t j = 0; j < n; ++j) {
        m_columns[j]->updateCard(static_cast<uint8_t>(cards[j]));
        m_lastCards[j] = cards[j];
    }
    // Columns without a card stop on what they showed before.
    for (size_t j = n; j < m_columns.size(); ++j)
        m_columns[j]->updateCard(static_cast<uint8_t>(m_lastCards[j]));
}

bool MP_CardList::isRolling() const {
    return std::any_of(m_columns.begin(), m_columns.end(), [](CardCol* c) { return c->isRolling(); });
}

int MP_CardList::getRandomCardId() const {
    // With an empty pool the draw is from all 52 cards, so repeats are possible. A draw leaves the
    // pool as it is; the caller removes the id.
    if (m_pool.empty()) return eng::random().next() % 52;
    return m_pool[static_cast<size_t>(eng::random().next()) % m_pool.size()];
}

void MP_CardList::removeCardId(int id) {
    auto it = std::find(m_pool.begin(), m_pool.end(), id);
    // An id that is not in the pool, such as one already drawn, is ignored.
    if (it != m_pool.end()) m_pool.erase(it);
}

void MP_CardList::onAItemRollComplete() {
    // Each column calls this when it settles; only the last one to stop gets past here.
    if (isRolling()) return;
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    // Types 0 and 1 show neither win nor picture, even when m_won is above 0; a type above 10 can
    // show a win but has no picture.
    if (m_type > 1) {
        if (m_won > 0) {
            BonusNum* win = TLMNBonusNum::createTLMNBonusNum(m_won);
            win->setPosition(centre);
            win->setVisible(false);
            addChild(win, kEffectZ);
            // The win stays hidden for 0.4 s while the picture starts to rise, then climbs 300 in
            // 1 s and removes itself.
            win->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(),
                                            MoveBy::create(1, Vec2(0, 300)), RemoveSelf::create()));
        }
        if (const char* picture = comboPicture(m_type)) {
            Sprite* combo = Sprite::create(picture);
            combo->setPosition(centre);
            addChild(combo, kEffectZ);
            combo->runAction(Sequence::create(MoveBy::create(1, Vec2(0, 130)), RemoveSelf::create()));
        }
    }
    // The owner is told at once, while the effects may still run for up to 1.4 s.
    if (m_owner) m_owner->onRollComplete();
}
