#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace eng {

// Runs actions one after the other. When one tick spans several of them, each one in between
// is finished (update(1), stop) in order, so an instant action inside fires exactly once.
class Sequence : public ActionInterval {
public:
    // create(a, b, c, nullptr); the list ends at the first null.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<double> m_ends;                // end time of each, from the sequence start
    size_t m_current = 0;                      // first action not finished yet
    bool m_currentStarted = false;
};

// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // create(a, b, c, nullptr); the list ends at the first null.
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<bool> m_finished;
};

// Runs an action `times` times (at most kMaxTimes).
class Repeat : public ActionInterval {
public:
    static constexpr unsigned kMaxTimes = 99999;

    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    FiniteTimeAction* m_inner = nullptr;  // retained
    unsigned m_times = 1;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

// Runs an action again and again until removed. Time left over when a run ends carries into
// the next run.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;  // retained
};

}  // namespace eng
