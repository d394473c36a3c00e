/*
 * Shows modal message and confirm dialogs. The static functions fill in a new dialog and schedule
 * it; on the next tick showSchedule closes the listed dialogs, builds the frame and buttons and
 * adds the dialog to the running scene. A button tap calls the matching selector on the target, if
 * it still exists, and then closes the dialog. Text labels come from a process-wide cache and
 * outlive the dialogs that show them, so a label has to be detached from its old panel before it
 * is used again.
 */
#include "ui/DialogUtil.h"

#include <deque>
#include <map>

#include "com/security/model/SoundManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogManager.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {

const char* const kBoldFont = "fonts/UTMNeoSansIntelBold.ttf";
const Color3B kPressedTint(100, 100, 100);

// One label per distinct text, reused whenever the text shows again. Bounded: when full, the
// oldest label not on screen is dropped (a new one of the same text looks the same).
class DialogLabelCache {
public:
    static constexpr size_t kCapacity = 64;

    LabelUtil* find(const std::string& text) const {
        auto it = m_labels.find(text);
        return it == m_labels.end() ? nullptr : it->second.get();
    }
    // Called only after find has missed, so each text stands once in m_order and the map and the
    // queue stay in step.
    void add(const std::string& text, LabelUtil* label) {
        if (m_labels.size() >= kCapacity) evictOne();
        m_labels[text] = label;
        m_order.push_back(text);
    }

private:
    // Walks from the oldest entry and drops the first label without a parent. A label with a
    // parent still belongs to a panel and is passed over; if that holds for all 64, nothing is
    // dropped and the cache grows past its capacity.
    void evictOne() {
        for (auto it = m_order.begin(); it != m_order.end(); ++it) {
            auto found = m_labels.find(*it);
            if (found != m_labels.end() && !found->second->getParent()) {
                m_labels.erase(found);
                m_order.erase(it);
                return;
            }
        }
    }
    std::map<std::string, RefPtr<LabelUtil>> m_labels;
    std::deque<std::string> m_order;
};

DialogLabelCache& labelCache() {
    // Kept for the life of the process.
    static DialogLabelCache* cache = new DialogLabelCache();
    return *cache;
}

}  // namespace

DialogUtil::DialogUtil() = default;

// The manager holds plain pointers, so the entry must go before the memory does. This does nothing
// for a dialog that never entered or was already cleared from the list.
DialogUtil::~DialogUtil() {
    DialogManager::getIns()->unregisterDelegate(this);
}

void DialogUtil::describe(std::string& out) const {
    OnTopObjectUtil::describe(out);
    out += m_kind == CONFIRM ? " kind=confirm" : " kind=message";
}

// Interval 0 with endless repeats would fire every tick; showSchedule unschedules itself on its
// first run, which makes this a one-shot.
void DialogUtil::schedule(DialogUtil* dialog) {
    Director::getInstance()->getScheduler()->schedule(dialog, schedule_selector(DialogUtil::showSchedule), 0,
                                                      Scheduler::kRepeatForever, 0, false);
}

void DialogUtil::showMessageDialog(const std::string& text, Ref* target, SEL_MenuHandler onOk, int tag,
                                   bool holdTarget) {
    DialogUtil* dialog = createRef<DialogUtil>();
    dialog->m_text = text;
    dialog->m_target.reset(target);
    // The weak m_target alone would let the target die before the tap; this second, strong
    // reference keeps it alive as long as the dialog.
    if (holdTarget) dialog->m_heldTarget.reset(target);
    dialog->m_okSelector = onOk;
    dialog->m_kind = MESSAGE;
    dialog->m_tag = tag;
    schedule(dialog);
}

void DialogUtil::showConfirmDialog(const std::string& text, Ref* target, SEL_MenuHandler onOk,
                                   SEL_MenuHandler onCancel, int tag) {
    DialogUtil* dialog = createRef<DialogUtil>();
    dialog->m_text = text;
    dialog->m_target.reset(target);
    dialog->m_okSelector = onOk;
    dialog->m_cancelSelector = onCancel;
    dialog->m_kind = CONFIRM;
    dialog->m_tag = tag;
    schedule(dialog);
}

void DialogUtil::showSchedule(float /*dt*/) {
    // Holds the dialog through the whole step, whatever references the unscheduling gives up.
    RefPtr<DialogUtil> keep(this);
    Director::getInstance()->getScheduler()->unschedule(schedule_selector(DialogUtil::showSchedule), this);
    // Runs before this dialog enters the scene. It is registered only in onEnter, so it is not in
    // the list yet and does not close itself. Of several requests made in one frame, each closes
    // the one shown before it, and the last to run stays.
    DialogManager::getIns()->clearAllDialog();
    if (!Director::getInstance()->getRunningScene()) {
        ENG_LOGW("DialogUtil: dialog not shown: no running scene");
        return;
    }
    if (m_kind == CONFIRM)
        priShowConfirmDialog();
    else
        priShowMessageDialog();
}

// Must run before the buttons are added, since they need m_panel for their positions and m_menu as
// their parent. The text goes in last because its box and position are worked out from the panel
// size.
void DialogUtil::buildFrame() {
    const Size win = Director::getInstance()->getWinSize();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setPosition(0, 0);

    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 120), win.width, win.height);
    cover->setPosition(0, 0);
    addChild(cover);

    m_panel = Sprite::create("util/bgPopup_3.png");
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const Size panel = m_panel->getContentSize();

    Sprite* title = Sprite::create("util/text-thongBao.png");
    title->setPosition(panel.width / 2, panel.height - 55);
    m_panel->addChild(title, 1);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(kMenuTouchPriority);
    m_panel->addChild(m_menu);

    addString(m_text);
}

void DialogUtil::priShowMessageDialog() {
    buildFrame();
    const Size panel = m_panel->getContentSize();
    MenuItemSprite* ok = ButtonUtil::createButtonWithImage("util/btn_dongy.png", kPressedTint, this,
                                                           menu_selector(DialogUtil::onButtonOneClicked));
    ok->setAnchorPoint(Vec2(0.5f, 0));
    ok->setPosition(panel.width / 2, 40);
    m_menu->addChild(ok);
    Director::getInstance()->getRunningScene()->addChild(this, kZOrder);
    // The panel pops from half to full size within one second, with an elastic overshoot.
    m_panel->setScale(0.5f);
    m_panel->runAction(EaseElasticOut::create(ScaleTo::create(1, 1.0f)));
    SoundManager::playShowWindow();
}

void DialogUtil::priShowConfirmDialog() {
    buildFrame();
    const Size panel = m_panel->getContentSize();
    MenuItemSprite* ok = ButtonUtil::createButtonWithImage("util/btn_dongy.png", kPressedTint, this,
                                                           menu_selector(DialogUtil::onButtonOneClicked));
    // OK is anchored at its left edge and Cancel at its right edge, each 30 from the panel's
    // middle, so the gap between them stays 60 whatever the width of the pictures.
    ok->setAnchorPoint(Vec2(0, 0));
    ok->setPosition(panel.width / 2 + 30, 35);
    m_menu->addChild(ok);
    MenuItemSprite* cancel = ButtonUtil::createButtonWithImage("util/btn_Huy.png", kPressedTint, this,
                                                               menu_selector(DialogUtil::onButtonTwoClicked));
    cancel->setAnchorPoint(Vec2(1, 0));
    cancel->setPosition(panel.width / 2 - 30, 35);
    m_menu->addChild(cancel);
    Director::getInstance()->getRunningScene()->addChild(this, kZOrder);
    m_panel->setScale(0.5f);
    m_panel->runAction(EaseElasticOut::create(ScaleTo::create(1, 1.0f)));
    SoundManager::playShowWindow();
}

LabelUtil* DialogUtil::cacheString(const std::string& text) {
    LabelUtil* label = labelCache().find(text);
    if (label) {
        // The label may still hang on the panel of a dialog that was closed earlier in this frame
        // and is not freed yet. A node can have only one parent, so it is detached before
        // addString attaches it to the new panel.
        label->removeFromParentAndCleanup(false);
        return label;
    }
    label = LabelUtil::createLabelUtil(text.c_str(), 25, Color3B(0, 0, 0), kBoldFont);
    if (!label) return nullptr;
    const Size panel = m_panel ? m_panel->getContentSize() : Size();
    // Leaves 75 free on each side and 200 in height: a panel of 600 x 400 gives a text box of 450
    // x 200. The box is set only when the label is created; a cached label keeps it.
    const Size box(panel.width - 150, panel.height - 200);
    // A panel smaller than its margins (a missing picture) keeps the text on one line.
    if (box.width > 0 && box.height > 0) {
        label->setDimensions(box);
        label->setContentSize(box);
    }
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    labelCache().add(text, label);
    return label;
}

void DialogUtil::addString(const std::string& text) {
    LabelUtil* label = cacheString(text);
    if (!label || !m_panel) return;
    const Size panel = m_panel->getContentSize();
    // Labels are created black, so the white shown on the panel is set here, for new and cached
    // ones alike.
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(panel.width / 2, panel.height / 2 + 10);
    m_panel->addChild(label);
}

void DialogUtil::onEnter() {
    OnTopObjectUtil::onEnter();
    DialogManager::getIns()->registerDelegate(this);
}

void DialogUtil::onButtonOneClicked(Ref* sender) {
    if (m_closed) return;
    // The selector may run code that closes this dialog, so a reference is held until the method
    // ends. The close() that follows then does nothing, as m_closed is already set.
    RefPtr<DialogUtil> keep(this);
    SoundManager::playButtonClick();
    Ref* target = m_target.get();
    // The selector runs before close(). A dialog requested from within it is only scheduled, so it
    // appears after this one has gone.
    if (target && m_okSelector) (target->*m_okSelector)(sender);
    close();
}

void DialogUtil::onButtonTwoClicked(Ref* sender) {
    if (m_closed) return;
    RefPtr<DialogUtil> keep(this);
    SoundManager::playButtonClick();
    Ref* target = m_target.get();
    if (target && m_cancelSelector) (target->*m_cancelSelector)(sender);
    close();
}

void DialogUtil::close() {
    if (m_closed) return;
    // Set before anything else, so that calls arriving during the close return at once and further
    // taps are ignored.
    m_closed = true;
    SoundManager::playCloseWindow();
    setTouchEnabled(false);
    // Alive until the end of the frame: the close may come from inside one of its own buttons.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
