/*
 * Checks the clipping of ClippingNode through the counters and clip records of a NullRenderer, so
 * no pixels are compared. The first test goes through the stencil, threshold and inversion
 * settings on a new stage for each row. The second follows one stencil as its node joins, hides on
 * and leaves the stage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/widgets/ClippingNode.h"

namespace eng {
namespace widgets_test {
namespace {

TEST_F(WidgetTest, ClipsRecordedByTheNullRenderer) {
    struct Case {
        const char* name;
        bool withStencil;
        float threshold;  // < 0: left at the default
        bool inverted;
        int clips, stencilQuads, quads;
        // Read only when a clip was made, so the zeros in the rows without a stencil are not
        // compared.
        float recordedThreshold;
    };
    const std::vector<Case> cases = {
        {"default threshold counts every stencil pixel", true, -1, false, 1, 1, 1, 1},
        {"avatar mask threshold", true, 0.05f, false, 1, 1, 1, 0.05f},
        {"inverted", true, 0.6f, true, 1, 1, 1, 0.6f},
        {"threshold above one is taken as one", true, 7, false, 1, 1, 1, 1},
        {"no stencil shows nothing", false, -1, false, 0, 0, 0, 0},
        {"no stencil, inverted, shows everything unclipped", false, -1, true, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ClippingNode* clip = ClippingNode::create(c.withStencil ? solidSprite(50, 50) : nullptr);
        // Negative values skip the call, which leaves the node at its default of 1.
        if (c.threshold >= 0) clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->addChild(solidSprite(80, 80));
        scene->addChild(clip);
        frame();
        const NullRenderer::Counters& n = renderer()->lastFrame();
        EXPECT_EQ(n.clips, c.clips);
        EXPECT_EQ(n.stencilQuads, c.stencilQuads);
        EXPECT_EQ(n.quads, c.quads);
        // Back at zero, so each clip that was opened in the frame was also closed.
        EXPECT_EQ(renderer()->clipDepth(), 0);
        if (c.clips > 0) {
            ASSERT_EQ(renderer()->frameClips().size(), 1u);
            EXPECT_FLOAT_EQ(renderer()->frameClips()[0].alphaThreshold, c.recordedThreshold);
            EXPECT_EQ(renderer()->frameClips()[0].inverted, c.inverted);
        }
    }
}

TEST_F(WidgetTest, StencilIsDrawnInTheClippingNodesSpaceAndFollowsTheStage) {
    RefPtr<Sprite> stencil(solidSprite(40, 40));
    stencil->setPosition(Vec2(20, 20));
    ClippingNode* outer = ClippingNode::create(stencil.get());
    outer->setPosition(Vec2(100, 200));
    ClippingNode* inner = ClippingNode::create(solidSprite(10, 10));
    inner->addChild(solidSprite(5, 5));
    outer->addChild(inner);
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(outer);
    // The stencil starts running together with the node that uses it.
    EXPECT_TRUE(stencil->isRunning());
    frame();
    EXPECT_EQ(renderer()->lastFrame().clips, 2);
    // The inner clip is drawn while the outer one is still open.
    EXPECT_EQ(renderer()->lastFrame().maxClipDepth, 2);
    EXPECT_EQ(renderer()->clipDepth(), 0);

    // The stencil's quad is recorded only as a count, so check its place through its transform.
    NullRenderer r;
    // Its centre (20, 20) less half its size puts the lower left corner at the node's origin,
    // (100, 200) in the world.
    stencil->visit(r, outer->nodeToWorldTransform());
    ASSERT_EQ(r.frameQuads().size(), 1u);
    EXPECT_EQ(r.frameQuads()[0].quad.bl.pos, Vec2(100, 200));

    // Hiding the outer node takes the nested clip out of the frame too.
    outer->setVisible(false);
    frame();
    EXPECT_EQ(renderer()->lastFrame().clips, 0);
    // Keeps the node alive for the calls made after it is removed.
    RefPtr<ClippingNode> keep(outer);
    outer->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    // The node has to let go of its stencil here, or the count below would be higher.
    outer->setStencil(nullptr);
    EXPECT_EQ(stencil->getReferenceCount(), 1);  // only the test's
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
