#pragma once

#include "engine/scene/Layer.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

class GameListLayer;
class NewPageGame;
class PageView;

// The game page's icon pager: a horizontal page view of one page of game icons, with two page
// dots that stay invisible.
class NewGameListContain : public eng::Layer, public TableViewDataSourceUtil, public TableViewDelegateUtil {
public:
    static constexpr float kWidth = 1150;
    static constexpr float kHeight = 555;
    static constexpr int kPagePriority = -2;

    static NewGameListContain* create(GameListLayer* lobby);
    using eng::Layer::init;
    bool init(GameListLayer* lobby);
    const char* typeName() const override { return "NewGameListContain"; }

    eng::Size cellSizeForTable(MultiRowTableViewUtil* table) override;
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil* table) override;
    void tableCellTouched(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    // Page listener: dot i shows the selected look on page i (pages 0 and 1 only).
    void eventChangePageCallback(eng::Node* view, void* page);

    // The same as the page's icon selector: opens the icon's game. No icon uses it.
    void selectGame(eng::Ref* item);
    // Page buttons of a design with several pages; empty.
    void onNextPage(eng::Ref*) {}
    void onBackPage(eng::Ref*) {}
    void setbtnpage() {}

    PageView* getPageView() const { return m_pageView; }
    NewPageGame* getPage() const { return m_page; }

private:
    GameListLayer* m_lobby = nullptr;
    PageView* m_pageView = nullptr;
    NewPageGame* m_page = nullptr;
};
