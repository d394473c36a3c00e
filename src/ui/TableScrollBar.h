#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"

// A horizontal scroll thumb of three pieces (caps and a stretched middle) sized from a table's
// view and content widths.
class TableScrollBar : public eng::Layer {
public:
    static TableScrollBar* create(const std::string& left, const std::string& middle,
                                  const std::string& right);
    bool initWithFiles(const std::string& left, const std::string& middle, const std::string& right);
    const char* typeName() const override { return "TableScrollBar"; }

    void setMinWidth(float width) { m_minWidth = width; }
    // Thumb width: the view's share of the content, at least the minimum width, at most the view.
    void setTableView(eng::ScrollView* table);
    void onTableScroll() {}
    float getThumbWidth() const { return m_thumbWidth; }

private:
    eng::Sprite* m_left = nullptr;
    eng::Sprite* m_middle = nullptr;
    eng::Sprite* m_right = nullptr;
    float m_minWidth = 50;
    float m_thumbWidth = 0;
    eng::WeakRef<eng::ScrollView> m_table;
};
