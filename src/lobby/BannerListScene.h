#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Layer.h"
#include "lobby/Banners.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Sprite;
}  // namespace eng
class AsyncData;
class PageView;
class RadioMenu;

// A framed, horizontally paged slider of promotional banners from the portal web host, with page
// dots under it, an advance every 3 seconds and a tap that opens a banner's link. One advance
// timer runs at a time; a finger on a banner holds it.
class BannerListScene : public eng::Layer,
                        public TableViewDataSourceUtil,
                        public TableViewDelegateUtil,
                        public SocketEventListenter {
public:
    static constexpr float kAdvanceSeconds = 3.0f;
    static constexpr const char* kPath = "/api/slide.php";
    static constexpr const char* kTag = "news_list";

    static BannerListScene* create() { return eng::createRef<BannerListScene>(); }
    bool init() override;
    ~BannerListScene() override;
    const char* typeName() const override { return "BannerListScene"; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;

    void requestBanner();
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onLoadBannerCompleted(AsyncData* image);
    void setData(const std::vector<bannerdata>& list);
    void calculationNextBanner(float dt);
    void eventChangePageCallback(eng::Node* sender, void* page);
    void onNextPage(eng::Ref* sender);
    void onPrevPage(eng::Ref* sender);
    void selectAction(eng::Ref* /*sender*/) {}

    eng::Size cellSizeForTable(MultiRowTableViewUtil* table) override;
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil* table) override;
    void tableCellTouched(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}

    PageView* getPageView() const { return m_pageView; }
    RadioMenu* getDots() const { return m_dots; }
    const std::vector<bannerdata>& getBanners() const { return m_banners; }
    // The dot shown selected, or -1.
    int getSelectedDot() const;

private:
    void startAdvance();

    PageView* m_pageView = nullptr;
    eng::Sprite* m_frame = nullptr;
    eng::RefPtr<eng::Layer> m_holder;
    RadioMenu* m_dots = nullptr;
    std::vector<bannerdata> m_banners;
    std::vector<bannerdata> m_downloads;
    int16_t m_completed = 0;
};
