/*
 * Starts single table effects by hand and looks in the scene for the picture or text each one
 * should show. A test runs one frame after the start so the new nodes can be found, then lets the
 * clock run past the effect's time and expects them gone. Lookups go by picture name over the
 * fixture's whole scene, so an earlier effect with the same picture has to be over before the next
 * check means anything. No hand is dealt and no packet delivered here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/MBCountDownEffect.h"
#include "games/table/frame/TableFrameSupport.h"

namespace {

class MauBinhSpareEffectsTest : public table_test::TableTest {
protected:
    // The name must match exactly and the first hit is returned, so this tells shown from not
    // shown but does not count copies.
    eng::Sprite* shown(const std::string& picture) const {
        for (eng::Sprite* s : all<eng::Sprite>())
            if (s->getDisplayName() == picture) return s;
        return nullptr;
    }
    std::vector<std::string> glyphs(const eng::Node* number) const {
        std::vector<std::string> names;
        for (eng::Sprite* s : eng::findAllOfType<eng::Sprite>(const_cast<eng::Node*>(number)))
            names.push_back(s->getDisplayName().substr(s->getDisplayName().rfind('/') + 1));
        return names;
    }
};

// The effects the table never plays still show what they name, where they name it, for their time.
TEST_F(MauBinhSpareEffectsTest, OverlayEffectsShowAndGo) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the rows cannot capture anything.
        void (*run)();
        const char* picture;
        float seconds;
    };
    const Row rows[] = {
        {"chi result", [] { BinhEffect::effectChiResult(1, 2); }, "game/binh/mb_play_2.png", 2},
        {"special hand", [] { BinhEffect::effectBoBai(BinhEffect::SPECIAL_HAND, 3); },
         "game/binh/cuoc_mb/mb_em_3.png", 2},
        {"chi bonus", [] { BinhEffect::effectBoBai(BinhEffect::CHI_BONUS, 0); },
         "game/binh/cuoc_mb/mb_tuquychi2.png", 2},
        {"compare chi", [] { BinhEffect::effectCompareChi(2, 1, 5000); },
         "game/binh/cuoc_sochi/mb_cuoc_sochi_1.png", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.run();
        frame();
        ASSERT_NE(shown(r.picture), nullptr);
        // The extra 0.1 s puts the check clearly after the end rather than on the very frame of
        // removal.
        advance(r.seconds + 0.1f);
        EXPECT_EQ(shown(r.picture), nullptr);
    }
    BinhEffect::effectChiResult(1, 2);
    frame();
    eng::Sprite* mark = shown("game/binh/mb_play_2.png");
    ASSERT_NE(mark, nullptr);
    // The mark's position is local to its parent, so it is converted to world space before it is
    // compared with the seat's spot.
    EXPECT_EQ(mark->getParent()->convertToWorldSpace(mark->getPosition()), BinhEffect::seatSpot(1));
    // Chair 1's mark must have gone first, because chair 4 is expected to show nothing and the
    // lookup would find the old picture.
    advance(2.1f);
    BinhEffect::effectChiResult(4, 2);
    frame();
    EXPECT_EQ(shown("game/binh/mb_play_2.png"), nullptr);

    BinhEffect::effectShowChiIndex(2, 1.5f);
    frame();
    EXPECT_FALSE(eng::findByText(scene.get(), "Chi 2").empty());
    advance(1.6f);
    EXPECT_TRUE(eng::findByText(scene.get(), "Chi 2").empty());
}

TEST_F(MauBinhSpareEffectsTest, CountDownsStepDownToZero) {
    BinhEffect::createCountDownEffect(2);
    frame();
    // The reads fall at about 0, 0.9 and 1.8 s and see +2, +1 and -0; at about 2.8 s the last
    // digit is gone.
    const std::vector<std::vector<std::string>> steps = {
        {"plus_+.png", "plus_2.png"}, {"plus_+.png", "plus_1.png"}, {"lose_-.png", "lose_0.png"}};
    for (const auto& step : steps) {
        std::vector<std::string> seen;
        for (eng::Sprite* s : all<eng::Sprite>()) {
            const std::string& n = s->getDisplayName();
            if (n.find("countdownnum/number/") != std::string::npos)
                seen.push_back(n.substr(n.rfind('/') + 1));
        }
        EXPECT_EQ(seen, step);
        advance(0.9f);
    }
    advance(0.1f);
    EXPECT_EQ(shown("game/text/countdownnum/number/lose_0.png"), nullptr);

    // The table's own count-down waits for its first tick, then draws closer digits.
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    MBCountDownEffect* countDown = MBCountDownEffect::create();
    countDown->start(12, parent);
    EXPECT_EQ(countDown->getChildrenCount(), 0u);
    advance(1.05f);
    ASSERT_EQ(countDown->getChildrenCount(), 1u);
    std::vector<eng::Sprite*> digits = eng::findAllOfType<eng::Sprite>(countDown);
    // Two glyphs are expected whether the first tick draws 12 or 11.
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_FLOAT_EQ(digits[1]->getPositionX(),
                    digits[0]->getContentSize().width - MBCountDownEffect::kDigitOverlap);
    countDown->stop();
}

}  // namespace
