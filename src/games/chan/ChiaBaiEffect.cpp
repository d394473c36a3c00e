/*
 * Runs the opening deal as a chain of timed moves, where the callback at the end of one move
 * starts the next step. The chain goes by itself from startChiaBai to the gathered piles, waits
 * there for bocCaiSucc to bring the result of the pick, and then runs on to slideOut and clear.
 * The node pointers are plain ones into the scene tree, so clear drops them together with the
 * nodes, and callbacks that carry a pile or card hold it weakly. m_gatherCount and m_slotArrivals
 * tell when a group of parallel moves has finished.
 */
#include "games/chan/ChiaBaiEffect.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanView.h"
#include "games/chan/GroupBaiEffect.h"
#include "games/chan/rules/ChanGameLogic.h"

using namespace eng;

namespace {
constexpr int kLeft = 0;
constexpr int kRight = 1;

// Moves `node` to the same screen place under `parent`.
void reparentInPlace(Node* node, Node* parent) {
    if (!node || !parent) return;
    // Holds the node between leaving the old parent and joining the new one, when nothing else may
    // own it.
    RefPtr<Node> keep(node);
    const Vec2 world =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Without cleanup, so the node's running actions survive; this is called from callbacks inside
    // such actions.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node);
}
// A call back into the effect that does nothing once the effect is gone.
template <class F>
CallFunc* later(ChiaBaiEffect* effect, F call) {
    WeakRef<ChiaBaiEffect> self(effect);
    return CallFunc::create([self, call]() {
        if (ChiaBaiEffect* e = self.get()) call(e);
    });
}
}  // namespace

// Each of the ten piles appears once, either as a mover or as a target, so five piles remain:
// right 4, 1 and 2, then left 1 and 4. A pile listed twice would be moved away while another is
// still heading for it.
const std::array<ChiaBaiEffect::GatherMove, ChiaBaiEffect::kPiles>& ChiaBaiEffect::gatherMoves() {
    static const std::array<GatherMove, kPiles> moves = {{
        {true, 0, false, 4},
        {true, 2, false, 1},
        {true, 3, false, 2},
        {false, 0, true, 1},
        {false, 3, true, 4},
    }};
    return moves;
}

// A quarter turn per place between the two. First 2 with picker 1 gives 90, first 1 with picker 2
// keeps its sign and gives -90, and opposite places give 180 either way round.
int ChiaBaiEffect::turnDegrees(int firstPosition, int pickerPosition) {
    int d = firstPosition - pickerPosition;
    if (d != -1) {
        d = std::abs(d);
        if (d == 3) d = 1;
    }
    return d * 90;
}

// The fractions follow the window, but the shift does not: in a 1000 by 600 window pile 0 lies at
// (350, 360) on the left and (950, 360) on the right, and the two sides are 600 apart at every
// size.
Vec2 ChiaBaiEffect::pilePlace(bool left, int index, const Size& win) {
    static const float xs[kPiles] = {0.45f, 0.45f, 0.383f, 0.28f, 0.34f};
    static const float ys[kPiles] = {0.6f, 0.42f, 0.322f, 0.5f, 0.6f};
    // An index outside the table uses the nearest entry, so 7 is read as 4.
    const int i = std::min(std::max(index, 0), kPiles - 1);
    return Vec2(xs[i] * win.width + (left ? -100.0f : 500.0f), ys[i] * win.height);
}

ChiaBaiEffect* ChiaBaiEffect::create(ChanView* view) {
    return createRef<ChiaBaiEffect>(view);
}

bool ChiaBaiEffect::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_win = Director::getInstance()->getWinSize();
    setContentSize(m_win);
    return true;
}

// Null for an index out of range, and also for a pile that has been merged into another or not
// dealt yet.
GroupBaiEffect* ChiaBaiEffect::getPile(bool left, int index) const {
    if (index < 0 || index >= kPiles) return nullptr;
    return left ? m_left[static_cast<size_t>(index)] : m_right[static_cast<size_t>(index)];
}

// Slots follow the seat places: 0 below the plate, 1 left, 2 above, 3 right. With the plate at
// (480, 320) and a stack 100 high, slot 0 lies at (480, 200) and slot 3 at (600, 320).
void ChiaBaiEffect::resetSlots() {
    const Vec2 p = m_plate ? m_plate->getPosition() : Vec2(m_win.width / 2, m_win.height / 2);
    const float s = m_stacks[kLeft] ? m_stacks[kLeft]->getContentSize().height : 0;
    m_slotPlaces = {Vec2(p.x, p.y - 1.2f * s), Vec2(p.x - 1.2f * s, p.y), Vec2(p.x, p.y + 1.2f * s),
                    Vec2(p.x + 1.2f * s, p.y)};
    // How far each pile slides at the end. The piles hang under m_turning by then, so these
    // directions turn with it.
    m_slotOffsets = {Vec2(0, -0.3f * m_win.height), Vec2(-0.4f * m_win.width, 0),
                     Vec2(0, 0.5f * m_win.height), Vec2(0.4f * m_win.width, 0)};
    m_slots = {};
    m_slotArrivals = 0;
}

void ChiaBaiEffect::startChiaBai(int pickerChair) {
    // Starting again in the middle of a deal drops the old nodes and counters first, so two deals
    // never share state.
    clear();
    for (int i = 0; i < kPiles; ++i) {
        m_left[static_cast<size_t>(i)] = GroupBaiEffect::create();
        m_left[static_cast<size_t>(i)]->setPosition(pilePlace(true, i, m_win));
        addChild(m_left[static_cast<size_t>(i)]);
        m_right[static_cast<size_t>(i)] = GroupBaiEffect::create();
        m_right[static_cast<size_t>(i)]->setPosition(pilePlace(false, i, m_win));
        addChild(m_right[static_cast<size_t>(i)]);
    }
    m_plate = Sprite::create("contentChan/dia_noc.png");
    m_plate->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_plate->setPosition(m_win.width / 2, m_win.height / 2);
    addChild(m_plate);
    for (GroupBaiEffect*& stack : m_stacks) {
        stack = GroupBaiEffect::create();
        stack->showDefailtCard();
        stack->setPosition(0, 0);
        m_plate->addChild(stack);
    }
    m_spare = GroupBaiEffect::create();
    m_spare->setPosition(200, 200);
    addChild(m_spare);
    m_turning = Node::create();
    // Placed at the plate's centre, because its own origin is the point the piles turn about
    // later.
    m_turning->setPosition(m_plate->getPosition());
    addChild(m_turning);
    // Needs the plate and the left stack to exist, as it takes the centre from one and the spacing
    // from the other.
    resetSlots();

    m_gatherCount = 0;
    m_passes[kLeft] = m_passes[kRight] = 0;
    m_pileIndex[kLeft] = m_pileIndex[kRight] = 0;
    m_pickerChair = static_cast<uint8_t>(pickerChair);

    for (int side : {kLeft, kRight}) {
        // The piles are children of the effect, so the stack must be one too before it can move to
        // a pile's position; in the plate's space the same numbers would mean another place.
        reparentInPlace(m_stacks[side], this);
        dealTo(m_stacks[side], side == kLeft);
    }
}

void ChiaBaiEffect::dealTo(GroupBaiEffect* stack, bool left) {
    const int side = left ? kLeft : kRight;
    GroupBaiEffect* pile = getPile(left, m_pileIndex[side]);
    stack->runAction(Sequence::create(MoveTo::create(kDealMoveTime, pile->getPosition()),
                                      DelayTime::create(kDealPauseTime),
                                      later(this, [left](ChiaBaiEffect* e) { e->onDealArrive(left); })));
}

void ChiaBaiEffect::onDealArrive(bool left) {
    const int side = left ? kLeft : kRight;
    // Read before the counters move on. Three passes over five piles make 15 stops, and only the
    // next one, at pile 0, sees m_passes at 3. Each stack therefore makes 16 stops, about 3.2
    // seconds at 0.2 each, before it goes back to the plate.
    const bool lastVisit = m_passes[side] >= kPasses;
    getPile(left, m_pileIndex[side])->showState();
    if (++m_pileIndex[side] == kPiles) {
        ++m_passes[side];
        m_pileIndex[side] = 0;
    }
    GroupBaiEffect* stack = m_stacks[side];
    if (!lastVisit) {
        dealTo(stack, left);
        return;
    }
    stack->runAction(Sequence::create(MoveTo::create(kDealMoveTime, m_plate->getPosition()),
                                      DelayTime::create(kDealPauseTime),
                                      later(this, [left](ChiaBaiEffect* e) { e->onStackBack(left); })));
}

void ChiaBaiEffect::onStackBack(bool left) {
    // Both stacks come back, but only the left one starts the gathering; otherwise every pile
    // would be sent off twice.
    if (!left) return;
    for (const GatherMove& move : gatherMoves()) {
        GroupBaiEffect* mover = getPile(move.fromLeft, move.from);
        GroupBaiEffect* target = getPile(move.toLeft, move.to);
        mover->setRotation(GroupBaiEffect::kBackRotation);
        // The callback runs after the move, when the pile may already be gone, so it must not hold
        // a plain pointer.
        WeakRef<GroupBaiEffect> moving(mover);
        mover->runAction(
            Sequence::create(MoveTo::create(kGatherTime, target->getPosition()),
                             later(this, [moving](ChiaBaiEffect* e) { e->onGatherArrive(moving.get()); })));
    }
}

void ChiaBaiEffect::onGatherArrive(GroupBaiEffect* mover) {
    if (mover) {
        // The slot is emptied before the node is removed, so getPile cannot return a pile that no
        // longer exists.
        for (GroupBaiEffect*& pile : m_left)
            if (pile == mover) pile = nullptr;
        for (GroupBaiEffect*& pile : m_right)
            if (pile == mover) pile = nullptr;
        mover->removeFromParent();
    }
    if (m_gatherCount >= kPiles) return;
    // Targets are taken in table order by count and not by which mover arrived. The five moves
    // last equally long, so the order on screen does not suffer.
    const GatherMove& move = gatherMoves()[static_cast<size_t>(m_gatherCount++)];
    GroupBaiEffect* target = getPile(move.toLeft, move.to);
    if (!target) return;
    target->showGomBai();
    m_gathered.push_back(target);
    if (m_gatherCount < kPiles) return;
    ChanView* view = m_view.get();
    // Only the player who has to pick gets the button. The countdown below starts for everybody at
    // the table.
    if (view && m_pickerChair == view->getLogic().myChair) {
        MenuItemImage* pick =
            MenuItemImage::create("contentChan/btn_boc_active.png", "contentChan/btn_boc_disible.png", this,
                                  menu_selector(ChiaBaiEffect::onBocCaiButtonClick));
        pick->setAnchorPoint(Vec2(0, 0));
        pick->setPosition(0, 0);
        m_pickMenu = Menu::create(pick);
        m_pickMenu->setTouchPriority(-1000);
        m_pickMenu->setAnchorPoint(Vec2(0, 0));
        m_pickMenu->setPosition(0, 0);
        m_plate->addChild(m_pickMenu);
    }
    if (view) view->showCountDownWaitBocCai();
}

void ChiaBaiEffect::onBocCaiButtonClick(Ref*) {
    // One pick per deal: further taps are ignored until clear resets the flag.
    if (m_picked) return;
    m_picked = true;
    if (ChanView* view = m_view.get()) view->sendBocCai();
}

// Shows the result for every player, whoever tapped. It needs the gathered piles: if the deal was
// cleared or has gathered nothing yet, the positions are stored and no move starts.
void ChiaBaiEffect::bocCaiSucc(int firstChair, int card) {
    ChanView* view = m_view.get();
    m_firstPosition = view ? view->getLocation(firstChair) : 0;
    m_pickerPosition = view ? view->getLocation(m_pickerChair) : 0;
    ENG_LOGD("================bocLocSucc first: %d - boc: %d", m_firstPosition, m_pickerPosition);
    ENG_LOGD("================bocLocSucc: %d", card);
    if (m_pickMenu) {
        m_pickMenu->removeFromParent();
        m_pickMenu = nullptr;
    }
    if (m_gathered.empty() || !m_plate) return;

    // Which pile goes and which one receives the card is chosen at random on this device and is
    // only for show; the card and the first player come from the caller.
    const size_t taken = static_cast<size_t>(eng::random().next()) % m_gathered.size();
    GroupBaiEffect* away = m_gathered[taken];
    // Taken off the list before its move, because the pile removes itself at the end and must not
    // be chosen for the card. Five piles become four here.
    m_gathered.erase(m_gathered.begin() + static_cast<long>(taken));
    away->runAction(
        Sequence::create(MoveTo::create(kPickMoveTime, m_plate->getPosition()), RemoveSelf::create()));
    if (m_gathered.empty()) return;

    ChanCard* turned = ChanCard::create(card, false);
    turned->setAnchorPoint(Vec2(0.5f, 0.5f));
    turned->setRotation(0);
    turned->setPosition(m_plate->getPosition());
    addChild(turned);
    GroupBaiEffect* onto = m_gathered[static_cast<size_t>(eng::random().next()) % m_gathered.size()];
    WeakRef<GroupBaiEffect> target(onto);
    WeakRef<ChanCard> moving(turned);
    turned->runAction(Sequence::create(
        MoveTo::create(kPickMoveTime, onto->getPosition()),
        later(this, [moving, target](ChiaBaiEffect* e) { e->onCardOnPile(moving.get(), target.get()); })));
}

void ChiaBaiEffect::onCardOnPile(Node* card, GroupBaiEffect* pile) {
    // Without the pile there is nothing to fill the picker's slot with, so the chain stops here.
    if (!pile) return;
    if (card) {
        reparentInPlace(card, pile);
        card->setRotation(0);
    }
    // Empties the slots and the arrival count before they are filled below.
    resetSlots();
    const auto at = std::find(m_gathered.begin(), m_gathered.end(), pile);
    const int index = at == m_gathered.end() ? -1 : static_cast<int>(at - m_gathered.begin());
    ENG_LOGD("==========positionAddCardCaiToGomBai: %d", index);
    if (at != m_gathered.end()) m_gathered.erase(at);
    // A picker without a place at the table leaves the pile in the first slot.
    const int pickerSlot = m_pickerPosition >= 0 && m_pickerPosition < kSlots ? m_pickerPosition : 0;
    // The pile with the card goes to the picker's place and the remaining piles fill the free
    // slots in order. With picker position 2 and three piles left, these go to slots 0, 1 and 3.
    m_slots[static_cast<size_t>(pickerSlot)] = pile;
    size_t next = 0;
    for (GroupBaiEffect*& slot : m_slots)
        if (!slot && next < m_gathered.size()) slot = m_gathered[next++];
    m_gathered.clear();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        GroupBaiEffect* slotted = m_slots[i];
        if (!slotted) continue;
        WeakRef<GroupBaiEffect> moving(slotted);
        slotted->runAction(
            Sequence::create(MoveTo::create(kPickMoveTime, m_slotPlaces[i]),
                             later(this, [moving](ChiaBaiEffect* e) { e->onSlotArrive(moving.get()); })));
    }
}

void ChiaBaiEffect::onSlotArrive(GroupBaiEffect* pile) {
    if (!pile || !m_turning) return;
    // Under m_turning the piles rotate as one group about the plate's centre, keeping the spot
    // where they landed.
    reparentInPlace(pile, m_turning);
    const auto filled =
        std::count_if(m_slots.begin(), m_slots.end(), [](const GroupBaiEffect* p) { return p != nullptr; });
    // Waits for the last of the filled slots, so the turn starts once and with all piles attached.
    // With four piles the first three arrivals end here.
    if (++m_slotArrivals < filled) return;
    const int degrees = turnDegrees(m_firstPosition, m_pickerPosition);
    m_turning->runAction(Sequence::create(RotateTo::create(kTurnTime, static_cast<float>(degrees)),
                                          DelayTime::create(kTurnTime),
                                          later(this, [](ChiaBaiEffect* e) { e->slideOut(); })));
}

// The slides are relative moves in the turned space: after a turn of 90 degrees the pile from slot
// 0, which slides downwards there, leaves the screen centre sideways.
void ChiaBaiEffect::slideOut() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        GroupBaiEffect* pile = m_slots[i];
        if (!pile) continue;
        pile->fadeOut(kFadeTime);
        // The first pile to finish its slide clears the effect. If another callback still comes
        // through, clear finds everything empty and changes nothing more.
        pile->runAction(Sequence::create(MoveBy::create(kSlideTime, m_slotOffsets[i]),
                                         later(this, [](ChiaBaiEffect* e) { e->clear(); })));
    }
}

// Returns the effect to its idle state and can be called at any stage, also before a first deal.
// The view and the window size are kept, since init sets them only once.
void ChiaBaiEffect::clear() {
    m_pickerChair = kNoChair;
    m_picked = false;
    m_firstPosition = m_pickerPosition = 0;
    m_gathered.clear();
    m_left = {};
    m_right = {};
    m_slots = {};
    m_gatherCount = 0;
    m_slotArrivals = 0;
    m_passes[kLeft] = m_passes[kRight] = 0;
    m_pileIndex[kLeft] = m_pileIndex[kRight] = 0;
    m_plate = nullptr;
    m_stacks[kLeft] = m_stacks[kRight] = nullptr;
    m_spare = nullptr;
    m_turning = nullptr;
    m_pickMenu = nullptr;
    // Comes last, when no member points at a child any more.
    removeAllChildren();
}
