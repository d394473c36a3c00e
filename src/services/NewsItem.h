/*
 * Declares the table cell for a notice title, which its table fills with setData and then marks
 * with showSelect each time the cell is used.
 */
#pragma once

#include "engine/views/TableViewCell.h"

namespace eng {
class Sprite;
}
class LabelUtil;
struct st_newsdata;

// One notice title row; read notices and the selected row show the title in green.
class NewsItem : public eng::TableViewCell {
public:
    // NewsView reports these same sizes to the table, so row spacing and cell content agree.
    static constexpr float kWidth = 455;
    static constexpr float kHeight = 110;
    static constexpr size_t kTitleLength = 23;

    static NewsItem* create();
    bool init() override;
    const char* typeName() const override { return "NewsItem"; }

    void setData(const st_newsdata& notice);
    void showSelect(bool on);
    void setHighlight(bool on);

    LabelUtil* getTitleLabel() const { return m_title; }
    eng::Sprite* getSelection() const { return m_selection; }

private:
    // The cell's children, set by init, which fails unless all three exist.
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_selection = nullptr;
    LabelUtil* m_title = nullptr;
};
