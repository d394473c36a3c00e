/*
 * Drives the login and registration panel on a running scene through its own click handlers, with
 * the portal's answers scripted. A test fills the boxes, calls a handler, lets the answer arrive
 * with deliverAll() and then reads the open dialog, the running scene or the stored token. Success
 * shows as a GameListScene on top of the test's scene, so an unchanged running scene means that
 * nobody got in. The last test follows the panel's LoginLogic after the panel itself has gone.
 */
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/GameListScene.h"
#include "lobby/LoginInRegisterFake.h"
#include "lobby/LoginLogic.h"
#include "platform/PlatformInterface.h"
#include "support/SceneChecks.h"

namespace accounttest {
namespace {

class LoginPanelTest : public AccountTest {
public:
    void SetUp() override {
        AccountTest::SetUp();
        // The base fixture leaves a player signed in, so the token is emptied before the panel is
        // created.
        UserVO::setToken("");
        panel = LoginInRegisterFake::create();
        scene->addChild(panel.get());
        frame();
    }
    void TearDown() override {
        panel.reset();
        AccountTest::TearDown();
    }
    // What each form shows: titles, the again box, login and switch, social, register and back.
    std::string visible() const {
        // One character per node in the order of the list, 1 for visible: 10011100 is the login
        // title plus the login, switch and social buttons.
        std::string out;
        for (eng::Node* n : std::vector<eng::Node*>{panel->getLoginTitle(), panel->getRegisterTitle(),
                                                    panel->getPasswordAgainBox(), panel->getLoginButton(),
                                                    panel->getSwitchButton(), panel->getSocialButton(),
                                                    panel->getRegisterButton(), panel->getBackButton()})
            out += n->isVisible() ? '1' : '0';
        return out;
    }
    size_t lobbies() const { return director()->getRunningScene() != scene.get() ? 1 : 0; }

    eng::RefPtr<LoginInRegisterFake> panel;
};

TEST_F(LoginPanelTest, FormsSwitchAndARefusedCheckStaysOnTheForm) {
    EXPECT_EQ(visible(), "10011100");
    panel->onSwitchToRegisterClicked(nullptr);
    // The login and switch buttons still read visible on the register form; only the login title
    // and the social button go.
    EXPECT_EQ(visible(), "01111011");
    // The two passwords agree, so the refusal is not about a mismatch. It is decided before any
    // request leaves, and the form stays as it was.
    type(panel->getUserNameBox(), "a");
    type(panel->getPasswordBox(), "pw");
    type(panel->getPasswordAgainBox(), "pw");
    panel->onRegisterClicked(nullptr);
    frame();
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m26"));
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(visible(), "01111011");
    panel->onBackClicked(nullptr);
    EXPECT_EQ(visible(), "10011100");
    // The social-network button does nothing.
    panel->onSocialClicked(nullptr);
    EXPECT_TRUE(fake->requests().empty());
    frame();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

TEST_F(LoginPanelTest, LoginAndRegistrationPushTheLobbyAndSheetsLoadOnce) {
    const std::string session = R"({"ec":0,"msg":"","da":{"user_info":{"displayName":"Lan"},)"
                                R"("session":{"user_id":9,"token":"t9"}}})";
    // The prefix ends before the query, so this one answer serves both the login and the later
    // registration.
    answerPrefix("http://" + ApiAuthen::domain + "/uKjMHMbKzl", session);
    type(panel->getUserNameBox(), "lan");
    type(panel->getPasswordBox(), "pw");
    panel->onLoginClicked(nullptr);
    EXPECT_EQ(queryValue(onlyUrl(), "method"), "login");
    ASSERT_TRUE(deliverAll());
    frame();
    EXPECT_NE(dynamic_cast<GameListScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(UserVO::getToken(), "t9");
    EXPECT_TRUE(panel->hasAddedInGameSheets());

    // Back at the root, a registration pushes the lobby again.
    director()->popToRootScene();
    frame();
    ASSERT_EQ(director()->getRunningScene(), scene.get());
    panel->onSwitchToRegisterClicked(nullptr);
    // Name and password were typed for the login and are not typed again; only the repeated
    // password is new.
    type(panel->getPasswordAgainBox(), "pw");
    panel->onRegisterClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    frame();
    EXPECT_NE(dynamic_cast<GameListScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(LoginPanelTest, ALostAnswerShowsTheConnectionMessage) {
    answerPrefix("http://" + ApiAuthen::domain + "/", "", true);
    type(panel->getUserNameBox(), "lan");
    type(panel->getPasswordBox(), "pw");
    panel->onLoginClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m1015"));
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// A login still in flight keeps the panel's logic alive; once the panel has gone it takes no
// social answer and tells nobody.
TEST_F(LoginPanelTest, ThePanelsLogicStopsListeningWhenThePanelGoes) {
    Answer held;
    held.hold = true;
    fake->scriptPrefix("http://" + ApiAuthen::domain + "/", held);
    type(panel->getUserNameBox(), "lan");
    type(panel->getPasswordBox(), "pw");
    panel->onLoginClicked(nullptr);
    // This extra reference lets the test question the logic after the panel has gone.
    eng::RefPtr<LoginLogic> logic = panel->getLoginLogic();
    logic->onFacebookLogin();  // a social login under way as well
    panel->removeFromParent();
    panel.reset();
    EXPECT_EQ(logic->getDelegate(), nullptr);
    PlatformInterface::getIns()->CallFunctionName(LoginLogic::kCallbackId,
                                                  R"({"status":"OPENED","token":"fb"})");
    // The one request is the held password login; the social token started no second one. Its
    // answer, released next, must not push the lobby either.
    EXPECT_EQ(fake->requests().size(), 1u);
    fake->release();
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

}  // namespace
}  // namespace accounttest
