/*
 * Covers the rank lists from the raw answer to the rows on screen. RankParser turns a JSON body
 * into st_Rank entries, RankVO keeps the current list in a static array, and the lobby list, the
 * dialog and the in-game popup draw their rows from that array. The parser tests need no scene,
 * while the view tests use scripted HTTP and step frames to let answers arrive. As the array is
 * shared, each view test first fills it with its own entries or has a request fill it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/RankVO.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/Q47_RankItem.h"
#include "lobby/Q47_RankItemIngame.h"
#include "lobby/RankDialog.h"
#include "lobby/RankIngame.h"
#include "lobby/RankItem.h"
#include "lobby/RankLayout.h"
#include "lobby/RankParser.h"
#include "support/SceneChecks.h"

namespace lobbytest {
namespace {

// One parser input with its expected result; `names` is not looked at when the body is to be
// refused.
struct ParseCase {
    const char* name;
    const char* body;
    bool accepted;
    std::vector<std::string> names;  // of the rows read
};

// Broken answers are refused whole; broken rows are skipped or read with defaults.
TEST(RankParserTest, TopGameRows) {
    const ParseCase cases[] = {
        {"empty list", R"({"data":[]})", true, {}},
        {"two rows",
         R"({"data":[{"id":0,"name":"Lan","gold":5000000000,"avt":"u"},{"id":1,"name":"Bình"}]})",
         true,
         {"Lan", "Bình"}},
        {"rows that are no objects", R"({"data":[1,"x",null,{"id":2,"name":"Chi"},[]]})", true, {"Chi"}},
        {"mistyped members", R"({"data":[{"id":"7","name":5,"gold":"big","avt":false}]})", true, {""}},
        {"no array", R"({"data":{"id":1}})", false, {}},
        {"no data", R"({"row":[]})", false, {}},
        {"not an object", R"([{"id":1}])", false, {}},
        {"not JSON", "<html>", false, {}},
        {"cut short", R"({"data":[{"id":1,"na)", false, {}},
    };
    for (const ParseCase& c : cases) {
        // Starts with one blank entry so that both outcomes can be seen: a refused body must leave
        // it, and an accepted one must replace it, even with an empty list.
        std::vector<st_Rank> out = {st_Rank{}};
        const bool ok = RankParser::parseTopGame(c.body, out);
        EXPECT_EQ(ok, c.accepted) << c.name;
        if (!ok) {
            EXPECT_EQ(out.size(), 1u) << c.name << ": a refused answer leaves the list";
            continue;
        }
        std::vector<std::string> names;
        for (const st_Rank& r : out) names.push_back(r.name);
        EXPECT_EQ(names, c.names) << c.name;
    }
    std::vector<st_Rank> out;
    ASSERT_TRUE(
        RankParser::parseTopGame(R"({"data":[{"id":4,"name":"A","gold":5000000000,"avt":"u"}]})", out));
    // This format has a single id, which fills both the rank and the user id.
    EXPECT_EQ(out[0].rank, 4);
    EXPECT_EQ(out[0].userId, 4);
    EXPECT_EQ(out[0].gold, int64_t{5000000000});
    EXPECT_EQ(out[0].avatar, "u");
    ASSERT_TRUE(RankParser::parseTopGame(R"({"data":[{"id":"7","name":5,"gold":"big"}]})", out));
    // The id "7" is a string and is not converted, so the rank falls back to 0, as the gold does.
    EXPECT_EQ(out[0].rank, 0);
    EXPECT_EQ(out[0].gold, 0);
}

TEST(RankParserTest, TopGoldRows) {
    std::vector<st_Rank> out;
    ASSERT_TRUE(RankParser::parseTopGold(
        R"({"row":[{"uid":9,"name":"Lan","gold":12,"avtId":0,"avtUrl":""},7,{"uid":3,"avtId":5,"avtUrl":"http://a"}]})",
        out));
    // Three elements give two rows, as the bare 7 is no object and is skipped.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].userId, 9);
    EXPECT_EQ(out[0].avatarId, 1);  // 0 shows built-in avatar 1
    EXPECT_EQ(out[1].avatarId, 5);
    EXPECT_EQ(out[1].avatar, "http://a");
    EXPECT_EQ(out[1].name, "");
    // This parser wants its array under "row", so a body with only "data" is refused and the two
    // earlier entries stay.
    EXPECT_FALSE(RankParser::parseTopGold(R"({"data":[]})", out));
    EXPECT_EQ(out.size(), 2u);
}

using RankViewTest = LobbyTest;

// Both GET forms go to the portal web host with the query escaped; a failed answer keeps the
// list and says so.
TEST_F(RankViewTest, RequestsAndAnswers) {
    // The scripted transport answers every request, so nothing has to listen on this address.
    ConfigLoader::getInstance()->setConfigHosts("127.0.0.1:9", "127.0.0.1:9");
    // One old entry, so that the two rows found later can only come from the answer.
    RankVO::setRankArr({st_Rank{0, 1, "Old", 1, "", 0}});
    RankLayout* list = RankLayout::create();
    scene->addChild(list);
    http->answerPrefix("http://127.0.0.1:9/api/top_gold_user.php", 200,
                       R"({"data":[{"id":0,"name":"Lan","gold":900},{"id":1,"name":"Binh","gold":800}]})");
    list->requestTopGame("Tien Len&x");
    frames(2);
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(http->requests()[0].tag, "news");
    // A result of 0 means the address starts with this text; the value after "v=" is left open.
    // Unescaped, the "&" in the game name would begin a new parameter.
    EXPECT_EQ(http->requests()[0].url.find(
                  "http://127.0.0.1:9/api/top_gold_user.php?gameId=Tien%20Len%26x&os=1&v="),
              0u);
    ASSERT_EQ(RankVO::ranks_arr.size(), 2u);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 2u);
    auto* first = dynamic_cast<Q47_RankItem*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Lan");

    // Clears the recorded requests and scripted answers, so the next answer can be a failure.
    http->reset();
    http->answerPrefix("http://127.0.0.1:9/api/", 500, "");
    list->requestTopGame("Samloc");
    frames(2);
    EXPECT_EQ(RankVO::ranks_arr.size(), 2u);
    EXPECT_EQ(shown(testsupport::messageText("c_m52")), 1u);

    http->reset();
    http->answerPrefix("http://127.0.0.1:9/cms/production/top_gold.php?data_type=json&os=1&v=", 200,
                       R"({"row":[]})");
    // The test makes no request call here: the dialog asks for its list by itself. The empty
    // answer replaces the two entries, and one page button remains.
    RankDialog* dialog = RankDialog::create();
    scene->addChild(dialog, 100);
    frames(2);
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_TRUE(RankVO::ranks_arr.empty());
    EXPECT_EQ(dialog->getPageButtons().size(), 1u);
}

// In-game rows: blue names for ranks 0 to 2, white from 3; odd ranks on the first background.
TEST_F(RankViewTest, InGameRowColours) {
    std::vector<st_Rank> ranks;
    for (int i = 0; i < 4; ++i) ranks.push_back(st_Rank{i, i, "P" + std::to_string(i), 10, "", 0});
    RankVO::setRankArr(ranks);
    RankIngame* popup = RankIngame::create();
    // The tap below removes the popup from the scene; this reference keeps it alive so that its
    // parent can still be read.
    eng::RefPtr<RankIngame> keep(popup);
    scene->addChild(popup, 10000);
    const eng::Color3B blue(109, 207, 246), white(255, 255, 255);
    for (unsigned i = 0; i < 4; ++i) {
        auto* row = dynamic_cast<Q47_RankItemIngame*>(popup->getTable()->cellAtIndex(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getNameLabel()->getColor(), i <= 2 ? blue : white) << i;
        EXPECT_EQ(row->getOddBackground()->isVisible(), i % 2 == 1);
        EXPECT_EQ(row->getOddBackground()->getOpacity(), 255);
    }
    director()->tap(eng::Vec2(10, 10));
    frame();
    EXPECT_EQ(popup->getParent(), nullptr);
}

// Pages of six: 6 entries give two buttons and an empty second page, 7 one row on it.
TEST_F(RankViewTest, DialogPages) {
    http->answerPrefix("http://", 200, R"({"row":[]})");
    struct Case {
        int entries;
        size_t pages;
        int secondPageRows;
    } cases[] = {{0, 1, 0}, {5, 1, 0}, {6, 2, 0}, {7, 2, 1}, {13, 3, 6}};
    // The button count follows entries / 6 + 1 in integer division: 5 gives 1, 6 gives 2, 13 gives
    // 3. With 13 entries, 7 are left after the first page and the second shows 6 of them.
    for (const Case& c : cases) {
        RankDialog* dialog = RankDialog::create();
        scene->addChild(dialog, 100);
        std::vector<st_Rank> ranks;
        for (int i = 0; i < c.entries; ++i) ranks.push_back(st_Rank{0, i, "N" + std::to_string(i), i, "", 0});
        // Set after the dialog is on the scene, with no frame stepped before the checks, because
        // the empty answer to its own request would clear these entries.
        RankVO::setRankArr(ranks);
        dialog->reloadData();
        ASSERT_EQ(dialog->getPageButtons().size(), c.pages) << c.entries;
        if (c.pages > 1) {
            dialog->onPageSelected(dialog->getPageButtons()[1]);
            int rows = 0;
            for (int i = 0; i < RankDialog::kRows; ++i) rows += dialog->getRow(i)->isVisible() ? 1 : 0;
            EXPECT_EQ(rows, c.secondPageRows) << c.entries;
            // The chosen page is marked by the opacity of its button's normal image: 255 for the
            // current page, 0 for the other.
            EXPECT_EQ(dialog->getPageButtons()[1]->getNormalImage()->getOpacity(), 255);
            EXPECT_EQ(dialog->getPageButtons()[0]->getNormalImage()->getOpacity(), 0);
            if (rows > 0) {
                // The entries were all made with rank 0, so the dialog numbers rows by position:
                // the first row of the second page is 1 * 6 + 0 = 6.
                EXPECT_EQ(dialog->getRow(0)->getRank().rank, RankDialog::kRows);
            }
        }
        dialog->close(nullptr);
        frames(2);
    }
}

// A row that moved on to another player takes no late picture of the one before; a row that is
// gone leaves the router.
TEST_F(RankViewTest, RowAvatarBelongsToTheRowsPlayer) {
    // Answers are held back, so the request for the first player's picture is still open when the
    // row changes to the second.
    http->setHoldAll(true);
    http->answerPrefix("http://img/", 200, "not a picture");
    RankItem* row = RankItem::create(eng::Size(460, 66));
    scene->addChild(row);
    st_Rank a{0, 1, "A", 1, "http://img/a.png", 1};
    st_Rank b{1, 2, "B", 2, "", 2};
    row->setData(&a);
    EXPECT_TRUE(ImageSync::getIns()->isRegistered(row));
    row->setData(&b);
    eng::Node* builtIn =
        row->getAvatarHolder()->getChildren().empty() ? nullptr : row->getAvatarHolder()->getChildren()[0];
    ASSERT_NE(builtIn, nullptr);
    // A late answer built by hand with the first player's address. Its texture is a real one, so a
    // missing picture cannot be the reason the row refuses it.
    AsyncData late;
    late.url = a.avatar;
    late.texture = eng::Sprite::create("lobby/chip.png")->getTexture();
    row->onAvatarLoaded(&late);
    ASSERT_EQ(row->getAvatarHolder()->getChildren().size(), 1u);
    // Compares the node itself, since a swapped picture would also leave exactly one child.
    EXPECT_EQ(row->getAvatarHolder()->getChildren()[0], builtIn);
    // The scene may hold the last reference, so from here on the test uses `row` only as a key to
    // look up.
    row->removeFromParent();
    frame();
    EXPECT_FALSE(ImageSync::getIns()->isRegistered(row));
    // The held answer arrives after the row is gone, and the frames that follow must handle it
    // without a receiver.
    http->release();
    frames(3);
}

}  // namespace
}  // namespace lobbytest
