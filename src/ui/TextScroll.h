#pragma once

#include <string>
#include <vector>

#include "engine/views/ScrollView.h"

namespace eng {
class Label;
}

// The scrolling chat log: lines of "name: text", newest at the bottom, the name in colour.
class TextScroll : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -20000;

    static TextScroll* create(const eng::Size& size);
    const char* typeName() const override { return "TextScroll"; }

    // Appends a line; user id -1 is a system line, drawn in its own colours.
    void addNewText(const std::string& name, const std::string& text, bool flag, int userId);
    // Removes every line; the content keeps the height it had grown to.
    void onReset();

    const std::vector<eng::Label*>& getLines() const { return m_lines; }
    eng::Node* getColumn() const { return m_column; }

private:
    bool initWithSize(const eng::Size& size);

    std::vector<eng::Label*> m_lines;  // owned by the column
    eng::Size m_content;
    eng::Node* m_column = nullptr;
};
