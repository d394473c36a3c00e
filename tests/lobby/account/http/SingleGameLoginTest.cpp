#include <gtest/gtest.h>

#include <string>

#include "PortalServices.h"
#include "com/security/model/UserVO.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/LoginInRegisterFake.h"
#include "tests/lobby/gate/GateFixture.h"

namespace gate_test {
namespace {

// A single-game start without a stored session: the gate shows the login panel, and the player
// logs in through it with touches and keys against the dev portal.
class SingleGameLoginTest : public GateTest {
protected:
    void SetUp() override {
        services.install(portal);
        GateTest::SetUp();
        UserVO::setToken("");
    }

    // Focuses the box with a touch and types as on a keyboard.
    static void typeInto(eng::EditBox* box, const std::string& text) {
        director()->tapNode(box);
        frame();
        ASSERT_TRUE(box->isEditing());
        eng::EditBox::injectText(text);
        frame();
    }

    devportal::PortalServices services;
};

TEST_F(SingleGameLoginTest, ThePanelLogsInAndPushesTheLobby) {
    const int lan = services.addAccount("lan", "pw_1", 5000);
    serveConfigWith(R"({"off_gamelist": 1})");
    runGate();
    ASSERT_TRUE(frameUntil([this] { return layer()->getLoginPanel() != nullptr; }));
    LoginInRegisterFake* panel = layer()->getLoginPanel();
    EXPECT_FALSE(lobbyIsUp());

    typeInto(panel->getUserNameBox(), "lan");
    typeInto(panel->getPasswordBox(), "pw_1");
    EXPECT_EQ(panel->getUserNameBox()->getText(), "lan");
    director()->tapNode(panel->getLoginButton());
    frame();
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_EQ(UserVO::userId, lan);
    EXPECT_EQ(UserVO::getToken(), services.account(lan).token);
    EXPECT_EQ(UserVO::getGold(), 5000);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
}  // namespace gate_test
