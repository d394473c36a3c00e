#pragma once

#include <string>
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
