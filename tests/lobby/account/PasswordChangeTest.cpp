/*
 * Checks the password change popup in two layers. The static checkInput() is tried alone on a
 * table of entries, giving null for a go or the key of the message to show. The popup is then
 * driven through its boxes and its change button against scripted portal answers, looking at the
 * request, the dialog, the stored token and whether the popup closed itself. Refused input has to
 * stop before the network.
 */
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "lobby/ChangePasswordLayout.h"
#include "support/SceneChecks.h"

namespace accounttest {
namespace {

struct InputRow {
    const char* what;
    std::string current, fresh, confirm;
    const char* key;  // null: the request goes
};

TEST(ChangePasswordInput, ChecksInOrderOnTrimmedEntries) {
    // Comparison works on trimmed texts, so "abc " matches "abc", but it minds letter case. The
    // new password may hold only letters, digits and underscore throughout: "a!!" fails although
    // it has one good character. The current password is checked only for being empty after
    // trimming, so "!!!" passes.
    const std::vector<InputRow> rows = {
        {"no current", "", "abc", "abc", "t_m50"},
        {"current only blanks", " \t", "abc", "abc", "t_m50"},
        {"no new", "cur", "", "", "c_m28"},
        {"new only blanks", "cur", " \r\n", "", "c_m28"},
        {"confirm differs", "cur", "abc", "abd", "c_m29"},
        {"letter case differs", "cur", "Abc", "abc", "c_m29"},
        {"trailing blank on the new one", "cur", "abc ", "abc", nullptr},
        {"trailing blank on the confirmation", "cur", "abc", "abc ", nullptr},
        {"blank inside the new one", "cur", "ab c", "ab c", "c_m27"},
        {"accented letter in the new one", "cur", "abé", "abé", "c_m27"},
        {"one allowed character is not enough", "cur", "a!!", "a!!", "c_m27"},
        {"letters, digits and underscore", "cur", "a_B9", "a_B9", nullptr},
        {"current made of punctuation goes to the portal", "!!!", "abc", "abc", nullptr},
    };
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.what);
        const char* key = ChangePasswordLayout::checkInput(row.current, row.fresh, row.confirm);
        if (row.key == nullptr)
            EXPECT_EQ(key, nullptr) << key;
        else
            EXPECT_STREQ(key, row.key);
    }
}

class PasswordChangeTest : public AccountTest {
public:
    // The scene holds the popup it returns. A caller that looks at it after it has closed needs an
    // eng::RefPtr of its own.
    ChangePasswordLayout* open() {
        ChangePasswordLayout* popup = ChangePasswordLayout::create();
        scene->addChild(popup, 1000);
        frame();
        return popup;
    }
};

TEST_F(PasswordChangeTest, SendsTrimmedPasswordsAndHandlesEachAnswer) {
    struct Row {
        const char* what;
        Answer answer;
        std::string dialog;
        std::string token;
        bool closed;
    };
    // Only a zero code that brings a token replaces "tok" and closes the popup. Code -7 has its
    // own message, another refusal shows the portal's text, and a lost, broken or tokenless answer
    // shares c_m12a.
    const std::vector<Row> rows = {
        {"changed", portalAnswer(R"({"ec":0,"msg":"ok","da":"newtok"})"), "t_m49", "newtok", true},
        {"session expired", portalAnswer(R"({"ec":-7,"msg":"","da":""})"), "c_m1012", "tok", false},
        {"refused", portalAnswer(R"({"ec":-4,"msg":"wrong current","da":""})"), "wrong current", "tok",
         false},
        {"no answer", portalAnswer("", true), "c_m12a", "tok", false},
        {"broken JSON", portalAnswer(R"({"ec":0,)"), "c_m12a", "tok", false},
        {"success without a token", portalAnswer(R"({"ec":0,"msg":"ok"})"), "c_m12a", "tok", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Requests, dialogs and token are put back for each row: onlyUrl() counts requests since
        // the reset, and the first row leaves "newtok" behind.
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        UserVO::setToken("tok");
        fake->scriptPrefix("http://" + ApiAuthen::domain + "/uKjMHMbKzl", row.answer);
        eng::RefPtr<ChangePasswordLayout> popup = open();
        type(popup->getCurrentBox(), " old_1 ");
        type(popup->getNewBox(), "new_2\t");
        type(popup->getConfirmBox(), "new_2");
        popup->onChangePassClicked(nullptr);
        // Touch is off from the click until the answer has been handled.
        EXPECT_TRUE(WaitingScreen::isDisableTouch);
        const std::string url = onlyUrl();
        EXPECT_EQ(queryValue(url, "method"), "change_password");
        EXPECT_EQ(queryValue(url, "curPass"), "old_1");
        EXPECT_EQ(queryValue(url, "newPass"), "new_2");
        ASSERT_TRUE(deliverAll());
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(UserVO::getToken(), row.token);
        EXPECT_EQ(popup->getParent() == nullptr, row.closed);
        if (!row.closed) {
            // The typed texts stay for another try.
            EXPECT_EQ(popup->getNewBox()->getText(), "new_2\t");
            // A popup that stayed open is taken out by hand, so the next row starts without it.
            popup->removeFromParent();
        }
    }
}

TEST_F(PasswordChangeTest, RefusedInputSendsNothingAndFocusTrims) {
    eng::RefPtr<ChangePasswordLayout> popup = open();
    type(popup->getCurrentBox(), "cur");
    type(popup->getNewBox(), "abc");
    type(popup->getConfirmBox(), "abd");
    popup->onChangePassClicked(nullptr);
    frame();
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m29"));
    EXPECT_TRUE(fake->requests().empty());

    // Trimming happens when editing begins, not when it ends. That is why the tab typed after
    // "new_2" in the test above is still in the box afterwards.
    popup->getConfirmBox()->setText("  abd \n");
    popup->getConfirmBox()->beginEditing();
    EXPECT_EQ(popup->getConfirmBox()->getText(), "abd");
    popup->getConfirmBox()->endEditing();

    // Every touch stops at the popup; the boxes and buttons sit one below it.
    EXPECT_EQ(popup->getTouchPriority(), -7313);
    EXPECT_EQ(popup->getNewBox()->getTouchPriority(), -7314);
    popup->onQuit(nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace accounttest
