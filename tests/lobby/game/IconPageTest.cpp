/*
 * Plays touches on the lobby's icon page and checks which game opens: a tap on an icon opens that
 * icon's game, and a finger that strays too far opens nothing. The fixture configures eight games,
 * builds the layer and only then signs in. Both tests look an icon up by its game id, drag a
 * finger from its centre and read the id left in the recording connection. That connection keeps
 * the last id it was given, so it has to be cleared before each touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "lobby/GameListLayer.h"
#include "lobby/NewGameItem.h"
#include "lobby/NewGameListContain.h"
#include "lobby/NewPageGame.h"
#include "lobby/TapMenu.h"
#include "ui/PageView.h"

using namespace lobbytest;

namespace {

class IconPageTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        configure(
            "\"Poker\":\"127.0.0.1:x:7001\",\"TienLenDL\":\"127.0.0.1:x:7002\",\"XocXoc\":\"127.0.0.1:x:"
            "7003\","
            "\"Lieng\":\"127.0.0.1:x:7004\",\"Samloc\":\"127.0.0.1:x:7005\",\"BauCua\":\"127.0.0.1:x:7006\","
            "\"BaCay\":\"127.0.0.1:x:7007\",\"TienLenTT\":\"127.0.0.1:x:7008\"");
        // Signed in after the first entry, whose token login then has nothing to send.
        layer = GameListLayer::create();
        scene->addChild(layer);
        frame();
        signIn();
        ASSERT_NE(layer->getIconPage(), nullptr);
        events.clear();
    }
    // Returns null when no icon carries the id. The cast skips menu children of other types.
    NewGameItem* icon(const std::string& game) const {
        for (eng::Node* child : layer->getIconPage()->getPage()->getMenu()->getChildren())
            if (auto* item = dynamic_cast<NewGameItem*>(child))
                if (item->getGameId() == game) return item;
        return nullptr;
    }
    // A finger that lands on the icon's centre and lifts `dx`, `dy` away.
    void drag(NewGameItem* item, float dx, float dy) {
        const eng::Size size = item->getContentSize();
        const eng::Vec2 at = item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        director()->touchBegan(1, at);
        frame();
        // The finger travels in two steps and lifts where the second one ended: for a `dx` of 20
        // it is at 10, then at 20.
        director()->touchMoved(1, eng::Vec2(at.x + dx / 2, at.y + dy / 2));
        director()->touchMoved(1, eng::Vec2(at.x + dx, at.y + dy));
        director()->touchEnded(1, eng::Vec2(at.x + dx, at.y + dy));
        frame();
    }

    GameListLayer* layer = nullptr;
};

TEST_F(IconPageTest, EveryIconOpensItsOwnGame) {
    // In creation order: the top row, then the bottom row; the xoc dia icon opens "XocXoc".
    const std::vector<std::pair<std::string, eng::Vec2>> icons = {
        {"Poker", {25, 525}},  {"TienLenDL", {275, 525}}, {"XocXoc", {525, 525}}, {"Lieng", {775, 525}},
        {"Samloc", {25, 255}}, {"BauCua", {275, 255}},    {"BaCay", {525, 255}},  {"TienLenTT", {775, 255}},
    };
    for (const auto& expected : icons) {
        SCOPED_TRACE(expected.first);
        NewGameItem* item = icon(expected.first);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getPosition(), expected.second);
        connection.gameId.clear();
        drag(item, 0, 0);
        EXPECT_EQ(connection.gameId, expected.first);
    }
    // One page only: the dots stay invisible and the pager never shows a second page.
    EXPECT_EQ(layer->getIconPage()->getPageView()->getLastPage(), 0);
    EXPECT_EQ(layer->getIconPage()->getChildByTag(0)->getOpacity(), 0);
    EXPECT_EQ(layer->getIconPage()->getChildByTag(1)->getOpacity(), 0);
}

TEST_F(IconPageTest, TwentyPointTapRule) {
    struct Row {
        float dx, dy;
        bool opens;
    };
    // The limit holds for each axis by itself and includes 20: (-20, 20) is about 28 points away
    // in a straight line and still opens, while (21, 0) does not.
    for (const Row& row : {Row{0, 0, true}, Row{20, 0, true}, Row{0, -20, true}, Row{-20, 20, true},
                           Row{21, 0, false}, Row{0, 21, false}, Row{-21, -5, false}}) {
        SCOPED_TRACE(::testing::Message() << row.dx << "," << row.dy);
        connection.gameId.clear();
        drag(icon("BaCay"), row.dx, row.dy);
        EXPECT_EQ(connection.gameId, row.opens ? "BaCay" : "");
        // Checked after refused taps as well, because the next row starts its touch on the same
        // menu.
        EXPECT_EQ(layer->getIconPage()->getPage()->getMenu()->getState(), eng::Menu::State::WAITING);
    }
}

}  // namespace
