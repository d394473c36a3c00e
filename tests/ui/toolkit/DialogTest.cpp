/*
 * Exercises modal dialogs from the request to the closing tap. A show call only leaves a request;
 * the dialog is built in the next frame, which is why every test runs frame() before looking for
 * it in the scene. Taps go through the director to the menu items, and the handlers of Answers
 * write to a log owned by the test. The Ground node below counts the touches that get past a
 * dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {

using toolkit_test::Ground;

// Records which of its handlers a dialog called.
class Answers : public Ref {
public:
    // The object is autoreleased, so a caller that needs it beyond the current frame must hold it
    // in a RefPtr. The log is only borrowed and has to outlive the object.
    static Answers* make(std::vector<std::string>* log) {
        auto* a = new Answers();
        a->m_log = log;
        a->autorelease();
        return a;
    }
    void onOk(Ref*) { m_log->push_back("ok"); }
    void onCancel(Ref*) { m_log->push_back("cancel"); }
    // Requests a new dialog while the old one is still handling its own tap, so closing the old
    // one must not discard the new request.
    void onOkShowNext(Ref*) {
        m_log->push_back("ok");
        DialogUtil::showMessageDialog("next");
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

class DialogTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ground = Ground::addTo(scene.get());
    }
    std::vector<DialogUtil*> dialogs() const { return all<DialogUtil>(); }
    // Returns null when no dialog is open, so callers check the result before using it. EXPECT is
    // used because ASSERT cannot appear in a function that returns a value.
    DialogUtil* onlyDialog() const {
        std::vector<DialogUtil*> d = dialogs();
        EXPECT_EQ(d.size(), 1u);
        return d.empty() ? nullptr : d[0];
    }
    // The OK and cancel items of a dialog, by their images.
    static MenuItemSprite* button(DialogUtil* dialog, const std::string& image) {
        // Items are matched by a part of their normal image's description, and null means the
        // dialog has no such button. The cast relies on the menu holding only MenuItemSprite
        // children.
        for (Node* n : dialog->getMenu()->getChildren()) {
            auto* item = static_cast<MenuItemSprite*>(n);
            if (describeNode(item->getNormalImage()).find(image) != std::string::npos) return item;
        }
        return nullptr;
    }
    // The extra frame lets the closing of a dialog, or a request made by its handler, take effect
    // before the checks.
    void tap(Node* node) {
        director()->tapNode(node);
        frame();
    }

    Ground* ground = nullptr;
};

TEST_F(DialogTest, ShowsAtTheNextTickAboveEverything) {
    DialogUtil::showMessageDialog("Hello");
    EXPECT_TRUE(dialogs().empty());
    frame();
    DialogUtil* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), scene.get());
    EXPECT_EQ(dialog->getZOrder(), DialogUtil::kZOrder);
    EXPECT_EQ(dialog->getTouchPriority(), DialogUtil::kTouchPriority);
    EXPECT_EQ(dialog->getMenu()->getTouchPriority(), DialogUtil::kMenuTouchPriority);
    // The manager must list exactly the dialog found in the scene, since clearAllDialog works from
    // the manager's side.
    EXPECT_EQ(DialogManager::getIns()->getDialogs(), std::vector<DialogUtil*>{dialog});
    EXPECT_EQ(findByDescription(dialog, "text=\"Hello\"").size(), 1u);
    ASSERT_NE(button(dialog, "util/btn_dongy.png"), nullptr);
    EXPECT_EQ(dialog->getMenu()->getChildrenCount(), 1u);
    // The panel grows from half size.
    EXPECT_LT(dialog->getPanel()->getScale(), 1.0f);
    // Growth is finished within 1.1 seconds; tests that wait this long before tapping do so with
    // the panel at full size.
    advance(1.1f);
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1.0f);
}

TEST_F(DialogTest, NewestRequestWins) {
    DialogUtil::showMessageDialog("first");
    // No frame separates the two requests, so the first is replaced before a dialog is ever built
    // for it. Null target and handlers are accepted.
    DialogUtil::showConfirmDialog("second", nullptr, nullptr, nullptr);
    frame();
    DialogUtil* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "second");
    EXPECT_EQ(dialog->getKind(), DialogUtil::CONFIRM);

    DialogUtil::showMessageDialog("third");
    EXPECT_EQ(onlyDialog(), dialog);  // nothing changes before the show step
    frame();
    ASSERT_NE(onlyDialog(), nullptr);
    EXPECT_EQ(onlyDialog()->getText(), "third");
    EXPECT_EQ(DialogManager::getIns()->getDialogs().size(), 1u);
}

TEST_F(DialogTest, TapOnTheDialogNeverReachesTheScreen) {
    DialogUtil::showMessageDialog("Blocked");
    frame();
    DialogUtil* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    // The same corner is tapped again after the dialog has closed. That second tap reaches the
    // ground, which proves that the zero count here comes from the dialog and not from a spot that
    // takes no touches.
    director()->tap(Vec2(5, 5));              // on the cover
    director()->tapNode(dialog->getPanel());  // on the panel, off the button
    frame();
    EXPECT_EQ(ground->touches, 0);
    EXPECT_EQ(onlyDialog(), dialog);
    tap(button(dialog, "util/btn_dongy.png"));
    EXPECT_TRUE(dialogs().empty());
    director()->tap(Vec2(5, 5));
    frame();
    EXPECT_EQ(ground->touches, 1);
}

TEST_F(DialogTest, TapsThroughAConfirmDialog) {
    std::vector<std::string> log;
    RefPtr<Answers> answers(Answers::make(&log));
    DialogUtil::showConfirmDialog("Leave the table?", answers.get(), menu_selector(Answers::onOk),
                                  menu_selector(Answers::onCancel));
    frame();
    DialogUtil* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    MenuItemSprite* ok = button(dialog, "util/btn_dongy.png");
    MenuItemSprite* cancel = button(dialog, "util/btn_Huy.png");
    ASSERT_TRUE(ok && cancel);
    const float centre = dialog->getPanel()->getContentSize().width / 2;
    EXPECT_EQ(ok->getPosition(), Vec2(centre + 30, 35));
    EXPECT_EQ(cancel->getPosition(), Vec2(centre - 30, 35));
    // The buttons must not overlap, otherwise a tap meant for one could be taken by the other.
    EXPECT_LT(cancel->boundingBox().getMaxX(), ok->boundingBox().getMinX());
    advance(1.1f);
    tap(cancel);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(dialogs().empty());

    // The handlers and the log are reused, so the log now has to show both answers in the order of
    // the taps.
    DialogUtil::showConfirmDialog("Leave the table?", answers.get(), menu_selector(Answers::onOk),
                                  menu_selector(Answers::onCancel));
    frame();
    advance(1.1f);
    tap(button(onlyDialog(), "util/btn_dongy.png"));
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "ok"}));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(ground->touches, 0);
}

TEST_F(DialogTest, MessageFromAnOkHandlerShowsNext) {
    std::vector<std::string> log;
    RefPtr<Answers> answers(Answers::make(&log));
    DialogUtil::showMessageDialog("first", answers.get(), menu_selector(Answers::onOkShowNext));
    frame();
    DialogUtil* first = onlyDialog();
    ASSERT_NE(first, nullptr);
    // Taken before the tap because the dialog is freed by it; from then on only the weak reference
    // may be consulted, not the raw pointer.
    WeakRef<DialogUtil> weakFirst(first);
    director()->tapNode(button(first, "util/btn_dongy.png"));
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    EXPECT_FALSE(weakFirst);
    ASSERT_NE(onlyDialog(), nullptr);
    EXPECT_EQ(onlyDialog()->getText(), "next");
}

TEST_F(DialogTest, FreedTargetIsNeverCalled) {
    std::vector<std::string> log;
    {
        RefPtr<Answers> answers(Answers::make(&log));
        DialogUtil::showConfirmDialog("Gone?", answers.get(), menu_selector(Answers::onOk),
                                      menu_selector(Answers::onCancel));
        frame();  // the pool lets go of the target; only the handle holds it
    }
    DialogUtil* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog does not keep its target alive. With the target gone the button still closes the
    // dialog, and only the handler call is left out.
    tap(button(dialog, "util/btn_dongy.png"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(DialogTest, SameTextReusesItsLabel) {
    DialogUtil::showMessageDialog("Same words");
    frame();
    std::vector<LabelUtil*> first = findAllOfType<LabelUtil>(onlyDialog());
    ASSERT_EQ(first.size(), 1u);
    // A different dialog is shown in between, so the first label has to outlive the dialog it was
    // made for in order to be found again.
    DialogUtil::showMessageDialog("Other words");
    frame();
    DialogUtil::showMessageDialog("Same words");
    frame();
    std::vector<LabelUtil*> again = findAllOfType<LabelUtil>(onlyDialog());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[0]->getColor(), Color3B(255, 255, 255));
    // A reused label must have moved to the new dialog's panel; a child still attached to the old
    // one would not be shown.
    EXPECT_EQ(again[0]->getParent(), onlyDialog()->getPanel());
}

TEST_F(DialogTest, ClosedDialogsLeaveTheManager) {
    DialogUtil::showMessageDialog("one");
    frame();
    // A weak reference does not keep the dialog alive, so it can show when the object is really
    // freed. The dialog leaves the manager and the scene at once, but its memory is checked only
    // after a further frame.
    WeakRef<DialogUtil> weak(onlyDialog());
    DialogManager::getIns()->clearAllDialog();
    EXPECT_TRUE(DialogManager::getIns()->getDialogs().empty());
    EXPECT_TRUE(dialogs().empty());
    frame();
    EXPECT_FALSE(weak);
    // Clearing again with nothing open must be harmless.
    DialogManager::getIns()->clearAllDialog();
}

}  // namespace
