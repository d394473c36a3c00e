#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "games/bacay/BaCayCountDownEffect.h"
#include "games/daudit/DauDitCountDownEffect.h"
#include "games/sam/SAMCountDownEffect.h"
#include "games/tlmn/TLMNCountDownEffect.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

class NamedCountDownsTest : public toolkit_test::ToolkitTest {
protected:
    // What the count-down shows at its start and after each second, until it has left.
    template <class CountDown>
    std::vector<std::string> run(int seconds) {
        Layer* table = Layer::create();
        scene->addChild(table);
        RefPtr<CountDown> effect(CountDown::create());
        effect->start(seconds, table);
        std::vector<std::string> seen;
        for (int step = 0; step < seconds + 3; ++step) {
            std::string digits = effect->getParent() ? "" : "gone";
            if (effect->getChildrenCount() > 0)
                for (const Node* glyph : effect->getChildren().front()->getChildren()) {
                    const std::string& name = static_cast<const Sprite*>(glyph)->getDisplayName();
                    digits += name[name.size() - 5];
                }
            seen.push_back(digits);
            advance(1.0f);
        }
        table->removeFromParent();
        return seen;
    }
};

// The tables' own count-down names are the one shared count-down: N shows at once and at the
// first tick, then one less each second, and it leaves after 0.
TEST_F(NamedCountDownsTest, EachTablesNameCountsDownTheSameWay) {
    const std::vector<std::string> expected = {"2", "2", "1", "0", "gone"};
    EXPECT_EQ(run<TLMNCountDownEffect>(2), expected);
    EXPECT_EQ(run<SAMCountDownEffect>(2), expected);
    EXPECT_EQ(run<BaCayCountDownEffect>(2), expected);
    EXPECT_EQ(run<DauDitCountDownEffect>(2), expected);
}

}  // namespace
