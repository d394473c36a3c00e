#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/base/HttpRequest.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// The top-gold list at the right of the bet-level screen, fetched for the connected game from
// the portal web host at every connection; it shows RankVO's list.
class RankLayout : public eng::Sprite, public eng::TableViewDataSource, public SocketEventListenter {
public:
    static RankLayout* create();
    using eng::Sprite::init;
    // The panel picture is the view itself.
    bool init(const std::string& panel);
    const char* typeName() const override { return "RankLayout"; }

    void requestTopGame(const std::string& gameKey);
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void reload();
    void updateTop() override { reload(); }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;

    eng::TableView* getTable() const { return m_table; }

    // The top-gold GET of one game, answered to target->selector; shared with the in-game popup.
    static void sendTopGame(const std::string& gameKey, eng::Ref* target, eng::SEL_HttpResponse selector);
    // Takes an answer into RankVO; a missing, failed or unreadable one shows "c_m52" and keeps
    // the list. True when the list was replaced.
    static bool takeTopGame(eng::HttpResponse* response);

private:
    eng::TableView* m_table = nullptr;
};
