#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Touch;
class TouchDispatcher;

// Receives touches one by one. Claim a touch by returning true from onTouchBegan; only
// claimants see its moved/ended/cancelled. Unregisters itself when destroyed.
class TouchDelegate {
public:
    TouchDelegate() = default;
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/) {}
    virtual void onTouchEnded(Touch* /*touch*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/) {}

private:
    friend class TouchDispatcher;
    TouchDispatcher* m_touchDispatcher = nullptr;
};

// Targeted dispatch. Began goes by ascending priority number, ties to the most recently
// registered; a handler may decline and dispatch goes on; a swallowing claimant ends it.
// Moved/ended/cancelled go only to claimants in that order, stopping after a swallowing one.
// Changes made during a dispatch: an added handler first sees the next event; a removed one gets
// nothing more (no cancel either); a new priority re-sorts it as newly registered from the next event.
class TouchDispatcher {
public:
    TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    // Ignored (one log line) for null or an already registered delegate.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);

    bool isRegistered(const TouchDelegate* delegate) const;
    // Priority of a registered delegate, INT_MAX when not registered.
    int getPriority(const TouchDelegate* delegate) const;
    size_t delegateCount() const;

    // Off: new touches are not dispatched (touches already claimed still finish).
    void setDispatchEvents(bool on) { m_dispatchEvents = on; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

private:
    struct Handler;
    enum class Phase { Moved, Ended, Cancelled };
    // Dispatch order: ascending priority, then the most recently registered first.
    struct OrderKey {
        int priority;
        uint64_t seq;
        bool operator<(const OrderKey& o) const {
            return priority != o.priority ? priority < o.priority : seq > o.seq;
        }
    };
    using Order = std::map<OrderKey, Handler*>;

    Handler* find(const TouchDelegate* delegate) const;
    void place(Handler* h);
    void dispatchFollowUp(Touch* touch, Phase phase);
    void endDispatch();

    // The list does not change shape during a dispatch: additions and new priorities wait in
    // m_changed, removed handlers in m_removed, until the outermost dispatch ends.
    Order m_order;
    std::unordered_map<const TouchDelegate*, std::unique_ptr<Handler>> m_byDelegate;  // registered
    std::vector<std::unique_ptr<Handler>> m_removed;
    std::vector<Handler*> m_changed;
    uint64_t m_seq = 0;
    int m_depth = 0;
    bool m_dispatchEvents = true;
};

}  // namespace eng
