#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "ui/OnTopObjectUtil.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng
class LabelUtil;

// The modal dialog: one button (message) or two (confirm). Only one is ever on screen: each
// show step first closes every dialog in the scene, so the newest request wins. It sits on the
// running scene at z 10000 and swallows every touch; its buttons are served first.
//
// The dialog holds its target weakly: a target freed while the dialog is open is not called,
// the tap only closes the dialog.
class DialogUtil : public OnTopObjectUtil {
public:
    enum Kind { CONFIRM = 0, MESSAGE = 1 };

    static constexpr int kZOrder = 10000;
    static constexpr int kTouchPriority = -100000;
    static constexpr int kMenuTouchPriority = -100001;

    // Shown at the next scheduler tick. Target and selector may be null. The dialog does not keep
    // its target alive unless `holdTarget` (for a target nothing else holds until the OK).
    static void showMessageDialog(const std::string& text, eng::Ref* target = nullptr,
                                  eng::SEL_MenuHandler onOk = nullptr, int tag = 0, bool holdTarget = false);
    // Cancel on the left, OK on the right.
    static void showConfirmDialog(const std::string& text, eng::Ref* target, eng::SEL_MenuHandler onOk,
                                  eng::SEL_MenuHandler onCancel, int tag = 0);

    DialogUtil();
    ~DialogUtil() override;

    const char* typeName() const override { return "DialogUtil"; }
    void describe(std::string& out) const override;

    // Close sound, touch off, out of the scene. A second call does nothing.
    virtual void close();

    const std::string& getText() const { return m_text; }
    int getKind() const { return m_kind; }
    eng::Sprite* getPanel() const { return m_panel; }
    eng::Menu* getMenu() const { return m_menu; }

    void onEnter() override;

protected:
    void showSchedule(float dt);
    void priShowMessageDialog();
    void priShowConfirmDialog();
    // Builds the cover, panel, title and menu shared by both kinds.
    void buildFrame();
    // The cached label of the text (one label per distinct text).
    LabelUtil* cacheString(const std::string& text);
    void addString(const std::string& text);
    void onButtonOneClicked(eng::Ref* sender);
    void onButtonTwoClicked(eng::Ref* sender);

    std::string m_text;
    eng::WeakRef<eng::Ref> m_target;
    eng::RefPtr<eng::Ref> m_heldTarget;  // released with the dialog, OK or not
    eng::SEL_MenuHandler m_okSelector = nullptr;
    eng::SEL_MenuHandler m_cancelSelector = nullptr;
    int m_kind = MESSAGE;
    int m_tag = 0;  // stored for callers, never read here
    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    bool m_closed = false;

private:
    static void schedule(DialogUtil* dialog);
};
