#pragma once

#include <cstdint>

#include "engine/widgets/Slider.h"

namespace eng {
class Label;
}

// The vertical slider of the raise popup: four stops (1x, 2x, 5x and 10x the table bet) with
// their dots and labels, and a value frame on the thumb. Released, it snaps to the nearest stop.
class MakeToSlider : public eng::Slider {
public:
    static constexpr int kStops = 4;
    static const int kMultipliers[kStops];

    static MakeToSlider* create();
    bool init() override;
    const char* typeName() const override { return "MakeToSlider"; }

    // The stop a value rounds to: a fraction above one half rounds up.
    static int stopFor(double value);
    // The amount at a stop for a table bet; 0 outside the stops.
    static int64_t amountAt(int stop, int64_t bet);

    eng::Label* getValueLabel() const { return m_valueLabel; }
    void onTouchEnded(eng::Touch* touch) override;

private:
    eng::Label* m_valueLabel = nullptr;
};
