#pragma once

#include "engine/scene/Node.h"

class MP_CardList;
class TLMNCard;

// One column of the Mini Poker reel. A waiting spin shows random cards one after another until
// the dealt card is known; the final spin then runs a number of steps, each a little slower,
// and settles on the dealt card.
class CardCol : public eng::Node {
public:
    static constexpr int kFaceDownId = 255;
    static constexpr float kStepDistance = 300;
    static constexpr float kCardScale = 0.65f;

    static CardCol* create();
    const char* typeName() const override { return "CardCol"; }

    void setReel(MP_CardList* reel) { m_reel = reel; }
    // The endless waiting spin; `steps` is kept for the final spin's count.
    void setCardWait(int steps);
    // Stops the waiting spin and runs the final spin onto `id`.
    void setCard(int id);
    // Shows `id` at once (255: face down) and stops any spin.
    void updateCard(int id);
    void setRollTime(float seconds) { m_stepTime = seconds; }

    bool isRolling() const { return m_rolling; }
    int getTargetId() const { return m_targetId; }
    TLMNCard* getShownCard() const { return m_shown; }
    int getShownId() const;

private:
    // A card face up (or face down for 255) with two neighbours drawn at random, or from the
    // reel's pool when `fromPool`.
    TLMNCard* makeCard(int id, bool fromPool);
    void stopMoving();
    void step();
    void settled();

    MP_CardList* m_reel = nullptr;
    TLMNCard* m_shown = nullptr;
    TLMNCard* m_previous = nullptr;
    int m_steps = 0;
    int m_targetId = kFaceDownId;
    float m_stepTime = 0.1f;
    bool m_rolling = false;
    bool m_final = false;
};
