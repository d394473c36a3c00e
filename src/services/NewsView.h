#pragma once

#include <string>
#include <vector>

#include "com/security/model/NewsVO.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/views/TableView.h"

namespace eng {
class HttpClient;
class HttpResponse;
class ScrollView;
class Sprite;
}  // namespace eng
class HeaderLayout;
class LabelUtil;

// The notice popup: titles on the right, the selected notice's text on the left with an
// optional link. Reading a notice stores its read mark, which lowers the header's badge.
class NewsView : public eng::LayerColor, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -10001;
    static constexpr int kTablePriority = -10002;
    static constexpr int kLinkMenuTag = 123424;
    static constexpr float kTextViewHeight = 374;
    static constexpr float kRowStep = 75;

    static NewsView* create(HeaderLayout* header);
    bool initWithHeader(HeaderLayout* header);
    const char* typeName() const override { return "NewsView"; }

    void show(bool animate);
    void setData(std::vector<st_newsdata>* list);
    void requestListTitle();
    void requestDetail(int id);
    void onListTitleResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onDetailResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onClickLink(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    void onShowLoad(bool show);
    bool onTouchBegan(eng::Touch* touch) override;

    // The plain GETs, token and version escaped.
    static std::string listUrl();
    static std::string detailUrl(int id);
    // Whether a list of n notices is too short to drag.
    static bool listLocked(size_t n) { return static_cast<float>(n) * kRowStep <= kTextViewHeight; }

    eng::TableView* getTable() const { return m_table; }
    eng::ScrollView* getTextScroll() const { return m_textScroll; }
    LabelUtil* getTextLabel() const { return m_text; }
    LabelUtil* getEmptyLabel() const { return m_empty; }
    eng::Sprite* getPanel() const { return m_panel; }
    int getSelectedRow() const { return m_selected; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(eng::TableView* table, eng::TableViewCell* cell) override;

private:
    void sendGet(const std::string& url, const char* tag, eng::SEL_HttpResponse selector);
    // Shows a loaded notice; `extra` is added to the text height before the scroll check.
    void showText(const st_newsdata& notice, float extra);
    void addLinkBtn(const st_newsdata& notice);
    void removeLinkBtn();

    eng::WeakRef<HeaderLayout> m_header;
    std::vector<st_newsdata>* m_list = nullptr;
    eng::Sprite* m_panel = nullptr;
    LabelUtil* m_empty = nullptr;
    LabelUtil* m_text = nullptr;
    eng::ScrollView* m_textScroll = nullptr;
    eng::TableView* m_table = nullptr;
    st_newsdata m_linked;
    int m_selected = -1;
};
