/*
 * Checks that a slider keeps its value, thumb, progress display and change handler in step,
 * whether the value is set by code or by touch. A recording handler stores the value at each call,
 * so the tests can compare the whole sequence, including repeats. Touch tests send world
 * coordinates through the director and run a frame before checking; a layer beneath the slider
 * logs the touches that the slider lets through. The order of setup matters, because changing the
 * range can itself call the handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Slider.h"

namespace eng {
namespace widgets_test {
namespace {

// Counts value-changed calls and keeps the values seen.
class ValueHandler : public Ref {
public:
    // Reads the value from the sender during the call, so the list shows what the slider held at
    // that moment. The cast requires that this handler is attached to sliders and nothing else.
    void onChanged(Ref* sender) { values.push_back(static_cast<Slider*>(sender)->getValue()); }
    std::vector<double> values;
};

// The track is 200 long in either direction, so with a range of 0 to 100 one unit of value moves
// the thumb by 2. The 30 x 30 thumb is wider than the 20 thick track and sticks out on both sides.
Slider* makeSlider(Slider::Direction direction) {
    const bool horizontal = direction == Slider::Direction::HORIZONTAL;
    const int w = horizontal ? 200 : 20, h = horizontal ? 20 : 200;
    return Slider::create(solidSprite(w, h), solidSprite(w, h), solidSprite(30, 30), direction);
}

TEST_F(WidgetTest, SliderValueStaysInsideTheAllowedRange) {
    struct Case {
        const char* name;
        double minimum, maximum;
        double allowedMin, allowedMax;  // NaN: left as the range sets them
        double set, expected;
    };
    // NaN can't clash with a real bound, but it also compares unequal to itself, hence the isnan
    // checks below.
    const double keep = std::nan("");
    const std::vector<Case> cases = {
        {"inside", 0, 10, keep, keep, 5, 5},
        {"above the maximum", 0, 10, keep, keep, 12, 10},
        {"below the minimum", 0, 10, keep, keep, -1, 0},
        {"below the allowed minimum (ruler 0..n+3, allowed 2..n+1)", 0, 7, 2, 5, 0, 2},
        {"above the allowed maximum", 0, 7, 2, 5, 7, 5},
        {"inside the allowed range", 0, 7, 2, 5, 3, 3},
        {"allowed bounds outside the range do not widen it", 0, 7, -5, 50, 9, 7},
        {"maximum below minimum stays at the minimum", 1000, 0, keep, keep, 500, 1000},
        {"maximum below minimum, asked higher", 1000, 0, keep, keep, 5000, 1000},
        {"gold above 32 bits keeps every digit", 0, 5e9, keep, keep, 4294967297.0, 4294967297.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slider* slider = makeSlider(Slider::Direction::HORIZONTAL);
        slider->setMinimumValue(c.minimum);
        slider->setMaximumValue(c.maximum);
        // The narrower bounds go in after the range, because the range sets its own allowed
        // bounds. The value comes last, so that it is clamped against the final limits.
        if (!std::isnan(c.allowedMin)) slider->setMinimumAllowedValue(c.allowedMin);
        if (!std::isnan(c.allowedMax)) slider->setMaximumAllowedValue(c.allowedMax);
        slider->setValue(c.set);
        // The comparison is exact on purpose. 4294967297 is 2^32 + 1, which neither a 32-bit
        // integer nor a float can hold, so a narrower type anywhere on the way would show here.
        EXPECT_EQ(slider->getValue(), c.expected);
    }
}

TEST_F(WidgetTest, SettingTheValueMovesTheThumbAndCallsTheHandlerEveryTime) {
    RefPtr<ValueHandler> handler(new ValueHandler());
    // Gives up the reference that came with new, leaving the RefPtr's own to keep the handler
    // alive until the test ends.
    handler->release();
    for (Slider::Direction dir : {Slider::Direction::HORIZONTAL, Slider::Direction::VERTICAL}) {
        const bool horizontal = dir == Slider::Direction::HORIZONTAL;
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        handler->values.clear();
        Slider* slider = makeSlider(dir);
        slider->setValueChangedHandler(handler.get(), menu_selector(ValueHandler::onChanged));
        // The handler is already attached, so this call produces the leading 0 in the expected
        // list: setting the range applies the current value again. The repeated 25 shows that an
        // unchanged value is reported too, and 400 arrives clamped to 100.
        slider->setMaximumValue(100);
        slider->setValue(25);
        slider->setValue(25);
        slider->setValue(400);
        EXPECT_EQ(handler->values, (std::vector<double>{0, 25, 25, 100}));
        slider->setValue(25);
        // A quarter of the 200 long track is 50; the other coordinate stays at 10, the middle of
        // its thickness.
        EXPECT_EQ(slider->getThumbSprite()->getPosition(), horizontal ? Vec2(50, 10) : Vec2(10, 50));
        EXPECT_FLOAT_EQ(slider->getProgressTimer()->getPercentage(), 25);
        // The thumb carries a value frame along.
        Node* frameOnThumb = Node::create();
        slider->getThumbSprite()->addChild(frameOnThumb);
        slider->setValue(75);
        // The child sits at the thumb's bottom-left corner, half of 30 away from its centre on
        // both axes, which gives the offset of 15.
        EXPECT_EQ(frameOnThumb->convertToWorldSpace(Vec2()),
                  slider->convertToWorldSpace(slider->getThumbSprite()->getPosition()) - Vec2(15, 15));
    }
}

TEST_F(WidgetTest, TouchOnTrackOrThumbSetsTheValue) {
    Log log;
    scene->addChild(ClaimAllLayer::create(&log, "under", 0));
    RefPtr<ValueHandler> handler(new ValueHandler());
    handler->release();
    Slider* slider = makeSlider(Slider::Direction::HORIZONTAL);
    slider->setMaximumValue(100);
    // Puts the slider ahead of the layer at priority 0, which would otherwise claim the touches
    // first.
    slider->setTouchPriority(-10);
    slider->setPosition(Vec2(300, 200));  // centred: the track spans 200..400 x 190..210
    // A colour other than the default shows that release restores what was there before the press,
    // not plain white.
    slider->getThumbSprite()->setColor(Color3B(255, 200, 0));
    slider->setValueChangedHandler(handler.get(), menu_selector(ValueHandler::onChanged));
    scene->addChild(slider);
    frame();

    // The track starts at x = 200, so the touch is (350 - 200) / 200 = 0.75 of the way along. The
    // maximum was set before the handler was attached, so the recorded list starts with this 75.
    director()->touchBegan(1, Vec2(350, 200));
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 75);
    EXPECT_EQ(slider->getThumbSprite()->getColor(), Color3B(166, 166, 166));
    director()->touchMoved(1, Vec2(250, 260));  // off the track: still follows along x
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 25);
    // This x lies left of the track's start at 200, so the value is held at the minimum instead of
    // going negative.
    director()->touchEnded(1, Vec2(100, 260));
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 0);
    EXPECT_EQ(handler->values, (std::vector<double>{75, 25, 0}));
    EXPECT_EQ(slider->getThumbSprite()->getColor(), Color3B(255, 200, 0));

    // The thumb sits at the track's left end and sticks out 15 past it.
    director()->tap(Vec2(190, 212));
    frame();
    EXPECT_EQ(handler->values.size(), 5u);  // began and ended
    EXPECT_TRUE(log.empty());

    director()->tap(Vec2(300, 300));  // off the slider
    frame();
    // A hidden slider must let touches through even on its track, so this tap adds the second pair
    // of entries to the layer's log.
    slider->setVisible(false);
    director()->tap(Vec2(300, 200));
    frame();
    EXPECT_EQ(handler->values.size(), 5u);
    EXPECT_EQ(log, (Log{"under:began", "under:ended", "under:began", "under:ended"}));
}

TEST_F(WidgetTest, SliderTouchRespectsTheAllowedRangeAndAnEmptyRange) {
    Slider* slider = makeSlider(Slider::Direction::VERTICAL);
    slider->setMaximumValue(7);
    slider->setMinimumAllowedValue(2);
    slider->setMaximumAllowedValue(5);
    // With the bottom-left corner at the origin, a touch's y is directly the distance along the
    // track. A tap at 1 asks for 7 * 1 / 200 = 0.035 and is raised to 2; one at 199 asks for 6.965
    // and is lowered to 5.
    slider->setAnchorPoint(Vec2(0, 0));
    scene->addChild(slider);
    frame();
    director()->tap(Vec2(10, 1));
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 2);
    director()->tap(Vec2(10, 199));
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 5);

    // The maximum ends up below the minimum, leaving no span to divide by or move along. The
    // slider is expected to settle on the minimum with its thumb at the start, wherever the track
    // is tapped, and the earlier limits of 2 and 5 no longer hold the value.
    slider->setMinimumValue(1000);
    slider->setMaximumValue(0);
    director()->tap(Vec2(10, 150));
    frame();
    EXPECT_DOUBLE_EQ(slider->getValue(), 1000);
    EXPECT_EQ(slider->getThumbSprite()->getPosition(), Vec2(10, 0));
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
