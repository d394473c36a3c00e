#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;

private:
    Vec2 m_position;
};

// Removes the target from its parent, with cleanup by default.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;

private:
    bool m_cleanup = true;
};

// Mirrors a FlipTarget horizontally; other nodes are left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool init(bool flip);
    void update(float t) override;

private:
    bool m_flip = false;
};

// Mirrors a FlipTarget vertically; other nodes are left alone.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool init(bool flip);
    void update(float t) override;

private:
    bool m_flip = false;
};

// Calls a member function of a target, or a closure. The target is retained for as long as
// the action lives, so the call never reaches a freed object.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, SEL_CallFunc selector);
    bool init(std::function<void()> function);

    void update(float t) override;
    // Makes the call.
    virtual void execute();

protected:
    RefPtr<Ref> m_callTarget;

private:
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

// Calls target->selector(node running the action).
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    bool init(Ref* target, SEL_CallFuncN selector);
    void execute() override;

private:
    SEL_CallFuncN m_selectorN = nullptr;
};

// Calls target->selector(node running the action, data); data is not owned.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    void execute() override;

private:
    SEL_CallFuncND m_selectorND = nullptr;
    void* m_data = nullptr;
};

}  // namespace eng
