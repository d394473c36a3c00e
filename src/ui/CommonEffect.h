#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

// Chip animations run through EffectUtil overlays: a staggered stream of chips flying from
// one point to another, and a firework of chips that bursts out and homes in on a target.
class CommonEffect : public eng::Node {
public:
    static CommonEffect* create();
    bool init() override;
    const char* typeName() const override { return "CommonEffect"; }

    // `count` chips stacked upward at `from`; the top one leaves first, each moving to `to`
    // over moveTime with an ease-in-out of easeRate, `stagger` seconds apart.
    static void createFlyCoinEffect(int count, const eng::Vec2& from, const eng::Vec2& to, float moveTime,
                                    float easeRate, float stagger);
    // After `delay`, `count` chips burst out of `from` and are steered into `to`.
    static void createFireWorkCoinEffect(int count, const eng::Vec2& from, const eng::Vec2& to, float delay,
                                         float factor);
    static void createRainCoinEffect(int count, const eng::Vec2& from, const eng::Vec2& to);
    // Flower particles are not drawn: these do nothing.
    static void createParticleFlowerEffect(int count, const eng::Vec2& position);
    static void createParticleFlower(int count, const eng::Vec2& position);
    void onParticalFlowerEnd();

    // Cancels every scheduled callback of the node.
    void unscheduleAction();

    // One firework frame (scheduled every frame after the start delay).
    void fireWorkStep(float dt);

    const std::vector<eng::Vec2>& getVelocities() const { return m_velocities; }

private:
    static void flyChips(int count, const eng::Vec2& from, const eng::Vec2& to, float moveTime,
                         float easeRate, float stagger, float overlayTime);

    eng::Vec2 m_origin;
    eng::Vec2 m_target;
    // Firework state: one velocity per remaining chip, in child order.
    std::vector<eng::Vec2> m_velocities;
    float m_factor = 1;
    float m_delay = 0;
    bool m_firstStep = true;
};
