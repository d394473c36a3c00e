#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng

// The frame the Mini Poker popups share: a panel that takes every touch, a close button, a title
// and column headers; the paged lists add their page buttons through it.
class MP_Popup : public eng::Layer {
public:
    static constexpr int kTouchPriority = -10002;
    static constexpr int kRowsPerPage = 5;
    // Where the rows of a page sit in the panel, top row first.
    static constexpr float kRowY[kRowsPerPage] = {380, 310, 240, 170, 100};

    // Page buttons for `rows` rows: (rows - 1) / 5 + 1, one for an empty list, at most `cap`.
    static int pageCount(size_t rows, int cap);

    bool onTouchBegan(eng::Touch* touch) override;
    void onClose(eng::Ref* sender);
    const char* typeName() const override { return "MP_Popup"; }

    eng::Sprite* getPanel() const { return m_panel; }
    eng::MenuItemSprite* getCloseButton() const { return m_closeBtn; }
    const std::vector<eng::MenuItemSprite*>& getPageButtons() const { return m_pageButtons; }
    int getSelectedPage() const { return m_page; }

protected:
    bool initFrame(const char* title);
    eng::Label* addHeader(const std::string& text, float x);
    // The column headers, by message key and x.
    void addHeaders(std::initializer_list<std::pair<const char*, float>> headers);
    // The list's rule `lineFromTop` below the panel's top and its three row bands, the first
    // `firstBandDy` above the panel's middle.
    void addListBands(float lineFromTop, float firstBandDy);
    // One cell a row of a page, at kRowY.
    template <class Cell>
    void addRowCells(std::vector<Cell*>& cells) {
        for (float y : kRowY) {
            Cell* cell = Cell::create();
            placeRowCell(cell, y);
            cells.push_back(cell);
        }
    }
    void placeRowCell(eng::Node* cell, float y);
    // Page `page` of `rows` in the cells (a cell past the last row hidden), its button marked.
    template <class Cell, class Row>
    void showPage(const std::vector<Cell*>& cells, const std::vector<Row>& rows, int page) {
        for (size_t i = 0; i < cells.size(); ++i) {
            const size_t row = static_cast<size_t>(page) * kRowsPerPage + i;
            cells[i]->setVisible(row < rows.size());
            if (row < rows.size()) cells[i]->update(rows[row]);
        }
        markPage(page);
    }
    // Replaces the page buttons with `pages` of them; a tap calls selectPage.
    void buildPageButtons(int pages);
    // Shows only the selected page's button background.
    void markPage(int page);
    virtual void selectPage(int page) = 0;
    void onPageSelected(eng::Ref* sender);

    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::Menu* m_pageMenu = nullptr;
    eng::MenuItemSprite* m_closeBtn = nullptr;
    std::vector<eng::MenuItemSprite*> m_pageButtons;
    int m_page = 0;
};
