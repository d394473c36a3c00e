/*
 * Checks the gift popup with a connected dev game server, counting the commands the server
 * receives rather than looking at client state. Counts are compared with a value taken before each
 * popup, because the server keeps its record across rows.
 */
#include <string>
#include <vector>

#include "ServicesLoopbackFixture.h"
#include "services/Gift.h"

namespace servicestest {
namespace {

TEST_F(ServicesLoopback, GiftPopupAsksForTheStartUpGiftOnce) {
    connectSocket();
    configure(R"({"g0":500,"g1":20})");
    // The configured amounts choose the picture: g0 = 500 gives 500k.png for kStartUp, g1 = 20
    // gives 20k.png for kind 1.
    EXPECT_EQ(Gift::pictureName(Gift::kStartUp), "contentUI/common/gift/500k.png");
    EXPECT_EQ(Gift::pictureName(1), "contentUI/common/gift/20k.png");
    struct Row {
        int kind;
        bool counter;
        size_t sent;
    };
    for (const Row& row : std::vector<Row>{{1, true, 0}, {Gift::kStartUp, false, 1}}) {
        SCOPED_TRACE(row.kind);
        const size_t before = server.countReceived(Gift::kOneTimeGift);
        eng::RefPtr<Gift> gift = Gift::create(row.kind, 0);
        ASSERT_TRUE(gift);
        scene->addChild(gift.get(), 100);
        frame();
        EXPECT_EQ(gift->getCounter()->isVisible(), row.counter);
        EXPECT_EQ(gift->getTouchPriority(), Gift::kTouchPriority);
        EXPECT_TRUE(gift->isSwallowsTouches());
        gift->onClickOk(nullptr);
        // A second click on the popup must not send the gift command again.
        gift->onClickOk(nullptr);
        EXPECT_EQ(gift->getParent(), nullptr);
        if (row.sent > 0) {
            ASSERT_TRUE(server.waitForCommand(Gift::kOneTimeGift, before + 1));
        }
        // Ten more frames give a surplus command time to arrive before the exact count is checked.
        frames(10);
        EXPECT_EQ(server.countReceived(Gift::kOneTimeGift), before + row.sent);
    }
    eng::RefPtr<Gift> support = Gift::create(1, 0);
    support->setNumSupport(7);
    EXPECT_EQ(support->getCounter()->getString(), "7/50");
    EXPECT_EQ(server.countReceived(Gift::kSupportBean), 0u);
}

}  // namespace
}  // namespace servicestest
