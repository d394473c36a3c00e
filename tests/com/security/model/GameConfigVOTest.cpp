/*
 * Checks how bet levels and jackpot amounts are read from JSON text, and the parsing helper VOJson
 * by itself. The configuration tests feed text to updateByJSON and then read static members or ask
 * for a result per bet. The two configurations treat broken text differently: the bet levels stay
 * as they were, while the jackpot amounts are dropped. The VOJson tests fix the limits on depth
 * and size and the defaults for missing or mistyped values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/HuConfigVO.h"
#include "com/security/model/VOJson.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"

namespace {

using Money = std::vector<int64_t>;
using Flags = std::vector<bool>;

// Each test starts from the levels and amounts of a fresh process.
class BetConfigVOTest : public testsupport::ModuleTest {};
class HuConfigVOTest : public testsupport::ModuleTest {};

TEST_F(BetConfigVOTest, EachConfigurationReplacesTheLevels) {
    ASSERT_TRUE(BetConfigVO::updateByJSON(
        R"({"ver": 3, "status": [true, false, true], "bets": [100, 500, 5000000000],
            "minbuy": [1000, 5000, 10000], "maxbuy": [2000, 10000, 20000]})"));
    EXPECT_EQ(BetConfigVO::version, 3);
    EXPECT_EQ(BetConfigVO::bet, (Money{100, 500, 5000000000LL}));
    EXPECT_EQ(BetConfigVO::status, (Flags{true, false, true}));
    // releaseStatus starts with true for each level, whatever status says; only
    // updateBetConfigByGame below brings in the false.
    EXPECT_EQ(BetConfigVO::releaseStatus, (Flags{true, true, true}));

    // Two levels after three: the lists must shrink to the new length, not be appended to or
    // overwritten in place.
    ASSERT_TRUE(BetConfigVO::updateByJSON(
        R"({"ver": 4, "status": [false, true], "bets": [10, 20], "minbuy": [1, 2], "maxbuy": [3, 4]})"));
    EXPECT_EQ(BetConfigVO::bet, (Money{10, 20}));
    EXPECT_EQ(BetConfigVO::status.size(), 2u);
    EXPECT_EQ(BetConfigVO::releaseStatus.size(), 2u);
    EXPECT_EQ(BetConfigVO::minbuy, (Money{1, 2}));
    EXPECT_EQ(BetConfigVO::maxbuy, (Money{3, 4}));

    BetConfigVO::updateBetConfigByGame("TienLenDL", 0);
    EXPECT_EQ(BetConfigVO::releaseStatus, (Flags{false, true}));

    // Lists that are absent become empty; the earlier {1, 2} and {3, 4} must not survive next to a
    // single new level.
    ASSERT_TRUE(BetConfigVO::updateByJSON(R"({"ver": 5, "status": [true], "bets": [7]})"));
    EXPECT_TRUE(BetConfigVO::minbuy.empty());
    EXPECT_TRUE(BetConfigVO::maxbuy.empty());
}

TEST_F(BetConfigVOTest, MistypedEntriesKeepLevelsAligned) {
    // A mistyped entry keeps its slot as false or 0, so index 3 still means the level with bet
    // 400. Dropping "200" and 3.5 would move 400 to index 1. A short list is not padded: minbuy
    // keeps its one entry.
    ASSERT_TRUE(BetConfigVO::updateByJSON(
        R"({"ver": "9", "status": [1, true, "true", null], "bets": [100, "200", 3.5, 400], "minbuy": [5]})"));
    EXPECT_EQ(BetConfigVO::version, 0);
    EXPECT_EQ(BetConfigVO::status, (Flags{false, true, false, false}));
    EXPECT_EQ(BetConfigVO::bet, (Money{100, 0, 0, 400}));
    EXPECT_EQ(BetConfigVO::minbuy, (Money{5}));
    EXPECT_TRUE(BetConfigVO::maxbuy.empty());
}

TEST_F(BetConfigVOTest, BrokenTextChangesNothing) {
    ASSERT_TRUE(BetConfigVO::updateByJSON(R"({"ver": 2, "status": [true], "bets": [100]})"));
    // Text that is cut off and valid JSON whose root is not an object are refused alike, and
    // version 2 with its one level stays in force.
    const std::string bad[] = {"", "{\"ver\": 1, ", "[]", "null",
                               std::string(70, '[') + std::string(70, ']')};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BetConfigVO::updateByJSON(text));
        EXPECT_EQ(BetConfigVO::version, 2);
        EXPECT_EQ(BetConfigVO::bet, (Money{100}));
    }
}

TEST_F(BetConfigVOTest, EnoughGoldPerGame) {
    struct Row {
        const char* game;
        int64_t gold;
        int64_t bet;
        bool enough;
    };
    // Pairs of rows mark the limit: BaCay needs 5 times the bet (500 passes, 499 fails at 100),
    // Samloc 20 times and TienLenTT 6 times. The last two rows are refused even with the largest
    // gold value there is.
    const Row rows[] = {
        {"BaCay", 500, 100, true},      {"BaCay", 499, 100, false},
        {"XocXoc", 500, 100, true},     {"Samloc", 2000, 100, true},
        {"Samloc", 1999, 100, false},   {"Lieng", 1000, 100, true},
        {"TienLenTT", 599, 100, false}, {"TienLenTT", 600, 100, true},
        {"Poker", INT64_MAX, 1, false}, {"Binh", INT64_MAX, INT64_MAX / 10, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.game);
        EXPECT_EQ(BetConfigVO::betConfigByGame(r.game, r.gold, r.bet), r.enough);
    }
}

TEST_F(HuConfigVOTest, JackpotPerBet) {
    struct Row {
        const char* text;
        int64_t bet;
        double amount;
    };
    // The bet is looked up by its decimal text as key. A bet that is not listed, an amount given
    // as a string and text that does not parse all give 0.
    const Row rows[] = {
        {R"({"500": 1200.5, "1000": 9000000000})", 500, 1200.5},
        {R"({"500": 1200.5, "1000": 9000000000})", 1000, 9000000000.0},
        {R"({"500": 1200.5})", 100, 0},
        {R"({"500": "1200"})", 500, 0},
        {"{}", 500, 0},
        {"", 500, 0},
        {"[500]", 500, 0},
        {"{\"500\": ", 500, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        HuConfigVO::updateByJSON(r.text);
        // The raw text is kept even when it could not be parsed.
        EXPECT_EQ(HuConfigVO::content, r.text);
        EXPECT_DOUBLE_EQ(HuConfigVO::getHuByBet(r.bet), r.amount);
    }
}

TEST_F(HuConfigVOTest, BrokenTextDropsTheOldAmounts) {
    HuConfigVO::updateByJSON(R"({"500": 7})");
    // The closing brace is missing, so this fails to parse; the 7 from the line above must not be
    // served any more.
    HuConfigVO::updateByJSON(R"({"500": 7)");
    EXPECT_DOUBLE_EQ(HuConfigVO::getHuByBet(500), 0);
}

TEST(VOJsonTest, CapsAndLogLine) {
    const testsupport::LogCapture log;
    rapidjson::Document doc;
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    // A hundred brackets exceed the depth limit if counted, and the escaped quote must not be
    // taken for the end of the string.
    const std::string quoted = "[\"" + std::string(100, '[') + "\\\"{\"]";
    EXPECT_TRUE(VOJson::parse(deep64, doc, "Test"));
    EXPECT_TRUE(VOJson::parse(quoted, doc, "Test"));  // brackets inside a string do not nest
    EXPECT_FALSE(VOJson::parse(deep65, doc, "Test"));
    // The five characters before the blanks and two after them put this 7 over kMaxTextSize; the
    // next line is exactly kMaxTextSize long and passes.
    EXPECT_FALSE(VOJson::parse("{\"a\":" + std::string(VOJson::kMaxTextSize, ' ') + "1}", doc, "Test"));
    EXPECT_TRUE(VOJson::parse("{\"a\":" + std::string(VOJson::kMaxTextSize - 7, ' ') + "1}", doc, "Test"));
    EXPECT_FALSE(VOJson::parse("{\"a\": 1} x", doc, "Test"));
    EXPECT_EQ(VOJson::getInt(doc, "a"), 1) << "a failed parse leaves the document as it was";
    const std::vector<std::string> lines = log.lines();
    // One line for each of the three refused texts and none for the accepted ones. ASSERT stops
    // the test here, before lines[0] is read from a list that may be empty.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Test: bad JSON: nested deeper than 64"), std::string::npos) << lines[0];
}

TEST(VOJsonTest, TypedReadsTakeDefaults) {
    rapidjson::Document d;
    d.Parse(R"({"i": 7, "big": 5000000000, "neg": -3, "s": "t", "d": 1.5, "b": true, "n": null})");
    EXPECT_EQ(VOJson::getInt(d, "i"), 7);
    EXPECT_EQ(VOJson::getInt(d, "big", -1), -1);  // does not fit 32 bits
    EXPECT_EQ(VOJson::getInt64(d, "big"), 5000000000LL);
    // A fraction is not cut to 1; it counts as mistyped and gives the default.
    EXPECT_EQ(VOJson::getInt64(d, "d"), 0);
    EXPECT_EQ(VOJson::getInt(d, "s"), 0);
    EXPECT_EQ(VOJson::getString(d, "i", "x"), "x");
    EXPECT_EQ(VOJson::getString(d, "missing"), "");
    EXPECT_TRUE(VOJson::isTrue(d, "b"));
    EXPECT_FALSE(VOJson::isTrue(d, "i"));
    EXPECT_EQ(VOJson::array(d, "i"), nullptr);
    EXPECT_EQ(VOJson::getInt(d["n"], "i"), 0);  // not an object

    struct NameRow {
        const char* name;
        bool ok;
        int32_t value;
    };
    // The whole name must be a number, with a minus sign as the only extra. 2147483648 is one
    // above the 32-bit range, while -2147483648 is its lowest value and passes.
    const NameRow names[] = {
        {"12", true, 12}, {"-3", true, -3}, {"", false, 0},           {"1x", false, 0},
        {" 1", false, 0}, {"+1", false, 0}, {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN},
        {"-", false, 0}};
    for (const NameRow& r : names) {
        SCOPED_TRACE(r.name);
        rapidjson::Value name(r.name, d.GetAllocator());
        int32_t out = 0;
        EXPECT_EQ(VOJson::nameToInt(name, out), r.ok);
        if (r.ok) {
            EXPECT_EQ(out, r.value);
        }
    }
}

}  // namespace
