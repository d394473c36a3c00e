#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Moves by an offset from where the target is at the start.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

// Moves to an absolute position: the offset is taken when it starts, and the last step lands
// on the position exactly.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_end;
};

// Scales to absolute factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_endX = 1, m_endY = 1;
    float m_startX = 1, m_startY = 1;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float m_byX = 1, m_byY = 1;
};

// Rotates by an angle (degrees clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_delta = 0;
    float m_start = 0;
};

// Rotates to an absolute angle (degrees clockwise) the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    float m_end = 0;
};

// Opacity from 0 to 255.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
};

// Opacity from 255 to 0.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
};

// Opacity from the current value to `opacity`; a duration of 0 sets it at the first step.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

// Moves by delta in `jumps` parabolic hops of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned jumps);
    bool init(float duration, const Vec2& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    Vec2 m_delta;
    float m_height = 0;
    unsigned m_jumps = 1;
};

// Jumps to an absolute position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

// Toggles visibility `times` times over the duration; the visibility the target had at the
// start comes back when the blink ends or is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    unsigned m_times = 1;
    bool m_originalVisible = true;
};

// Does nothing for a while (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

}  // namespace eng
