/*
 * Drives EditBox with taps, typed text, injected keys and host dialog answers, then compares the
 * resulting delegate calls with an exact list. Both delegates of the fixture write to one log, so
 * the order of calls between two boxes shows as well as the order within one. The focused box and
 * the host text input belong to the EditBox class and not to one box, so the tests reach them
 * through static calls. Taps and injected input are followed by a frame before their effect is
 * checked, while calls made on the box itself are checked at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/Scale9Sprite.h"

namespace eng {
namespace testing {
namespace {

// Logs every call as "name:what[:text]"; hooks let a test act inside a call.
class BoxLog : public EditBoxDelegate {
public:
    // Keeps only the pointer, so the log has to outlive the delegate.
    BoxLog(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void editBoxEditingDidBegin(EditBox* box) override {
        // Logged before the hook runs, so whatever the hook sets off comes later in the log.
        add("begin");
        if (onBegin) onBegin(box);
    }
    void editBoxEditingDidEnd(EditBox*) override { add("end"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        // Logs the text passed in, so a hook that rewrites the box afterwards cannot alter this
        // entry.
        add("changed:" + text);
        if (onChanged) onChanged(box);
    }
    void editBoxReturn(EditBox*) override { add("return"); }

    // Empty hooks are skipped. A hook stays set for later sessions of the same test until it is
    // replaced.
    std::function<void(EditBox*)> onBegin, onChanged;

private:
    void add(const std::string& what) { m_log->push_back(m_name + ":" + what); }
    Log* m_log;
    std::string m_name;
};

class EditBoxTest : public ViewsTest {
protected:
    void TearDown() override {
        // The host function is static and may capture locals of the test that set it, so it must
        // not live on into the next test.
        EditBox::setHostTextInput(nullptr);
        ViewsTest::TearDown();
    }
    // A 300 x 60 box centred at `at`.
    EditBox* makeBox(BoxLog* delegate, Vec2 at = Vec2(640, 360)) {
        normalLook = Scale9Sprite::create();
        pressedLook = Scale9Sprite::create();
        // Centred at the default (640, 360), the box covers x 490..790 and y 330..390. The touch
        // points in the tests rely on these edges.
        EditBox* box = EditBox::create(Size(300, 60), normalLook, pressedLook);
        box->setPosition(at);
        box->setDelegate(delegate);
        scene->addChild(box);
        return box;
    }

    // Declared before the two delegates, which take its address when they are built.
    Log log;
    BoxLog a{&log, "a"}, b{&log, "b"};
    Scale9Sprite* normalLook = nullptr;  // of the last box made
    Scale9Sprite* pressedLook = nullptr;
};

// Runs one typing session per way of finishing it, on the same box. Both return paths report the
// end first and the return second; ending from code or by escape reports the end alone.
TEST_F(EditBoxTest, CallbacksComeInSessionOrder) {
    struct Case {
        const char* name;
        std::function<void(EditBox*)> finish;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"return key", [](EditBox* box) { box->pressReturn(); }, {"a:end", "a:return"}},
        {"ended from code", [](EditBox* box) { box->endEditing(); }, {"a:end"}},
        {"desktop enter",
         [this](EditBox*) {
             // Goes to the focused box through the static call, so the box argument is unused. The
             // injected key needs the frame that follows.
             EditBox::injectReturn();
             frame();
         },
         {"a:end", "a:return"}},
        {"desktop escape",
         [this](EditBox*) {
             EditBox::injectEscape();
             frame();
         },
         {"a:end"}},
    };
    EditBox* box = makeBox(&a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Comes after the log is cleared, so the exact comparison below also shows that setText
        // reports no change.
        box->setText("");
        director()->tapNode(box);
        frame();
        ASSERT_TRUE(box->isEditing());
        box->typeText("ab");
        EditBox::injectText("c");
        frame();
        c.finish(box);
        // A change carries the whole text and not the added part: "ab", then "abc" once "c" is
        // injected.
        Log expected = {"a:begin", "a:changed:ab", "a:changed:abc"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(box->isEditing());
        // Escape keeps what was typed too; none of the endings goes back to the earlier text.
        EXPECT_EQ(box->getText(), "abc");
    }
}

TEST_F(EditBoxTest, MaxLengthCountsCodePointsAndNeverSplitsOne) {
    struct Case {
        int maxLength;
        // One typeText call per entry.
        std::vector<std::string> typed;
        std::string text;
        int changes;
    };
    // The limit counts code points, not bytes: "Tiếng" is 5 code points but 7 bytes in UTF-8. A
    // limit of 0 means no limit. In the last row a, b, U+FFFD and c fill the 4 places, so d is
    // dropped.
    const std::vector<Case> cases = {
        {5, {"Tiếng Việt"}, "Tiếng", 1},
        {5, {"Tiế", "ng", " Việt"}, "Tiếng", 2},  // the last call adds nothing
        {3, {"ệệệệ"}, "ệệệ", 1},
        {2, {"e\xcc\x82", "x"}, "e\xcc\x82", 1},  // a combining mark is a code point of its own
        {0, {"Xin chào các bạn"}, "Xin chào các bạn", 1},
        {4,
         {"ab\xff"
          "cd"},
         "ab\xef\xbf\xbd"
         "c",
         1},  // an invalid byte becomes one U+FFFD
    };
    EditBox* box = makeBox(&a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied before the new limit is set, so text left by the previous row plays no part in
        // this one.
        box->setText("");
        box->setMaxLength(c.maxLength);
        box->beginEditing();
        // Cleared after editing began, so that only change reports are counted.
        log.clear();
        for (const std::string& t : c.typed) box->typeText(t);
        EXPECT_EQ(box->getText(), c.text);
        EXPECT_EQ(static_cast<int>(log.size()), c.changes);
        box->endEditing();
    }
    // Three code points, within the limit of 4 left by the last row. Deleting takes all three
    // bytes of the last letter at once.
    box->setText("Việ");
    box->beginEditing();
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "Vi");
    box->endEditing();
}

// Tapping a second box while the first is being edited must end the first before the second
// begins. The boxes cover y 470..530 and 170..230, so each tap hits just one.
TEST_F(EditBoxTest, OneBoxEditsAtATime) {
    EditBox* first = makeBox(&a, Vec2(640, 500));
    EditBox* second = makeBox(&b, Vec2(640, 200));
    director()->tapNode(first);
    frame();
    director()->tapNode(second);
    frame();
    EXPECT_EQ(log, (Log{"a:begin", "a:end", "b:begin"}));
    EXPECT_EQ(EditBox::getFocused(), second);
    first->typeText("x");  // not focused
    EXPECT_EQ(first->getText(), "");
    // Text typed into the unfocused box was neither stored nor reported.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EditBoxTest, SetTextInsideDelegateCallsFiresNothing) {
    EditBox* box = makeBox(&a);
    // Trim on begin, keep digits on change.
    a.onBegin = [](EditBox* b) { b->setText("12"); };
    // Rewrites the box from inside its own change report. If setText reported a change, this hook
    // would call itself again.
    a.onChanged = [](EditBox* b) {
        std::string digits;
        for (char ch : b->getText())
            if (ch >= '0' && ch <= '9') digits += ch;
        b->setText(digits);
    };
    // The begin hook turns this into "12", so typing "3a4" reports "123a4" and the change hook
    // then leaves "1234".
    box->setText("  12 ");
    box->beginEditing();
    box->typeText("3a4");
    EXPECT_EQ(box->getText(), "1234");
    box->pressReturn();
    EXPECT_EQ(log, (Log{"a:begin", "a:changed:123a4", "a:end", "a:return"}));
}

// With a host function set, beginEditing hands the settings to it at once, without waiting for a
// frame. The answer then runs as a full session end: change, end, return.
TEST_F(EditBoxTest, HostDialogGetsTheSettingsAndItsAnswerEndsEditing) {
    std::vector<EditBox::HostTextRequest> opened;
    EditBox::setHostTextInput([&](const EditBox::HostTextRequest& r) { opened.push_back(r); });
    EditBox* box = makeBox(&a);
    box->setMaxLength(8);
    box->setInputMode(EditBox::InputMode::PHONE_NUMBER);
    box->setInputFlag(EditBox::PASSWORD);
    // Adds to the flag set before it; the request below must carry both.
    box->setInputFlag(EditBox::SENSITIVE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setText("cũ");
    // One star per code point: the text has two letters but three bytes.
    EXPECT_EQ(box->getDisplayedText(), "**");
    // The request must be filled after the begin call, or the host would be given the text from
    // before this hook.
    a.onBegin = [](EditBox* b) { b->setText("cũ!"); };
    box->beginEditing();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].inputMode, EditBox::InputMode::PHONE_NUMBER);
    EXPECT_EQ(opened[0].inputFlags, unsigned(EditBox::PASSWORD | EditBox::SENSITIVE));
    EXPECT_EQ(opened[0].returnType, EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(opened[0].maxLength, 8);
    EXPECT_EQ(opened[0].text, "cũ!");
    // The host's answer is untrusted: it is cut to the max length too.
    director()->runOnMainThread([] { EditBox::onHostTextResult("Xin chào các bạn"); });
    frame();
    // The first 8 code points of the answer, counting the space.
    EXPECT_EQ(box->getText(), "Xin chào");
    EXPECT_EQ(log, (Log{"a:begin", "a:changed:Xin chào", "a:end", "a:return"}));
    // An unchanged answer reports no change.
    log.clear();
    // Without this the hook would set "cũ!" again, and the same answer would then count as a
    // change.
    a.onBegin = nullptr;
    box->beginEditing();
    EditBox::onHostTextResult("Xin chào");
    EXPECT_EQ(log, (Log{"a:begin", "a:end", "a:return"}));
}

TEST_F(EditBoxTest, TouchNeedsAnEnabledTouchableBoxAndAReleaseInside) {
    EditBox* box = makeBox(&a);
    box->setTouchEnabled(false);
    director()->tapNode(box);
    frame();
    EXPECT_TRUE(log.empty());
    box->setTouchEnabled(true);
    box->setEnabled(false);
    director()->tapNode(box);
    // A disabled box refuses editing started from code as well as by touch.
    box->beginEditing();
    frame();
    EXPECT_TRUE(log.empty());
    box->setEnabled(true);
    // Down inside shows the pressed look; up outside begins nothing.
    director()->touchBegan(1, Vec2(640, 360));
    frame();
    EXPECT_TRUE(pressedLook->isVisible());
    EXPECT_FALSE(normalLook->isVisible());
    // The hidden look still has the size of the box, so both looks are stretched to it.
    EXPECT_EQ(normalLook->getContentSize(), Size(300, 60));
    // 70 points above the top edge at 390.
    director()->touchEnded(1, Vec2(640, 460));
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(pressedLook->isVisible());
    // Off centre but inside the box, so the hit test uses the whole rectangle.
    director()->tap(Vec2(700, 370));
    frame();
    EXPECT_EQ(log, (Log{"a:begin"}));
}

// Unlike hiding or disabling, removal clears the focus without an end call.
TEST_F(EditBoxTest, LeavingTheStageDropsTheFocusQuietly) {
    EditBox* box = makeBox(&a);
    box->beginEditing();
    box->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    frame();  // the box is freed
    // With no box focused, a late answer is dropped. The box pointer must not be used from here
    // on.
    EditBox::onHostTextResult("late");
    EXPECT_EQ(log, (Log{"a:begin"}));
}

// A box hidden or turned off while editing ends its editing, so later keys reach no box.
TEST_F(EditBoxTest, HidingOrDisablingEndsEditing) {
    const std::vector<std::pair<const char*, std::function<void(EditBox*)>>> rows = {
        {"hidden", [](EditBox* box) { box->setVisible(false); }},
        {"disabled", [](EditBox* box) { box->setEnabled(false); }},
    };
    for (const auto& [name, turnOff] : rows) {
        SCOPED_TRACE(name);
        log.clear();
        // Each row gets its own box, since the one before was turned off and removed.
        EditBox* box = makeBox(&a);
        box->beginEditing();
        turnOff(box);
        EXPECT_EQ(EditBox::getFocused(), nullptr);
        // The box is still in the scene but no longer focused, so the key changes nothing.
        box->typeText("x");
        EXPECT_EQ(box->getText(), "");
        EXPECT_EQ(log, (Log{"a:begin", "a:end"}));
        box->removeFromParent();
    }
    // Showing a box that is not editing calls nothing.
    log.clear();
    EditBox* shown = makeBox(&a);
    shown->setVisible(false);
    shown->setVisible(true);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace testing
}  // namespace eng
