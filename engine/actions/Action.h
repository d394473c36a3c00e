#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Node;
class ActionManager;

// Something that changes a node over time. The action manager starts it on its target, steps
// it every tick while the target is unpaused, stops it when done or removed, then drops it.
// A finished action that someone else retains can be run again.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ~Action() override;

    // A fresh copy that has not been started; null for actions that cannot be copied.
    virtual Action* clone() const { return nullptr; }

    virtual bool isDone() const { return true; }
    // Called before the first step; resets the action's progress.
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is removed; detaches it from its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies progress t (0 = start, 1 = end; easings may go beyond).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    // Composites call sub-actions that may stop or restart this action from a callback; they
    // keep going only while this is still the run they started in.
    unsigned runId() const { return m_runId; }
    bool stillRunning(unsigned runId) const { return m_target && m_runId == runId; }

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;

private:
    friend class ActionManager;
    // The target whose list holds this action in the manager, null when not managed.
    Node* m_managedBy = nullptr;
    size_t m_managedSlot = 0;  // index in its target's action list
    unsigned m_runId = 0;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0;
};

// An action that runs over a duration. Elapsed time is kept in double so that frames of
// 1/60 s add up to whole seconds without drift.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    double getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float duration);

    double m_elapsed = 0;
};

// An action that happens at once: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
};

}  // namespace eng
