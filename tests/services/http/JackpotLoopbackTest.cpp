/*
 * Checks that the jackpot button fetches its total from the portal and shows it with dots between
 * the thousands.
 */
#include <string>

#include "ServicesLoopbackFixture.h"
#include "services/HuDetailButton.h"
#include "ui/LabelUtil.h"

namespace servicestest {
namespace {

using devportal::PortalServices;

TEST_F(ServicesLoopback, JackpotTotalFromTheEventService) {
    // lastTotal is static and a new button starts from it, so a leftover value could satisfy the
    // label check without a request.
    HuDetailButton::lastTotal = 0;
    eng::RefPtr<HuDetailButton> button = HuDetailButton::create();
    scene->addChild(button.get(), 10);
    ASSERT_TRUE(deliverAll());
    ASSERT_TRUE(testsupport::stepUntil([&] { return button->getTotalLabel()->getString() == "123.456.789"; }))
        << button->getTotalLabel()->getString();

    HuDetailButton::lastTotal = 0;
    EXPECT_GE(portal.countRequests("/uFsLrOzldo"), 1u);
}

}  // namespace
}  // namespace servicestest
