#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The bowl: a plate with the dice under a cover, and the shaking bowl shown while it shakes.
// Between animations it rests at its home point on the board.
class BC_BatDia : public eng::Node {
public:
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kShakeTime = 1.0f;
    static constexpr float kBackHomeTime = 0.4f;
    static constexpr float kShakeTotal = 2.0f;  // from the start call until the bowl is home
    static constexpr float kLiftDelay = 0.5f;
    static constexpr float kLiftTime = 0.7f;
    static constexpr float kHideAfter = 4.5f;

    static BC_BatDia* create();
    bool init() override;
    const char* typeName() const override { return "BC_BatDia"; }

    void setHomePoint(const eng::Vec2& home) { m_home = home; }
    const eng::Vec2& getHomePoint() const { return m_home; }
    // Every action stopped, home, the cover back on the plate, no dice.
    void reset();
    // To the centre of the visible area, full size, in 0.5 s; returns 0.5.
    float animScaleBat();
    // Centre, shake, home again; returns the time until it is home (2.0 s).
    float animXocXocStart();
    void animXocXoc();
    // To the centre, the cover lifted off; the pictures of the result are on the plate at once
    // and the bowl hides 4.5 s later.
    void animShowResult(const std::vector<int>& values);

    // The pictures of the last reveal, in place order.
    const std::vector<eng::Sprite*>& getShown() const { return m_shown; }
    eng::Sprite* getPlate() const { return m_plate; }
    eng::Sprite* getCover() const { return m_cover; }
    eng::Sprite* getShaker() const { return m_shaker; }

protected:
    struct Look {
        std::string plate = "game/baucua/icon_dia.png";
        std::string cover = "game/baucua/icon_bat.png";
        std::string shaker = "game/baucua/icon_batxoc.png";
        int coverZ = 0;
        float centreScale = 1;
    };
    bool initWithLook(const Look& look);
    // Puts the pictures of a result in the holder (plate coordinates); Bau Cua: one face each
    // in the three places, no fourth.
    virtual void placeResult(const std::vector<int>& values);
    void addShown(eng::Sprite* sprite, const eng::Vec2& at);
    eng::Node* getHolder() const { return m_holder; }

private:
    eng::Vec2 visibleCentreIn(const eng::Node* node) const;

    eng::Sprite* m_plate = nullptr;
    eng::Node* m_holder = nullptr;
    eng::Sprite* m_cover = nullptr;
    eng::Sprite* m_shaker = nullptr;
    eng::Vec2 m_home;
    float m_centreScale = 1;
    std::vector<eng::Sprite*> m_shown;
};
