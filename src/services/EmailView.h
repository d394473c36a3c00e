#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/views/TableView.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Menu;
class Scale9Sprite;
}  // namespace eng
class HeaderLayout;
class LabelUtil;

// The mail box: the player's portal mails by title; a tap opens one in the detail dialog,
// asking the portal for its text the first time. Records outlive the box (EmailVO).
class EmailView : public eng::LayerColor, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -9000;
    static constexpr int kDetailZ = 10;

    static EmailView* create(HeaderLayout* header);
    bool initWithHeader(HeaderLayout* header);
    const char* typeName() const override { return "EmailView"; }

    // Plays the show-window sound and makes the box visible.
    void show();
    void requestListTitle();
    void requestDetail(int id);
    void onListTitleResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onDetailResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onClickClose(eng::Ref* sender);
    // Spinner on (table touches off) or off.
    void onShowLoad(bool show);
    bool onTouchBegan(eng::Touch* touch) override;

    eng::TableView* getTable() const { return m_table; }
    LabelUtil* getEmptyLabel() const { return m_empty; }
    eng::Scale9Sprite* getPanel() const { return m_panel; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(eng::TableView* table, eng::TableViewCell* cell) override;

private:
    void openDetail(int id);

    eng::WeakRef<HeaderLayout> m_header;
    eng::Scale9Sprite* m_panel = nullptr;
    LabelUtil* m_empty = nullptr;
    eng::TableView* m_table = nullptr;
    int m_selectedRow = -1;
};
