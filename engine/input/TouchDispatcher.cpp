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
    std::vector<int> claimed;

    bool claims(int id) const { return std::find(claimed.begin(), claimed.end(), id) != claimed.end(); }
    void unclaim(int id) { claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end()); }
};

namespace {

// Keeps a Ref-based delegate alive for the length of one call into it.
class DelegateGuard {
public:
    explicit DelegateGuard(TouchDelegate* d) : m_ref(dynamic_cast<Ref*>(d)) {}

private:
    RefPtr<Ref> m_ref;
};

bool dispatchesBefore(int pa, uint64_t sa, int pb, uint64_t sb) {
    return pa != pb ? pa < pb : sa > sb;
}

}  // namespace

TouchDelegate::~TouchDelegate() {
    if (m_touchDispatcher) m_touchDispatcher->removeDelegate(this);
}

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    for (auto* list : {&m_handlers, &m_pending})
        for (auto& h : *list)
            if (!h->removed) h->delegate->m_touchDispatcher = nullptr;
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (const auto& h : m_handlers)
        if (!h->removed && h->delegate == delegate) return h.get();
    for (const auto& h : m_pending)
        if (!h->removed && h->delegate == delegate) return h.get();
    return nullptr;
}

void TouchDispatcher::insertSorted(std::unique_ptr<Handler> h) {
    auto pos = std::find_if(m_handlers.begin(), m_handlers.end(), [&h](const std::unique_ptr<Handler>& o) {
        return dispatchesBefore(h->priority, h->seq, o->priority, o->seq);
    });
    m_handlers.insert(pos, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    if (find(delegate)) {
        ENG_LOGW("TouchDispatcher: add ignored: delegate already registered");
        return;
    }
    auto h = std::make_unique<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    h->seq = ++m_seq;
    delegate->m_touchDispatcher = this;
    if (m_depth > 0)
        m_pending.push_back(std::move(h));
    else
        insertSorted(std::move(h));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    Handler* h = find(delegate);
    if (!h) return;
    h->removed = true;
    delegate->m_touchDispatcher = nullptr;
    m_dirty = true;
    if (m_depth == 0) endDispatch();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : m_handlers) {
        if (!h->removed) h->delegate->m_touchDispatcher = nullptr;
        h->removed = true;
    }
    for (auto& h : m_pending) {
        if (!h->removed) h->delegate->m_touchDispatcher = nullptr;
        h->removed = true;
    }
    m_dirty = true;
    if (m_depth == 0) endDispatch();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    Handler* h = find(delegate);
    if (!h) return;
    // Counts as newly registered at this priority.
    h->seq = ++m_seq;
    h->reprioritised = true;
    h->newPriority = priority;
    m_dirty = true;
    if (m_depth == 0) endDispatch();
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
    size_t n = 0;
    for (const auto& h : m_handlers) n += h->removed ? 0 : 1;
    for (const auto& h : m_pending) n += h->removed ? 0 : 1;
    return n;
}

void TouchDispatcher::endDispatch() {
    if (!m_dirty && m_pending.empty()) return;
    m_dirty = false;
    std::vector<std::unique_ptr<Handler>> all;
    all.reserve(m_handlers.size() + m_pending.size());
    for (auto& h : m_handlers)
        if (!h->removed) all.push_back(std::move(h));
    for (auto& h : m_pending)
        if (!h->removed) all.push_back(std::move(h));
    m_handlers.clear();
    m_pending.clear();
    for (auto& h : all) {
        if (h->reprioritised) {
            h->priority = h->newPriority;
            h->reprioritised = false;
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const std::unique_ptr<Handler>& a, const std::unique_ptr<Handler>& b) {
                         return dispatchesBefore(a->priority, a->seq, b->priority, b->seq);
                     });
    m_handlers = std::move(all);
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!touch || !m_dispatchEvents) return;
    RefPtr<Touch> keep(touch);
    ++m_depth;
    // The list does not change shape while m_depth > 0: additions wait, removals are marked.
    for (size_t i = 0; i < m_handlers.size(); ++i) {
        Handler* h = m_handlers[i].get();
        if (h->removed) continue;
        bool claimed;
        {
            DelegateGuard guard(h->delegate);
            claimed = h->delegate->onTouchBegan(touch);
        }
        if (!claimed) continue;
        if (!h->removed) h->claimed.push_back(touch->getId());
        if (h->swallows) break;
    }
    if (--m_depth == 0) endDispatch();
}

void TouchDispatcher::dispatchFollowUp(Touch* touch, Phase phase) {
    if (!touch) return;
    RefPtr<Touch> keep(touch);
    const int id = touch->getId();
    ++m_depth;
    for (size_t i = 0; i < m_handlers.size(); ++i) {
        Handler* h = m_handlers[i].get();
        if (h->removed || !h->claims(id)) continue;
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
