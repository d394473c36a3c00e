#pragma once

#include <deque>
#include <string>

#include "engine/views/ScrollView.h"

namespace eng {
class Label;
}

// The scrolling chat log: lines of "name: text", newest at the bottom, the name in colour.
// It keeps the newest kMaxLines lines, so a long history costs bounded memory and each line
// costs the same to add.
class TextScroll : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -20000;
    static constexpr size_t kMaxLines = 200;

    static TextScroll* create(const eng::Size& size);
    const char* typeName() const override { return "TextScroll"; }

    // Appends a line; user id -1 is a system line, drawn in its own colours.
    void addNewText(const std::string& name, const std::string& text, bool flag, int userId);
    // Removes every line; the content keeps the height it had grown to.
    void onReset();

    const std::deque<eng::Label*>& getLines() const { return m_lines; }
    eng::Node* getColumn() const { return m_column; }

private:
    bool initWithSize(const eng::Size& size);

    // Drops the oldest line; every kMaxLines drops the column is re-based.
    void dropOldest();

    std::deque<eng::Label*> m_lines;  // owned by the column
    eng::Size m_content;
    eng::Node* m_column = nullptr;
    float m_total = 0;    // heights of the lines added since the last reset or re-base
    float m_dropped = 0;  // heights of the lines dropped since then
    size_t m_drops = 0;
};
