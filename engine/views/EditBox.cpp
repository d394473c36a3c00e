/*
 * Runs a one-line text field: a tap starts an editing session, and typed or host-supplied text
 * ends up in the field's labels. A static pointer names the box being edited; typing, deleting and
 * finishing do nothing on a box that is not that one. Text is stored in m_text first, and
 * refreshDisplay derives the masked string and the label visibility from it. Sessions start in
 * beginEditing and end in finishEditing, or without any delegate call when the box leaves the
 * stage. Delegates may call back into the box, so focus and text are settled before they are told.
 */
#include "engine/views/EditBox.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/label/TextLayout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"

namespace eng {

// A plain pointer that keeps nothing alive: finishEditing, onExit and the destructor clear it so
// that it never names a box that is gone.
EditBox* EditBox::s_focused = nullptr;
std::function<void(const EditBox::HostTextRequest&)> EditBox::s_hostOpener;

namespace {
constexpr float kDefaultFontSize = 20;
}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground, pressedBackground)) {
        // The box has not been given to the autorelease pool yet, so a failed init has to delete
        // it here.
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                              Scale9Sprite* pressedBackground) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_normalBackground = normalBackground;
    m_pressedBackground = pressedBackground;
    // The negative order puts the backgrounds behind the labels, which are added with the default
    // order.
    if (m_normalBackground) addChild(m_normalBackground, -1);
    if (m_pressedBackground) {
        addChild(m_pressedBackground, -1);
        m_pressedBackground->setVisible(false);
    }
    m_label = Label::create("", "", kDefaultFontSize);
    m_placeholderLabel = Label::create("", "", kDefaultFontSize);
    m_placeholderLabel->setColor(Color3B(166, 166, 166));
    for (Label* label : {m_label, m_placeholderLabel}) {
        // With the anchor at the left edge and mid-height, layoutChildren can place the text by
        // its inset and the box's half height.
        label->setAnchorPoint(Vec2(0, 0.5f));
        addChild(label);
    }
    // Comes after the children are created, because the resize is what positions them and
    // stretches the backgrounds.
    setContentSize(size);
    refreshDisplay();
    return true;
}

EditBox::~EditBox() {
    if (s_focused == this) s_focused = nullptr;
}

void EditBox::describe(std::string& out) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " priority=%d", m_touchPriority);
    out += buf;
    if (!m_enabled) out += " disabled";
    if (isEditing()) out += " editing";
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutChildren();
}

// Places the children for the current size: a 200x40 box centres its backgrounds at (100,20) and
// starts both labels at (5,20). The null checks allow for absent backgrounds and for a resize
// before the labels exist.
void EditBox::layoutChildren() {
    const Size& size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    for (Scale9Sprite* bg : {m_normalBackground, m_pressedBackground}) {
        if (!bg) continue;
        bg->setAnchorPoint(Vec2(0.5f, 0.5f));
        bg->setPosition(centre);
        bg->setPreferredSize(size);
    }
    if (m_label) m_label->setPosition(kTextInset, size.height / 2);
    if (m_placeholderLabel) m_placeholderLabel->setPosition(kTextInset, size.height / 2);
}

// ---------------------------------------------------------------- text

void EditBox::setText(const std::string& text) {
    m_text = text;
    refreshDisplay();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refreshDisplay();
}

// The choice depends on m_text, as the label visibility does in refreshDisplay, so this matches
// what is on screen.
const std::string& EditBox::getDisplayedText() const {
    return m_text.empty() ? m_placeholder : m_displayed;
}

void EditBox::refreshDisplay() {
    if (m_inputFlags & PASSWORD) {
        m_displayed.clear();
        // Counts code points, not bytes, so a two-byte letter adds one mask character: "é1" shows
        // as "**".
        const size_t count = utf8Length(m_text);
        for (size_t i = 0; i < count; ++i) m_displayed += kPasswordMask;
    } else {
        m_displayed = m_text;
    }
    // Before init has made the labels, only the strings are kept; init calls this again once they
    // exist.
    if (!m_label) return;
    m_label->setString(m_displayed);
    m_placeholderLabel->setString(m_placeholder);
    m_label->setVisible(!m_text.empty());
    m_placeholderLabel->setVisible(m_text.empty());
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontName(const std::string& fontName) {
    m_label->setFontName(fontName);
}
void EditBox::setFontSize(float fontSize) {
    m_label->setFontSize(fontSize);
}
void EditBox::setFontColor(const Color3B& color) {
    m_label->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const std::string& fontName) {
    m_placeholderLabel->setFontName(fontName);
}
void EditBox::setPlaceholderFontSize(float fontSize) {
    m_placeholderLabel->setFontSize(fontSize);
}
void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderLabel->setColor(color);
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlags |= flag;
    // Adding PASSWORD has to mask text that is already in the box.
    refreshDisplay();
}

// Returns the part of the input that still fits. With a maximum of 5 and 3 code points used, 2
// more are let in; with no maximum the input is only sanitised.
std::string EditBox::capToMaxLength(const std::string& utf8, size_t alreadyUsed) const {
    if (m_maxLength <= 0) return utf8Sanitize(utf8);
    // Text set from code may already exceed the maximum, and the unsigned subtraction would then
    // wrap to a huge number, so the room becomes 0.
    const size_t room = alreadyUsed < size_t(m_maxLength) ? size_t(m_maxLength) - alreadyUsed : 0;
    return utf8Sanitize(utf8Cut(utf8, room));
}

// ---------------------------------------------------------------- editing

void EditBox::beginEditing() {
    // Starting again on the focused box does nothing, so there is no second did-begin and no
    // second host dialog.
    if (!m_enabled || s_focused == this) return;
    // Holds the box for the whole call, since a delegate may drop the last other reference to it.
    RefPtr<EditBox> self(this);
    if (s_focused) s_focused->endEditing();
    if (s_focused) return;  // the other box's delegate began editing elsewhere
    s_focused = this;
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    // The did-begin handler may have ended this session or moved the focus, and a dialog opened
    // now would answer for the wrong box.
    if (s_focused != this || !s_hostOpener) return;
    HostTextRequest request;
    request.inputMode = m_inputMode;
    request.inputFlags = m_inputFlags;
    request.returnType = m_returnType;
    request.maxLength = m_maxLength;
    request.text = m_text;
    s_hostOpener(request);
}

// Common end of a session. A null hostText keeps the text as typed, while an empty string is a
// real answer that clears the box.
void EditBox::finishEditing(bool byReturn, const std::string* hostText) {
    if (s_focused != this) return;
    RefPtr<EditBox> self(this);
    // Cleared before any delegate call, so a handler that ends editing again, for example by
    // hiding the box, returns at the check above, and one that starts editing elsewhere finds the
    // focus free.
    s_focused = nullptr;
    if (hostText) {
        const std::string text = capToMaxLength(*hostText, 0);
        if (text != m_text) {
            setText(text);
            if (m_delegate) m_delegate->editBoxTextChanged(this, text);
        }
    }
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (byReturn && m_delegate) m_delegate->editBoxReturn(this);
}

// Appends as much as fits: with a maximum of 5, "abc" plus "xyz" becomes "abcxy". When nothing
// fits, the delegate is not called.
void EditBox::typeText(const std::string& utf8) {
    if (s_focused != this) return;
    const std::string added = capToMaxLength(utf8, utf8Length(m_text));
    if (added.empty()) return;
    setText(m_text + added);
    const std::string text = m_text;  // the delegate may change the box's text
    if (m_delegate) m_delegate->editBoxTextChanged(this, text);
}

void EditBox::deleteBackward() {
    if (s_focused != this || m_text.empty()) return;
    // Works on decoded code points so that a multi-byte character goes as a whole. A symbol built
    // from several code points loses just its last one.
    std::u32string points = utf8Decode(m_text);
    points.pop_back();
    setText(utf8Encode(points));
    const std::string text = m_text;
    if (m_delegate) m_delegate->editBoxTextChanged(this, text);
}

void EditBox::setHostTextInput(std::function<void(const HostTextRequest&)> opener) {
    s_hostOpener = std::move(opener);
}

void EditBox::onHostTextResult(const std::string& text) {
    if (!s_focused) {
        ENG_LOGW("EditBox: host text result ignored: no box is editing");
        return;
    }
    s_focused->finishEditing(true, &text);
}

// The text is copied into the queued task, which runs after this call has returned. The focused
// box is looked up when the task runs, so keys go to whichever box has the focus then, or nowhere.
void EditBox::injectText(const std::string& utf8) {
    Director::getInstance()->runOnMainThread([utf8] {
        if (s_focused) s_focused->typeText(utf8);
    });
}

void EditBox::injectBackspace() {
    Director::getInstance()->runOnMainThread([] {
        if (s_focused) s_focused->deleteBackward();
    });
}

void EditBox::injectReturn() {
    Director::getInstance()->runOnMainThread([] {
        if (s_focused) s_focused->pressReturn();
    });
}

void EditBox::injectEscape() {
    Director::getInstance()->runOnMainThread([] {
        if (s_focused) s_focused->endEditing();
    });
}

// ---------------------------------------------------------------- touch

void EditBox::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // An unregistered box just keeps the number; onEnter or setTouchEnabled passes it on when
    // registering.
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void EditBox::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Off stage the flag is enough, as onEnter reads it and registers the box.
    if (!isRunning()) return;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (enabled) {
        dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    } else {
        dispatcher->removeDelegate(this);
        // Once unregistered, the box would not hear the end of a touch in progress, and a leftover
        // m_tracking would make onTouchBegan refuse every later touch.
        m_tracking = false;
        setPressed(false);
    }
}

void EditBox::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        m_tracking = false;
        setPressed(false);
        // Last, because it may call the delegate, which then sees the box already disabled and
        // released.
        endEditing();
    }
}

void EditBox::setVisible(bool visible) {
    if (!visible) endEditing();
    Node::setVisible(visible);
}

void EditBox::setPressed(bool pressed) {
    m_pressed = pressed;
    // Without a pressed background the normal one must stay visible, or the box would have none
    // during a press.
    if (!m_pressedBackground) return;
    m_pressedBackground->setVisible(pressed);
    if (m_normalBackground) m_normalBackground->setVisible(!pressed);
}

bool EditBox::isVisibleOnStage() const {
    if (!isRunning()) return false;
    // A hidden ancestor hides the box too, so the whole parent chain is checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool EditBox::containsTouch(const Touch* touch) const {
    const Size& size = getContentSize();
    // The test is made in the box's own space, so its position, scale and rotation are already
    // accounted for.
    return Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool EditBox::onTouchBegan(Touch* touch) {
    // The m_tracking check turns away a second finger while the first is still down.
    if (m_tracking || !m_enabled || !m_touchEnabled || !isVisibleOnStage() || !containsTouch(touch))
        return false;
    m_tracking = true;
    setPressed(true);
    return true;
}

void EditBox::onTouchMoved(Touch* touch) {
    // Sliding off the box shows it released, and sliding back shows it pressed again; the touch
    // stays tracked in both cases.
    if (m_tracking) setPressed(containsTouch(touch));
}

void EditBox::onTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    // The press is cleared before editing begins, because beginEditing can run delegate code that
    // hides, disables or removes the box.
    m_tracking = false;
    setPressed(false);
    if (containsTouch(touch)) beginEditing();
}

void EditBox::onTouchCancelled(Touch* /*touch*/) {
    m_tracking = false;
    setPressed(false);
}

void EditBox::onEnter() {
    Node::onEnter();
    if (m_touchEnabled)
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

void EditBox::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    m_tracking = false;
    setPressed(false);
    // Leaving the stage drops the focus quietly: the screen around it is going, and a late host
    // answer must not reach it.
    if (s_focused == this) s_focused = nullptr;
    Node::onExit();
}

}  // namespace eng
