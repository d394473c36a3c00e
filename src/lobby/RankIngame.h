#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/LayerColor.h"
#include "engine/views/TableView.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Sprite;
}  // namespace eng

// The top-gold popup of the door-betting tables and Tai Xiu: the list held now, over a dark
// cover that takes every touch; a tap outside the panel or the close button removes it.
class RankIngame : public eng::LayerColor, public eng::TableViewDataSource, public SocketEventListenter {
public:
    static constexpr int kTouchPriority = -73002;

    static RankIngame* create();
    bool init() override;
    const char* typeName() const override { return "RankIngame"; }

    void reload();
    void updateTop() override { reload(); }
    void requestTopGame(const std::string& gameKey);
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onCloseBtnClicked(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch) override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;

    eng::Sprite* getPanel() const { return m_panel; }
    eng::TableView* getTable() const { return m_table; }

private:
    eng::Sprite* m_panel = nullptr;
    eng::TableView* m_table = nullptr;
};
