#pragma once

#include <functional>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

class EditBox;
class Label;
class Scale9Sprite;

// Told about an edit box's editing session, in this order: did-begin; text-changed while typing;
// at the end text-changed (when the host's result differs), did-end, then return only when the
// return key ended it. setText() may be called from any of these.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

// A one-line text field. A touch that ends inside begins editing; one box edits at a time. On
// Android the platform layer opens the host's text dialog (setHostTextInput) and hands its answer
// to onHostTextResult on the GL thread; on Linux and in tests the focused box takes keys itself.
// Lengths count code points; UTF-8 is never split. Anchor defaults to the centre.
class EditBox : public Node, public TouchDelegate {
public:
    enum class InputMode { ANY, PHONE_NUMBER };
    // Flags combine.
    enum InputFlag : unsigned {
        PASSWORD = 1u << 0,               // masked display
        SENSITIVE = 1u << 1,              // no prediction
        INITIAL_CAPS_SENTENCE = 1u << 2,  // capitalise sentences
    };
    enum class KeyboardReturnType { DEFAULT, DONE };

    // What the host's text dialog is opened with.
    struct HostTextRequest {
        InputMode inputMode = InputMode::ANY;
        unsigned inputFlags = 0;
        KeyboardReturnType returnType = KeyboardReturnType::DEFAULT;
        int maxLength = 0;  // code points, 0 = none
        std::string text;
    };

    // Shown instead of each code point of a password.
    static constexpr const char* kPasswordMask = "*";
    // Left inset of the text.
    static constexpr float kTextInset = 5.0f;

    // Backgrounds are sized to the box; pressed shows while a finger is down on it.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground,
                           Scale9Sprite* pressedBackground = nullptr);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                         Scale9Sprite* pressedBackground);

    const char* typeName() const override { return "EditBox"; }
    void describe(std::string& out) const override;

    // --- text (no delegate call)
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    // What the box shows: the text (masked for a password) or, when empty, the placeholder.
    const std::string& getDisplayedText() const;

    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName);
    void setPlaceholderFontSize(float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    Label* getTextLabel() const { return m_label; }
    Label* getPlaceholderLabel() const { return m_placeholderLabel; }

    // --- input settings
    // Code points typed at most; 0 or less = no limit. setText() is not cut.
    void setMaxLength(int maxLength) { m_maxLength = maxLength > 0 ? maxLength : 0; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    // Adds a flag to the box's set.
    void setInputFlag(InputFlag flag);
    unsigned getInputFlags() const { return m_inputFlags; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }

    // --- touch
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // Off: a display-only box (touches pass through, editing can still begin from code).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Off: no touch and no editing (a box editing ends its editing).
    void setEnabled(bool enabled);
    // Hidden, a box editing ends its editing: keys must not go on into a box nobody sees.
    void setVisible(bool visible) override;
    bool isEnabled() const { return m_enabled; }

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // --- editing
    // Ends any other box's editing first, then did-begin, then opens the host dialog when set.
    void beginEditing();
    // Ends without the return key.
    void endEditing() { finishEditing(false, nullptr); }
    // Ends with the return key.
    void pressReturn() { finishEditing(true, nullptr); }
    // Appends what fits the max length; one text-changed when the text changed. Focused box only.
    void typeText(const std::string& utf8);
    // Drops the last code point.
    void deleteBackward();
    bool isEditing() const { return s_focused == this; }
    static EditBox* getFocused() { return s_focused; }

    // --- host (Android) path
    // The platform layer's opener of the host text dialog; empty (default) keeps editing in-engine.
    static void setHostTextInput(std::function<void(const HostTextRequest&)> opener);
    // The host dialog's answer, on the GL thread: ends the focused box's editing as by the return
    // key, with that text (cut to the max length). Ignored when no box is editing.
    static void onHostTextResult(const std::string& text);

    // --- desktop keys, queued for the next frame's input step and applied to the focused box.
    // Escape belongs to the focused box when there is one (getFocused()), else it is the back key.
    static void injectText(const std::string& utf8);
    static void injectBackspace();
    static void injectReturn();
    static void injectEscape();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;

protected:
    EditBox() = default;
    ~EditBox() override;

private:
    void finishEditing(bool byReturn, const std::string* hostText);
    void refreshDisplay();
    void layoutChildren();
    void setPressed(bool pressed);
    bool isVisibleOnStage() const;
    bool containsTouch(const Touch* touch) const;
    std::string capToMaxLength(const std::string& utf8, size_t alreadyUsed) const;

    static EditBox* s_focused;
    static std::function<void(const HostTextRequest&)> s_hostOpener;

    std::string m_text;
    std::string m_placeholder;
    std::string m_displayed;
    Label* m_label = nullptr;             // child
    Label* m_placeholderLabel = nullptr;  // child
    Scale9Sprite* m_normalBackground = nullptr;
    Scale9Sprite* m_pressedBackground = nullptr;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::ANY;
    unsigned m_inputFlags = 0;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    int m_touchPriority = 0;
    bool m_touchEnabled = true;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_tracking = false;
    EditBoxDelegate* m_delegate = nullptr;
};

}  // namespace eng
