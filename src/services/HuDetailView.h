/*
 * Declares the popup that fetches jackpot records, splits them into pages and feeds them to a
 * table as its data source and delegate. Records flow from m_records, the full sorted list, to
 * m_page, the slice on show, which the three table callbacks read. The reading, paging and layout
 * arithmetic is static and works without an instance, while the other methods expect a successful
 * init.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/views/TableView.h"
#include "services/Hu_HistoryItem.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Menu;
class MenuItemSprite;
class Node;
class ScrollView;
class Sprite;
}  // namespace eng
class LabelUtil;

// The jackpot history popup: a paged list of jackpot wins (8 a page) and a help page.
class HuDetailView : public eng::LayerColor, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr size_t kPageRows = 8;
    // Tags of the tab buttons; onClickTab tells the two by them.
    static constexpr int kListTab = 123;
    static constexpr int kHelpTab = 124;

    static HuDetailView* create();
    bool init() override;
    const char* typeName() const override { return "HuDetailView"; }

    void setTouchPriority(int priority);
    void requestHistory();
    void onHistoryResponse(eng::HttpClient* client, eng::HttpResponse* response);
    // Reads a history answer body; false when it is no usable answer.
    static bool readHistory(const std::string& body, std::vector<st_Hu_ResultDetail>& out);
    // Pages of n records.
    static size_t pageCount(size_t n) { return (n + kPageRows - 1) / kPageRows; }
    // The records of a page, from the highest position down (records sorted by idx).
    static std::vector<st_Hu_ResultDetail> getData(const std::vector<st_Hu_ResultDetail>& all, size_t page);
    static std::string historyUrl();
    // The left edge that centres a bar whose buttons are 38 wide, half of that per page: 3 pages
    // on a panel 1000 wide give 500 - 57 = 443.
    static float getPositionTabView(size_t pages, float panelWidth) {
        return panelWidth / 2 - 19 * static_cast<float>(pages);
    }

    void setData(const std::vector<st_Hu_ResultDetail>& rows);
    void onTabSelected(eng::Ref* sender);
    void onClickTab(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    void onShowLoad(bool show);
    bool onTouchBegan(eng::Touch* touch) override;

    const std::vector<st_Hu_ResultDetail>& getRecords() const { return m_records; }
    const std::vector<st_Hu_ResultDetail>& getPage() const { return m_page; }
    // The number of buttons in the bar, not the buttons themselves.
    size_t getPageButtons() const { return m_pageButtons.size(); }
    bool isListShown() const;
    bool isHelpShown() const;
    LabelUtil* getEmptyLabel() const { return m_empty; }
    eng::Sprite* getHeader() const { return m_header; }
    eng::Node* getPageBar() const;
    // Any tag other than kListTab returns the help tab.
    eng::MenuItemSprite* getTabButton(int tag) const { return tag == kListTab ? m_listTab : m_helpTab; }
    eng::MenuItemSprite* getPageButton(size_t n) const {
        return n < m_pageButtons.size() ? m_pageButtons[n] : nullptr;
    }
    eng::TableView* getTable() const { return m_table; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    // The delegate is installed in init, but touching a row does nothing.
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

private:
    void buildPageBar();
    void selectPage(size_t page);

    eng::Sprite* m_panel = nullptr;
    eng::Sprite* m_header = nullptr;
    LabelUtil* m_empty = nullptr;
    eng::TableView* m_table = nullptr;
    eng::ScrollView* m_help = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::Menu* m_pageMenu = nullptr;
    eng::MenuItemSprite* m_listTab = nullptr;
    eng::MenuItemSprite* m_helpTab = nullptr;
    // Plain pointers to children of m_pageMenu, replaced as a set by buildPageBar.
    std::vector<eng::MenuItemSprite*> m_pageButtons;
    std::vector<st_Hu_ResultDetail> m_records;
    // Change it through setData, so that the table is reloaded with it.
    std::vector<st_Hu_ResultDetail> m_page;
    // These three references own the nodes that a tab switch takes out of the panel; the plain
    // pointers above refer to the same objects.
    eng::RefPtr<eng::TableView> m_tableKeep;
    eng::RefPtr<eng::ScrollView> m_helpKeep;
    eng::RefPtr<eng::Menu> m_pageKeep;
    bool m_loaded = false;
};
