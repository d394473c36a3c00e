/*
 * Fetches the top-gold list of one game and shows it in a scrolling table. A request goes through
 * sendTopGame and comes back to onResponse, where takeTopGame parses the body into RankVO; only a
 * replaced list causes a reload. The table then asks this class for the row count, size and cells,
 * all taken from RankVO's shared vector, so no copy of the list is kept here.
 */
#include "lobby/RankLayout.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/RankVO.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "lobby/Q47_RankItem.h"
#include "lobby/RankParser.h"
#include "ui/MessageTipUtil.h"

RankLayout* RankLayout::create() {
    return eng::createRef<RankLayout>(std::string("lobby/topThang.png"));
}

bool RankLayout::init(const std::string& panel) {
    if (!initWithFile(panel)) return false;
    m_table = eng::TableView::create(this, eng::Size(364, 420));
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(28, 40);
    addChild(m_table);
    // Fills the table from whatever RankVO already holds, before any request of this view is
    // answered.
    reload();
    return true;
}

void RankLayout::sendTopGame(const std::string& gameKey, eng::Ref* target, eng::SEL_HttpResponse selector) {
    // Both values are escaped because an '&' or '#' inside one would otherwise end its parameter
    // early.
    const std::string url = "http://" + ConfigLoader::getInstance()->getPortalWebHost() +
                            "/api/top_gold_user.php?gameId=" + eng::HttpClient::escape(gameKey) +
                            "&os=1&v=" + eng::HttpClient::escape(ModelLocator::getVersionCode());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news");
    request->setResponseCallback(target, selector);
    eng::HttpClient::getInstance()->send(request);
}

bool RankLayout::takeTopGame(eng::HttpResponse* response) {
    std::vector<st_Rank> ranks;
    // A failed transfer and an unreadable body both fall through to the same message; only a
    // parsed list returns before it. An empty array counts as parsed, so it clears the list and
    // returns true.
    if (!response || !response->isSucceed()) {
        ENG_LOGW("RankLayout: top list request failed");
    } else if (RankParser::parseTopGame(response->getResponseDataString(), ranks)) {
        RankVO::setRankArr(ranks);
        return true;
    }
    MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS("c_m52"));
    return false;
}

void RankLayout::requestTopGame(const std::string& gameKey) {
    sendTopGame(gameKey, this, httpresponse_selector(RankLayout::onResponse));
}

void RankLayout::onResponse(eng::HttpClient*, eng::HttpResponse* response) {
    if (takeTopGame(response)) reload();
}

void RankLayout::reload() {
    m_table->reloadData();
    // A list of another length starts again at its first row.
    m_table->setContentOffset(m_table->minContainerOffset());
}

eng::Size RankLayout::cellSizeForTable(eng::TableView*) {
    return eng::Size(Q47_RankItem::kWidth, Q47_RankItem::kHeight);
}

unsigned RankLayout::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(RankVO::ranks_arr.size());
}

eng::TableViewCell* RankLayout::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; a new one is made in either case.
    auto* cell = dynamic_cast<Q47_RankItem*>(table->dequeueCell());
    if (!cell) cell = Q47_RankItem::create(cellSizeForTable(table));
    // The bound guards against a list that has shrunk since the table counted its rows. The
    // pointer leads into RankVO's vector, so replacing that list can invalidate it.
    if (idx < RankVO::ranks_arr.size()) cell->setData(&RankVO::ranks_arr[idx]);
    return cell;
}
