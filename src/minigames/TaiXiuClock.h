#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Label;
}  // namespace eng

// The Tai Xiu round as the entry buttons show it: the betting count-down from the server's
// overview, the result shown a few seconds after it comes, then the next betting phase, which
// the button times itself.
class TaiXiuClock : public eng::Node {
public:
    // Seconds between the server's result and the button showing it.
    static constexpr float kResultDelay = 4;

    // The server's overview: followed only where Tai Xiu is open.
    void updateOverView(int turnType, int seconds, signed char result);
    // (Re)starts the one-second count-down tick.
    void activeTick();
    virtual void tick(float dt) = 0;
    void setTime(int seconds, int phase);
    // The result shows kResultDelay s later.
    void showResult(bool isTai);
    virtual void onShowResult() = 0;
    // The next betting phase: the clock restarts at the betting time.
    virtual void callShowTime();

    float getSeconds() const { return m_seconds; }
    int getPhase() const { return m_phase; }
    eng::Label* getTimeLabel() const { return m_time; }

protected:
    TaiXiuClock(float seconds, int resultTag) : m_seconds(seconds), m_resultTag(resultTag) {}

    // One second off the clock unless an open window shows the game's own; false when paused.
    bool countDown(float dt);
    // The clock's text, shown while betting with time left.
    void showClock();
    // The result phase: the clock hidden and the next betting phase timed on `runner` (under
    // `tag`) once the result has had its time.
    void beginResult(eng::Node* runner, int tag);

    float m_seconds;
    int m_phase = -1;
    bool m_isTai = false;
    eng::Label* m_time = nullptr;

private:
    int m_resultTag;
};
