/*
 * Offers each new touch to the registered delegates in order and records per delegate which touch
 * ids it claimed, so that later phases can be routed by id alone. m_byDelegate owns the handler
 * records, while m_order holds plain pointers to them in calling order. Callbacks may register,
 * unregister or dispatch again, so m_depth counts the dispatches in progress. While it is above
 * zero, edits are only noted on the handler and queued, and endDispatch applies them when the
 * count returns to zero.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    bool reprioritised = false;  // re-sort after the current dispatch
    int newPriority = 0;
    uint64_t seq = 0;  // registration order; a newer one wins a priority tie
    bool placed = false;
    // Map iterators survive other insertions and erasures, so erasing through pos works even after
    // priority or seq has moved away from the stored key.
    Order::iterator pos;  // in m_order when placed
    std::vector<int> claimed;

    bool claims(int id) const { return std::find(claimed.begin(), claimed.end(), id) != claimed.end(); }
    // Drops every copy of the id, so a began repeated with the same id leaves no claim behind.
    void unclaim(int id) { claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end()); }
};

namespace {

// Keeps a Ref-based delegate alive for the length of one call into it.
class DelegateGuard {
public:
    // The cast gives null for a delegate that is not a Ref; the guard then holds nothing, and such
    // a delegate must outlive the call by other means.
    explicit DelegateGuard(TouchDelegate* d) : m_ref(dynamic_cast<Ref*>(d)) {}

private:
    RefPtr<Ref> m_ref;
};

}  // namespace

TouchDelegate::~TouchDelegate() {
    if (m_touchDispatcher) m_touchDispatcher->removeDelegate(this);
}

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    // Delegates may outlive the dispatcher; clearing their back pointer stops their destructor
    // from calling into it.
    for (auto& entry : m_byDelegate) entry.second->delegate->m_touchDispatcher = nullptr;
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    auto it = m_byDelegate.find(delegate);
    return it == m_byDelegate.end() ? nullptr : it->second.get();
}

void TouchDispatcher::place(Handler* h) {
    // seq is unique, so the key cannot collide and emplace inserts a new entry. With (priority 0,
    // seq 1), (0, 3) and (-5, 2) the order is -5, then seq 3, then seq 1.
    h->pos = m_order.emplace(OrderKey{h->priority, h->seq}, h).first;
    h->placed = true;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    if (find(delegate)) {
        ENG_LOGW("TouchDispatcher: add ignored: delegate already registered");
        return;
    }
    auto owned = std::make_unique<Handler>();
    Handler* h = owned.get();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    h->seq = ++m_seq;
    delegate->m_touchDispatcher = this;
    m_byDelegate.emplace(delegate, std::move(owned));
    if (m_depth > 0)
        m_changed.push_back(h);
    else
        place(h);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = m_byDelegate.find(delegate);
    if (it == m_byDelegate.end()) return;
    std::unique_ptr<Handler> h = std::move(it->second);
    m_byDelegate.erase(it);
    h->removed = true;
    delegate->m_touchDispatcher = nullptr;
    if (m_depth > 0) {
        // The running loop and m_changed may still point at this handler, so it is parked rather
        // than freed. Its delegate can even register again meanwhile, under a new Handler.
        m_removed.push_back(std::move(h));
        return;
    }
    if (h->placed) m_order.erase(h->pos);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& entry : m_byDelegate) {
        Handler* h = entry.second.get();
        h->delegate->m_touchDispatcher = nullptr;
        h->removed = true;
        // Ownership moves out before the map is cleared, which would otherwise free handlers that
        // the running loop still reads.
        if (m_depth > 0) m_removed.push_back(std::move(entry.second));
    }
    m_byDelegate.clear();
    if (m_depth == 0) {
        m_order.clear();
        m_changed.clear();
    }
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    Handler* h = find(delegate);
    if (!h) return;
    // Counts as newly registered at this priority.
    h->seq = ++m_seq;
    // The old priority stays in use until the entry is re-sorted; getPriority already reports the
    // new one.
    h->reprioritised = true;
    h->newPriority = priority;
    if (m_depth > 0) {
        m_changed.push_back(h);
        return;
    }
    if (h->placed) m_order.erase(h->pos);
    h->priority = priority;
    h->reprioritised = false;
    place(h);
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    const Handler* h = find(delegate);
    if (!h) return INT_MAX;
    return h->reprioritised ? h->newPriority : h->priority;
}

size_t TouchDispatcher::delegateCount() const {
    return m_byDelegate.size();
}

void TouchDispatcher::endDispatch() {
    // Additions and new priorities first: a removed handler's entry here must still be valid.
    for (Handler* h : m_changed) {
        // A handler may be queued twice, for instance when its priority is set to 5 and then to 3
        // in one dispatch. The first pass places it at 3 and clears the flag, and the second finds
        // nothing to do.
        if (h->removed) continue;
        if (h->reprioritised) {
            if (h->placed) m_order.erase(h->pos);
            h->placed = false;
            h->priority = h->newPriority;
            h->reprioritised = false;
        }
        if (!h->placed) place(h);
    }
    m_changed.clear();
    // A handler added and removed within the same dispatch was never placed, so it has no entry to
    // erase.
    for (const auto& h : m_removed)
        if (h->placed) m_order.erase(h->pos);
    m_removed.clear();
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!touch || !m_dispatchEvents) return;
    RefPtr<Touch> keep(touch);
    ++m_depth;
    for (const auto& entry : m_order) {
        Handler* h = entry.second;
        if (h->removed) continue;
        bool claimed;
        {
            DelegateGuard guard(h->delegate);
            claimed = h->delegate->onTouchBegan(touch);
        }
        if (!claimed) continue;
        // The callback may have unregistered its own delegate. No claim is stored then, but a true
        // result from a swallowing handler still ends the dispatch.
        if (!h->removed) h->claimed.push_back(touch->getId());
        if (h->swallows) break;
    }
    // A nested dispatch must leave m_order alone, because the outer loop still holds an iterator
    // into it.
    if (--m_depth == 0) endDispatch();
}

void TouchDispatcher::dispatchFollowUp(Touch* touch, Phase phase) {
    if (!touch) return;
    RefPtr<Touch> keep(touch);
    const int id = touch->getId();
    ++m_depth;
    for (const auto& entry : m_order) {
        Handler* h = entry.second;
        if (h->removed || !h->claims(id)) continue;
        // The claim goes before the callback, so a nested dispatch of the same id from inside it
        // does not reach this handler again.
        if (phase != Phase::Moved) h->unclaim(id);
        {
            DelegateGuard guard(h->delegate);
            switch (phase) {
                case Phase::Moved:
                    h->delegate->onTouchMoved(touch);
                    break;
                case Phase::Ended:
                    h->delegate->onTouchEnded(touch);
                    break;
                case Phase::Cancelled:
                    h->delegate->onTouchCancelled(touch);
                    break;
            }
        }
        if (h->swallows) break;
    }
    if (--m_depth == 0) endDispatch();
}

void TouchDispatcher::touchMoved(Touch* touch) {
    dispatchFollowUp(touch, Phase::Moved);
}
void TouchDispatcher::touchEnded(Touch* touch) {
    dispatchFollowUp(touch, Phase::Ended);
}
void TouchDispatcher::touchCancelled(Touch* touch) {
    dispatchFollowUp(touch, Phase::Cancelled);
}

}  // namespace eng
