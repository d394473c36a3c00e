#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "engine/views/EditBox.h"

// A one-line text field that clears itself when editing begins and calls its insert callback
// (with the widget) when editing ends or return is pressed.
class TextInputUtil : public eng::Layer, public eng::EditBoxDelegate {
public:
    static TextInputUtil* create(const std::string& placeholder);
    bool initWithPlaceholder(const std::string& placeholder);
    const char* typeName() const override { return "TextInputUtil"; }

    void setSize(const eng::Size& size);
    void setCharacterLimit(int limit);
    std::string getText() const;
    void setTouchPriority(int priority);
    void setOnTextInsertCallBackFunc(eng::Ref* target, eng::SEL_CallFuncO selector);
    void setTextAlign(int /*align*/) {}
    void setBackground(const std::string& /*file*/) {}
    eng::EditBox* getEditBox() const { return m_box; }

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxReturn(eng::EditBox* box) override;

private:
    void notifyInsert();

    eng::EditBox* m_box = nullptr;  // child
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFuncO m_selector = nullptr;
};
