/*
 * Covers the windows that open over the Tai Xiu game, and the arithmetic that places the dots in
 * its charts. The two chart tests call static functions and need no scene. The others share a
 * fixture that puts a game view on a running scene and gives the HTTP client a fake transport, so
 * downloads are answered, and requests listed, in memory. A test usually taps a button of the
 * view, steps a frame and then inspects the popup that appeared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/label/Label.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ImageEncoder.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/RankIngame.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_HelpPopup.h"
#include "minigames/taixiu/TX_HistoryItem.h"
#include "minigames/taixiu/TX_HistoryPopup.h"
#include "minigames/taixiu/TX_ThongKeHis.h"
#include "minigames/taixiu/TX_Thongke2.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "ui/AsyncData.h"
#include "ui/ImageSync.h"

namespace {

using Values = std::vector<int8_t>;

TEST(TaiXiuCharts, DiceDotsOfTheLastTwentyGames) {
    Values history;
    // 25 games are five more than the chart keeps, and the values 0 and 7 lie just outside the
    // faces of a die.
    for (int i = 0; i < 25; ++i) history.push_back(static_cast<int8_t>(i % 8));  // 0 to 7
    const auto dots = TX_ThongKeHis::dicePoints(history);
    ASSERT_EQ(dots.size(), 20u);
    // The oldest of the twenty kept is game 5 (value 5).
    struct Row {
        size_t p;
        float x, y;
        int value;
    };
    // A dot's x is 30 + 25 * p, so position 19 lies at 505. For faces 1 to 6, y is 5 + 25 * value,
    // which puts a 5 at 130; values outside that range keep their place in the row but get y = 0.
    // Position 19 is game 24, whose value is 24 % 8 = 0.
    const Row rows[] = {{0, 30, 130, 5}, {1, 55, 155, 6}, {2, 80, 0, 7},
                        {3, 105, 0, 0},  {4, 130, 30, 1}, {19, 505, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.p);
        EXPECT_FLOAT_EQ(dots[r.p].x, r.x);
        EXPECT_FLOAT_EQ(dots[r.p].y, r.y);
        EXPECT_EQ(dots[r.p].value, r.value);
    }
    EXPECT_TRUE(TX_ThongKeHis::dicePoints({}).empty());
}

TEST(TaiXiuCharts, SumDotsOnlyForSumsThreeToEighteen) {
    const auto dots = TX_ThongKeHis::sumPoints({2, 3, 10, 11, 18, 19});
    // The 2 and the 19 get no dot. Each step in the sum raises a dot by 10, from 10 for a 3 to 10
    // + 15 * 10 = 160 for an 18, and the 18 at position 4 has x = 30 + 4 * 25 = 130.
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_FLOAT_EQ(dots[0].x, 55);  // position 1: the 2 before it has no dot but keeps its place
    EXPECT_FLOAT_EQ(dots[0].y, 10);
    EXPECT_FLOAT_EQ(dots[3].x, 130);
    EXPECT_FLOAT_EQ(dots[3].y, 160);
}

class TaiXiuPopupsTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        // The raw pointer is taken before the transport is moved into the client, so the tests can
        // still set answers and read the requests.
        http = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        director()->setFrameSize(1280, 720);
        director()->setDesignResolutionSize(1280, 720);
        director()->runWithScene(eng::Scene::create());
        frame();
        UserVO::setGold(100000);
        view = TX_GameView::create();
        director()->getRunningScene()->addChild(view, 100);
        frame();
    }
    void TearDown() override {
        // ImageSync goes before the HTTP client. The client was handed the transport, so http must
        // not be used after these two lines.
        ImageSync::destroyInstance();
        eng::HttpClient::destroyInstance();
        ModuleTest::TearDown();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame() { director()->stepFrame(1.0f / 60); }
    static void tap(const eng::Node* n) {
        director()->tapNode(n);
        frame();
    }
    // Gives the view n finished games. Die values stay within 1 to 6 and sums within 6 to 16, so
    // every game has a dot in each chart series. Game 0 is 1 + 1 + 4 = 6 and goes to side 1; game
    // 5 is 6 + 3 + 4 = 13 and goes to side 0.
    void showGames(int n) {
        st_TX_GameInfo info;
        info.gameNumber = 77;
        for (int i = 0; i < n; ++i) {
            const int8_t a = static_cast<int8_t>(1 + i % 6), b = static_cast<int8_t>(1 + (i / 2) % 6), c = 4;
            info.dice1History.push_back(a);
            info.dice2History.push_back(b);
            info.dice3History.push_back(c);
            info.sums.push_back(static_cast<int8_t>(a + b + c));
            info.results.push_back(a + b + c > 10 ? 0 : 1);
        }
        // Set apart from the histories, to values that the charts' dice label must repeat.
        info.lastDice = {6, 5, 4};
        view->updateView(info, {}, false, 77, 1);
    }
    // Counts the lines of a freshly drawn frame, so a change made just before the call is already
    // included.
    size_t linesDrawn() {
        frame();
        return director()->getNullRenderer()->frameLines().size();
    }
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& r : http->requests()) urls.push_back(r.url);
        return urls;
    }

    testsupport::RecordingScreenPort port;
    // Not owned: it points into the transport that SetUp handed to the HTTP client.
    eng::FakeHttpTransport* http = nullptr;
    TX_GameView* view = nullptr;
};

TEST_F(TaiXiuPopupsTest, ChartsOpenFromTheStatisticsAndTheirSeriesHideAndShow) {
    showGames(25);
    tap(view->getStatisticsButton());
    TX_Thongke2* stats = view->getStatistics();
    ASSERT_NE(stats, nullptr);
    // With the statistics open nothing draws lines yet, so the counts further down belong to the
    // charts alone.
    EXPECT_EQ(linesDrawn(), 0u);
    tap(stats->getNextButton());
    TX_ThongKeHis* charts = stats->getCharts();
    ASSERT_NE(charts, nullptr);
    EXPECT_FALSE(stats->getNextButton()->isEnabled());
    for (int s = 0; s < TX_ThongKeHis::kSeries; ++s)
        EXPECT_EQ(charts->getDots(static_cast<TX_ThongKeHis::Series>(s)).size(), 20u) << s;
    EXPECT_EQ(charts->getDiceLabel()->getString(), "(6-5-4)");
    // Twenty dots are joined by 19 lines, and there are four series: the three dice and the sum.
    EXPECT_EQ(linesDrawn(), 4u * 19);

    // The sum series off and on again: its dots and lines go and come back at once.
    tap(charts->getCheckBox(TX_ThongKeHis::kSum));
    EXPECT_TRUE(charts->isHidden(TX_ThongKeHis::kSum));
    EXPECT_EQ(charts->getCheckBox(TX_ThongKeHis::kSum)->getChildByTag(TX_ThongKeHis::kMarkTag), nullptr);
    EXPECT_FALSE(charts->getDots(TX_ThongKeHis::kSum)[0]->isVisible());
    EXPECT_EQ(linesDrawn(), 3u * 19);
    tap(charts->getCheckBox(TX_ThongKeHis::kSum));
    EXPECT_NE(charts->getCheckBox(TX_ThongKeHis::kSum)->getChildByTag(TX_ThongKeHis::kMarkTag), nullptr);
    EXPECT_EQ(linesDrawn(), 4u * 19);

    // A new state redraws the open charts from it.
    showGames(6);
    // showGames changes the view's state, and reload() makes the open charts follow it. Six games
    // leave six dots and five lines in each series.
    stats->reload();
    EXPECT_EQ(charts->getDots(TX_ThongKeHis::kDie1).size(), 6u);
    EXPECT_EQ(linesDrawn(), 4u * 5);

    tap(charts->getBackButton());
    EXPECT_EQ(stats->getCharts(), nullptr);
    EXPECT_TRUE(stats->getNextButton()->isEnabled());
    EXPECT_EQ(linesDrawn(), 0u);
}

TEST_F(TaiXiuPopupsTest, RulesPictureComesFromThePortalAndShowsItsTopFirst) {
    const std::string url = TX_HelpPopup::pictureUrl("taixiu_thele.png");
    EXPECT_EQ(url, "http://" + ConfigLoader::getInstance()->getPortalWebHost() + "/static/taixiu_thele.png");
    // Four bytes for each pixel, all the same value. The height of 900 matters, because the
    // picture must be taller than the scroll view for the offset check below to mean anything.
    std::vector<uint8_t> rgba(size_t(300) * 900 * 4, 0x80);
    const std::vector<uint8_t> png = eng::encodePng(300, 900, rgba);
    // The answer has to be registered before the button is tapped, since opening the popup is what
    // starts the download.
    http->answer(url, 200, std::string(png.begin(), png.end()));

    tap(view->getRulesButton());
    auto popups = eng::findAllOfType<TX_HelpPopup>(view);
    ASSERT_EQ(popups.size(), 1u);
    TX_HelpPopup* rules = popups[0];
    EXPECT_EQ(rules->getTouchPriority(), TX_GameView::kTouchPriority - 1000);
    // The picture arrives some frames after the request. The loop ends as soon as the scroll view
    // exists and gives up after four frames, which the next assertion then reports.
    for (int i = 0; i < 4 && !rules->getScroll(); ++i) frame();
    ASSERT_NE(rules->getScroll(), nullptr);
    EXPECT_EQ(rules->getPanel()->getChildByTag(TX_HelpPopup::kLoadingTag), nullptr);
    EXPECT_EQ(requested(), (std::vector<std::string>{url}));
    // Vertical style: the view is 410 high, the picture 900.
    EXPECT_FLOAT_EQ(rules->getScroll()->getContentOffset().y, 410 - 900);

    // A second download of the same picture changes nothing.
    eng::Sprite* picture = rules->getPicture();
    eng::RefPtr<AsyncData> again(new AsyncData());
    // The object starts with one reference from new and the RefPtr adds its own; releasing the
    // first leaves the RefPtr as the sole owner.
    again->release();
    again->texture = picture->getTexture();
    rules->onLoadTheLeComplete(again.get());
    EXPECT_EQ(rules->getPicture(), picture);

    // A touch outside the panel closes it.
    director()->tap(eng::Vec2(5, 5));
    frame();
    EXPECT_TRUE(eng::findAllOfType<TX_HelpPopup>(view).empty());
}

TEST_F(TaiXiuPopupsTest, RankOpensOverTheWindowAndClosingAsksForTheMail) {
    tap(view->getRankButton());
    auto ranks = eng::findAllOfType<RankIngame>(view);
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0]->getZOrder(), 999999);
    // Reset just before the window goes away, so that the requests looked at below come from
    // closing it and not from opening the rank list.
    http->reset();
    // Removal may destroy the window, so view is not used after this line.
    view->removeFromParent();
    frame();
    bool mail = false;
    // Looks for the mail request among whatever else was sent, so the test does not depend on the
    // number or order of requests.
    for (const std::string& u : requested()) mail = mail || u.find("get_news") != std::string::npos;
    EXPECT_TRUE(mail) << "requests: " << requested().size();
}

// Every row of an 8505 answer can be scrolled into view, first row at the top, over the four
// stripes and under the header; closing plays the close sound and only hides the popup.
TEST_F(TaiXiuPopupsTest, HistoryTableScrollsOverEveryRow) {
    tap(view->getHistoryButton());
    TX_HistoryPopup* popup = view->getHistoryPopup();
    ASSERT_NE(popup, nullptr);
    // Twelve rows are more than the view can show at once, which is what makes scrolling
    // necessary. They are handed to setData directly, as no server answers here.
    std::vector<st_TX_ResultDetail> rows(12);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].gameNumber = 100 + static_cast<int32_t>(i);
        rows[i].dice = {3, 2, 3};
        rows[i].side = 1;
    }
    popup->setData(rows);
    frame();
    eng::TableView* table = popup->getTable();
    EXPECT_EQ(popup->numberOfCellsInTableView(table), 12u);
    const float panelWidth = popup->getTable()->getParent()->getContentSize().width;
    EXPECT_EQ(popup->cellSizeForTable(table), eng::Size(panelWidth - 10, TX_HistoryPopup::kCellHeight));
    EXPECT_EQ(table->getViewSize(), eng::Size(panelWidth, TX_HistoryPopup::kTableHeight));

    // The first five rows fill the view from its top.
    for (unsigned i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TX_HistoryItem* item = popup->getItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->columnText(TX_HistoryItem::kGame), std::to_string(100 + i));
        // The cell's position is its lower edge inside the container, so the container's offset
        // and the cell height are added to get its top edge within the view. Row 0 must touch the
        // top of the view, and each later row lies one cell height lower.
        const float top =
            table->getContainer()->getPositionY() + item->getPositionY() + TX_HistoryPopup::kCellHeight;
        EXPECT_NEAR(top, TX_HistoryPopup::kTableHeight - TX_HistoryPopup::kCellHeight * static_cast<float>(i),
                    0.01f);
    }
    // Rows out of view have no item, so getItem gives null for the last row until the table has
    // been scrolled to it.
    EXPECT_EQ(popup->getItem(11), nullptr);
    // Scrolled to its end, the table shows the last row.
    table->setContentOffset(table->maxContainerOffset());
    frame();
    ASSERT_NE(popup->getItem(11), nullptr);
    EXPECT_EQ(popup->getItem(11)->columnText(TX_HistoryItem::kGame), "111");
    EXPECT_EQ(popup->getItem(11)->columnText(TX_HistoryItem::kDice), "(3-2-3)");

    const float panelHeight = popup->getTable()->getParent()->getContentSize().height;
    ASSERT_EQ(popup->getStripes().size(), 4u);
    // Distances from the top of the panel down to the top of each stripe. Since y points up and
    // the anchor is the middle of the top edge, the first stripe sits at panelHeight - 150 and
    // covers 150 to 230. The gaps between stripes are 80, 80 and 100.
    const float tops[] = {150, 310, 470, 650};
    for (size_t i = 0; i < 4; ++i) {
        eng::Node* stripe = popup->getStripes()[i];
        EXPECT_EQ(stripe->getContentSize(), eng::Size(930, 80));
        EXPECT_EQ(stripe->getAnchorPoint(), eng::Vec2(0.5f, 1));
        EXPECT_EQ(stripe->getPosition(), eng::Vec2(panelWidth / 2, panelHeight - tops[i]));
    }
    eng::Sprite* line = popup->getHeaderLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPosition(), eng::Vec2(line->getParent()->getContentSize().width / 2, 0));

    std::vector<std::string> played;
    SoundManager::setPlayObserver([&](const char* file) { played.push_back(file); });
    // Plays the close sound once to learn which file it uses, so the test need not name it. The
    // list is then cleared, and what onClose plays is compared with that copy.
    SoundManager::playCloseWindow();
    const std::vector<std::string> closeSound = played;
    played.clear();
    popup->onClose(nullptr);
    // The observer refers to the local list, so it is taken off before the test ends.
    SoundManager::setPlayObserver(nullptr);
    EXPECT_FALSE(popup->isVisible());
    // Still a child of the view: closing hides the popup without removing it.
    EXPECT_EQ(popup->getParent(), view);
    EXPECT_EQ(played, closeSound);
}

}  // namespace
