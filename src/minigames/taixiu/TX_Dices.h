#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// Where a die rests in the bowl for one face value.
struct str_Dices {
    eng::Vec2 pos;
    float rotation = 0;
};

// The bowl with the three dice and their sum; the roll animation plays before the faces show.
class TX_Dices : public eng::Node {
public:
    static constexpr int kFrames = 31;
    static constexpr float kFrameTime = 0.04f;

    // Per die, the rest place of faces 1 to 6 (index face - 1); built by the first dice made.
    static std::vector<std::vector<str_Dices>> dicePos;

    static TX_Dices* create();
    bool init() override;
    const char* typeName() const override { return "TX_Dices"; }

    void showResult(std::vector<int8_t> dice, bool animate);
    void hide();
    void setCallBack(eng::Ref* target, eng::SEL_CallFunc selector);

    // The faces on the bowl, in dice order (values outside 1 to 6 draw none).
    const std::vector<eng::Sprite*>& getFaces() const { return m_faces; }
    eng::Label* getSumLabel() const { return m_sum; }
    eng::Sprite* getSumPlate() const { return m_plate; }

private:
    void showResult1();

    eng::Sprite* m_bowl = nullptr;
    eng::Sprite* m_plate = nullptr;
    eng::Label* m_sum = nullptr;
    std::vector<int8_t> m_dice;
    std::vector<eng::Sprite*> m_faces;
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFunc m_selector = nullptr;
};
