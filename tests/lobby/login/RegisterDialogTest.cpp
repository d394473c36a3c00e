/*
 * Puts a registration dialog into a scene over a fake HTTP transport and works it through filled
 * boxes, taps and stepped frames. A press on the register button sends the form, and the answer
 * travels back through the dialog to the opener, which counts successes. The scene owns the
 * dialog, so the fixture's raw pointer must not be used once the dialog has been removed. The
 * tests also cover the layout, the blocking of touches below and an answer that comes after the
 * dialog has gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoginFixture.h"
#include "com/security/network/ApiAuthen.h"
#include "engine/scene/Layer.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/RegisterDialog.h"
#include "lobby/RegisterDialogDelegate.h"
#include "lobby/RegisterLogic.h"
#include "support/SceneChecks.h"
#include "ui/LabelUtil.h"

namespace logintest {
namespace {

// The display name differs from the typed moi_1, so a test can tell that the stored name came from
// the answer and not from the form.
constexpr const char* kRegistered =
    R"({"ec":0,"da":{"user_info":{"avtId":2,"displayName":"Moi","type":1},"session":{"user_id":9,"token":"t9"}}})";

// Counts instead of setting a flag, so that being told twice fails the test too.
struct Opener : RegisterDialogDelegate {
    int successes = 0;
    void onRegisterSucess() override { ++successes; }
};

// A layer under the dialog that counts the touches reaching it.
struct Below : eng::Layer {
    int touches = 0;
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
};

class RegisterDialogTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        http = useFakeHttp();
        accountUrl = "http://" + ApiAuthen::domain + "/" + ApiPortal::kPathAccount + "?";
        dialog = RegisterDialog::create();
        // A fatal failure here leaves SetUp before the null pointer is used, and gtest then skips
        // the test body.
        ASSERT_NE(dialog, nullptr);
        dialog->setDelegate(&opener);
        // Order 1 leaves 0 free for a layer placed underneath.
        scene_->addChild(dialog, 1);
        frame();
    }

    // Sets the text directly on the boxes, so no keyboard or touch events are involved.
    void fill(const std::string& user, const std::string& password, const std::string& again) {
        dialog->getUserNameBox()->setText(user);
        dialog->getPasswordBox()->setText(password);
        dialog->getPasswordAgainBox()->setText(again);
    }
    // The frames after the tap let the button react and a scripted answer be taken in, so callers
    // can check the outcome as soon as this returns.
    void tap(const eng::Node* node) {
        director()->tapNode(node);
        frames(3);
    }

    eng::FakeHttpTransport* http = nullptr;
    std::string accountUrl;
    RegisterDialog* dialog = nullptr;  // owned by the scene
    Opener opener;
};

TEST_F(RegisterDialogTest, LaysOutThreeBoxesAndTwoButtons) {
    const float cx = director()->getWinSize().width / 2;
    const struct {
        eng::EditBox* box;
        float y;
        const char* placeholder;
        unsigned flags;
    } rows[] = {
        {dialog->getUserNameBox(), 418, "c_m21", eng::EditBox::SENSITIVE},
        {dialog->getPasswordBox(), 330, "c_m22", eng::EditBox::PASSWORD},
        {dialog->getPasswordAgainBox(), 243, "c_m24", eng::EditBox::PASSWORD},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.placeholder);
        EXPECT_EQ(row.box->getPosition().x, cx);
        EXPECT_EQ(row.box->getPosition().y, row.y);
        EXPECT_EQ(row.box->getContentSize().width, 470);
        EXPECT_EQ(row.box->getContentSize().height, 73);
        EXPECT_EQ(row.box->getPlaceHolder(), testsupport::messageText(row.placeholder));
        EXPECT_EQ(row.box->getInputFlags(), row.flags);
        EXPECT_EQ(row.box->getMaxLength(), 20);
        // One less than the dialog's own -1999 checked below. The dialog takes touches everywhere,
        // so the two numbers matter relative to each other and should be changed together.
        EXPECT_EQ(row.box->getTouchPriority(), -2000);
    }
    // The two buttons mirror each other, 135 to either side of the centre.
    EXPECT_EQ(dialog->getRegisterButton()->getPosition().x, cx + 135);
    EXPECT_EQ(dialog->getBackButton()->getPosition().x, cx - 135);
    EXPECT_EQ(dialog->getRegisterButton()->getPosition().y, 136);
    EXPECT_EQ(dialog->getTouchPriority(), -1999);
    EXPECT_EQ(dialog->getHint(2)->getPosition().y, 149);
}

TEST_F(RegisterDialogTest, RegisterButtonSendsTheFormAndSuccessTellsTheOpener) {
    http->answerPrefix(accountUrl, 200, kRegistered);
    fill("moi_1", "pw", "pw");
    tap(dialog->getRegisterButton());
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(queryValue(http->requests()[0].url, "username"), "moi_1");
    EXPECT_EQ(queryValue(http->requests()[0].url, "method"), "register");
    EXPECT_EQ(opener.successes, 1);
    EXPECT_EQ(UserVO::getToken(), "t9");
}

// A one-letter name fails the form check, so no request goes out and the dialog must still be a
// child of the scene for another try.
TEST_F(RegisterDialogTest, RefusedFormLeavesTheDialogOpen) {
    fill("x", "pw", "pw");
    tap(dialog->getRegisterButton());
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m26"));
    EXPECT_TRUE(http->requests().empty());
    EXPECT_EQ(opener.successes, 0);
    EXPECT_EQ(dialog->getParent(), scene_.get());
}

TEST_F(RegisterDialogTest, TakesEveryTouchSoNothingBelowReacts) {
    eng::RefPtr<Below> below = eng::createRef<Below>();
    below->setTouchEnabled(true);
    scene_->addChild(below.get(), 0);
    frame();
    // A corner spot away from the boxes and buttons, so it is the dialog itself that has to take
    // the touch.
    director()->tap(eng::Vec2(5, 5));
    frames(2);
    EXPECT_EQ(below->touches, 0);
}

TEST_F(RegisterDialogTest, ReturnKeyEmptiesTheHints) {
    // Filled first, because hints that were empty from the start would pass the check without the
    // return key doing anything.
    dialog->getHint(0)->setString("x");
    dialog->getHint(1)->setString("y");
    dialog->editBoxReturn(dialog->getUserNameBox());
    EXPECT_EQ(dialog->getHint(0)->getString(), "");
    EXPECT_EQ(dialog->getHint(1)->getString(), "");
}

TEST_F(RegisterDialogTest, BackButtonClosesTheDialog) {
    tap(dialog->getBackButton());
    // Searches the scene by type, since the raw pointer may be dangling once the dialog is closed.
    EXPECT_TRUE(eng::findAllOfType<RegisterDialog>(scene_.get()).empty());
}

TEST_F(RegisterDialogTest, AnswerArrivingAfterTheDialogWentCallsNobody) {
    http->answerPrefix(accountUrl, 200, kRegistered);
    fill("moi_1", "pw", "pw");
    // Calls the handler directly because tap() steps three frames, which would deliver the answer
    // before the dialog is removed.
    dialog->onRegisterClicked(nullptr);  // the answer waits for the next delivery
    dialog->removeFromParent();
    frames(3);
    EXPECT_EQ(opener.successes, 0);
    EXPECT_EQ(UserVO::getUserName2(), "Moi");  // the answer is still taken in
}

}  // namespace
}  // namespace logintest
