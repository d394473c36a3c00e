/*
 * Declares the paged ranking dialog, which holds its own copy of the list and six reusable rows
 * that every page is shown through.
 */
#pragma once

#include <vector>

#include "com/security/model/RankVO.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class RankItem;

// The paged overall top-gold dialog with avatars, six rows a page. Nothing in the running client
// opens it.
class RankDialog : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -1000;
    static constexpr int kRows = 6;
    static constexpr float kPageStep = 36;

    // A dialog exists.
    static bool hasInstance;

    static RankDialog* create();
    RankDialog();
    ~RankDialog() override;
    bool init() override;
    const char* typeName() const override { return "RankDialog"; }

    // Does nothing once the dialog is closed; otherwise either fills the list or closes the
    // dialog.
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void reloadData();
    // Pages count from 0, while the buttons are labelled from 1.
    void selectPage(int page);
    void onPageSelected(eng::Ref* item);
    void close(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch) override;

    eng::Sprite* getPanel() const { return m_panel; }
    const std::vector<eng::MenuItemSprite*>& getPageButtons() const { return m_pageButtons; }
    // Null for an index outside 0 to kRows - 1.
    RankItem* getRow(int i) const { return i >= 0 && i < kRows ? m_rows[i] : nullptr; }
    bool isClosed() const { return m_closed; }

private:
    void request();

    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_pageMenu = nullptr;
    // Plain pointers to children of m_pageMenu, so the vector must be cleared whenever the buttons
    // are removed.
    std::vector<eng::MenuItemSprite*> m_pageButtons;
    RankItem* m_rows[kRows] = {};
    std::vector<st_Rank> m_list;
    // Set by close and never reset.
    bool m_closed = false;
};
