/*
 * Checks how a number label counts from the shown value to a new target and how it formats the
 * digits. Texts change in ticks of 0.1 s, which is 6 frames at the fixture's rate, so the tests
 * step single frames and compare the exact frame of a change. The label must be in the scene to be
 * ticked, and format and animation time are set before setNumber, which starts the count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ToolkitFixture.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;
using toolkit_test::kFrame;

namespace {

class NumberLabelTest : public toolkit_test::ToolkitTest {
protected:
    // Returns a raw pointer that stays usable while the label is in the scene.
    NumberLabelUtil* makeLabel(int64_t value) {
        NumberLabelUtil* label = NumberLabelUtil::create(value, 30);
        scene->addChild(label);
        return label;
    }
    // Each text the label takes over `frames` frames, with the frame it first showed in.
    static std::vector<std::pair<int, std::string>> record(NumberLabelUtil* label, int frames) {
        std::vector<std::pair<int, std::string>> seen;
        std::string last = label->getString();
        for (int f = 1; f <= frames; ++f) {
            frame();
            if (label->getString() != last) {
                last = label->getString();
                seen.emplace_back(f, last);
            }
        }
        return seen;
    }
};

TEST_F(NumberLabelTest, CountsInTenthsAndSettlesOnTheTarget) {
    struct Row {
        int64_t from, to;
        float seconds;
        bool money;
        std::vector<std::pair<int, std::string>> texts;  // (frame, text) at 60 frames a second
    };
    // A tick is computed from the full fraction, not by adding a truncated step: 2 * 1000 / 7
    // gives 285, where adding 142 twice would give 284. Counting down truncates the same way, 666
    // and then 333.
    const Row rows[] = {
        // 7 ticks of 1000/7, truncated, then the exact target at 0.75 s.
        {0, 1000, 0.75f, true, {{6, "142"}, {12, "285"}, {18, "428"}, {24, "571"}, {30, "714"}, {36, "857"}}},
        {0,
         700,
         0.75f,
         false,
         {{6, "100"}, {12, "200"}, {18, "300"}, {24, "400"}, {30, "500"}, {36, "600"}, {42, "700"}}},
        {1000, 0, 0.3f, false, {{6, "666"}, {12, "333"}}},
        // Beyond 32 bits and float precision: every digit stays exact.
        {9000000000000,
         9000000000300,
         0.3f,
         false,
         {{6, "9.000.000.000.100"}, {12, "9.000.000.000.200"}, {18, "9.000.000.000.300"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.to));
        NumberLabelUtil* label = makeLabel(r.from);
        label->setMoneyFormat(r.money);
        label->setAnimationTime(r.seconds);
        label->setNumber(r.to);
        EXPECT_EQ(label->getNumber(), r.to);
        // 90 frames are 1.5 s, enough for the longest count of 0.75 s and the 0.4 s in which the
        // scale returns to 1.
        auto seen = record(label, 90);
        // The lists hold only the first texts; a later entry, such as the exact target, is allowed
        // here and checked through the reference label.
        ASSERT_GE(seen.size(), r.texts.size());
        for (size_t i = 0; i < r.texts.size(); ++i) EXPECT_EQ(seen[i], r.texts[i]) << i;
        // With no animation time set, this label shows its number at once and so gives the
        // expected final text in the same format.
        NumberLabelUtil* reference = NumberLabelUtil::create(0, 30);
        reference->setMoneyFormat(r.money);
        reference->setNumber(r.to);
        EXPECT_EQ(label->getString(), reference->getString());
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        label->removeFromParent();
    }
}

TEST_F(NumberLabelTest, PulsesWhileCountingAndShrinksBackAfterTheEnd) {
    NumberLabelUtil* label = makeLabel(0);
    label->setAnimationTime(0.75f);
    label->setNumber(1000);
    // Frame 44 is the last before the end at 0.75 s, or frame 45. Seven ticks have passed by then,
    // which brings the scale to about 1.07.
    for (int f = 0; f < 44; ++f) frame();
    EXPECT_GT(label->getScale(), 1.06f);  // 1.01 per tick
    // Frame 56, partway through the shrinking: below the peak but not yet back at 1.
    for (int f = 0; f < 12; ++f) frame();
    EXPECT_LT(label->getScale(), 1.07f);
    EXPECT_GT(label->getScale(), 1.0f);
    for (int f = 0; f < 14; ++f) frame();  // 0.4 s after the end at frame 45
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
}

TEST_F(NumberLabelTest, AnimationTimeBelowOneTickShowsOnlyTheTarget) {
    NumberLabelUtil* label = makeLabel(0);
    label->setMoneyFormat(false);
    label->setAnimationTime(0.05f);
    label->setNumber(1000);
    auto seen = record(label, 30);
    // 0.05 s is 3 frames, less than the 6 of a tick, so no value between is shown.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{3, "1.000"}}));
}

TEST_F(NumberLabelTest, SameTargetWhileCountingChangesNothing) {
    NumberLabelUtil* label = makeLabel(0);
    label->setMoneyFormat(false);
    label->setAnimationTime(0.75f);
    label->setNumber(700);
    for (int f = 0; f < 20; ++f) frame();
    // 20 frames in, the ticks at 6, 12 and 18 are done. The next is due at frame 24, which is 4
    // frames after this call; a restart would move it to 6.
    label->setNumber(700);
    auto seen = record(label, 40);
    // Ticks keep their times and the end still comes 45 frames after the first call.
    EXPECT_EQ(seen.front(), std::make_pair(4, std::string("400")));
    EXPECT_EQ(seen.back(), std::make_pair(22, std::string("700")));
}

TEST_F(NumberLabelTest, NewTargetRestartsFromTheShownValue) {
    NumberLabelUtil* label = makeLabel(0);
    label->setMoneyFormat(false);
    label->setAnimationTime(1.0f);
    label->setNumber(1000);
    for (int f = 0; f < 18; ++f) frame();
    ASSERT_EQ(label->getString(), "300");
    // The count starts from the 300 on display, not from the old target: (2000 - 300) / 10 = 170,
    // so the first text is 470.
    label->setNumber(2000);  // 10 ticks of 170 from 300
    auto seen = record(label, 70);
    EXPECT_EQ(seen.front(), std::make_pair(6, std::string("470")));
    EXPECT_EQ(seen.back(), std::make_pair(60, std::string("2.000")));
    EXPECT_EQ(label->getNumber(), 2000);
}

TEST_F(NumberLabelTest, ZeroTimeJumpsAndCancelsARunningCount) {
    NumberLabelUtil* label = makeLabel(0);
    label->setMoneyFormat(false);
    label->setAnimationTime(1.0f);
    label->setNumber(1000);
    for (int f = 0; f < 18; ++f) frame();
    label->setAnimationTime(0);
    EXPECT_FALSE(label->isEnabledAnimation());
    label->setNumber(50);
    EXPECT_EQ(label->getString(), "50");
    // The old count had 42 frames to go. If it were still running, it would overwrite the 50
    // within this time.
    EXPECT_TRUE(record(label, 90).empty());
    EXPECT_EQ(label->getString(), "50");
}

TEST_F(NumberLabelTest, FormatSettings) {
    NumberLabelUtil* label = makeLabel(12310);
    EXPECT_EQ(label->getString(), "12310");  // plain digits until the first rendering
    // Setting the flag alone leaves the text as it is; the dollar sign appears with the
    // setMoneyFormat call that follows.
    label->setMoneyUsd(true);
    EXPECT_EQ(label->getString(), "12310");
    label->setMoneyFormat(true);
    EXPECT_EQ(label->getString(), "$12.31K");
    label->setMoneyUsd(false);
    label->setMoneyFormat(true);
    EXPECT_EQ(label->getString(), "12.31K");
    label->setMoneyFormat(false);
    EXPECT_EQ(label->getString(), "12.310");
    // No animation time was set, so the new number shows without a frame being stepped.
    label->setNumber(-5000);
    EXPECT_EQ(label->getString(), "-5.000");
}

}  // namespace
