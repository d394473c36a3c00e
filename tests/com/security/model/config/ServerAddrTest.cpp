/*
 * Checks what ConfigLoader reads from the remote configuration: the host and port of a game's
 * server, and the switches that show a mini game in a given place. Each case applies a small JSON
 * document and then queries the same singleton. Anything unusable must still give a pair of
 * strings, both empty, so callers can index the result without checking its size.
 */
#include "ConfigFixture.h"

namespace {

class ServerAddrTest : public ConfigTest {
protected:
    // The value is pasted into the JSON unquoted, so a row brings its own quotes for a string and
    // can also pass a bare number or null. The old loader goes first, so that a refused value
    // cannot be hidden by the previous row's server.
    void serve(const std::string& serverValue) {
        ConfigLoader::destroyInstance();
        const std::string json = "{\"info\":{\"server\":{\"TienLenDL\":" + serverValue + "}}}";
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json)) << json;
    }
};

}  // namespace

TEST_F(ServerAddrTest, ValuesGiveHostAndPortOrNotAvailable) {
    struct Row {
        const char* value;  // JSON value of "info"."server"."TienLenDL"
        const char* host;
        const char* port;
    };
    // The value is split at colons: the first field is the host, the second is ignored, the third
    // is the port and later ones are dropped. "game.host:7001" therefore has no port field and is
    // refused. Ports run from 1 to 65535, digits only.
    const Row rows[] = {
        {"\"10.0.0.5:any:7001\"", "10.0.0.5", "7001"},
        {"\"game.host::7001\"", "game.host", "7001"},
        {"\"game.host:x:1\"", "game.host", "1"},
        {"\"game.host:x:65535\"", "game.host", "65535"},
        {"\"game.host:x:7001:extra\"", "game.host", "7001"},
        // Maintenance, whatever follows.
        {"\"__:x:7001\"", "__", "7001"},
        {"\"__\"", "__", ""},
        // Not available ("t_m44").
        {"\":x:7001\"", "", ""},
        {"\"game.host:7001\"", "", ""},
        {"\"game.host\"", "", ""},
        {"\"\"", "", ""},
        {"\"game.host:x:0\"", "", ""},
        {"\"game.host:x:65536\"", "", ""},
        {"\"game.host:x:-1\"", "", ""},
        {"\"game.host:x:70a\"", "", ""},
        {"\"game.host:x:\"", "", ""},
        {"7001", "", ""},
        {"null", "", ""},
    };
    for (const Row& row : rows) {
        serve(row.value);
        const std::vector<std::string> addr = ConfigLoader::getInstance()->getServerAddr("TienLenDL");
        // Fatal on purpose: the two lines below index the vector.
        ASSERT_EQ(addr.size(), 2u) << row.value;
        EXPECT_EQ(addr[0], row.host) << row.value;
        EXPECT_EQ(addr[1], row.port) << row.value;
    }
}

TEST_F(ServerAddrTest, AGameWithoutAServerIsNotAvailable) {
    serve("\"h:x:7001\"");
    EXPECT_EQ(ConfigLoader::getInstance()->getServerAddr("Poker"), (std::vector<std::string>{"", ""}));
    // First a configuration that lacks the game, now a new loader with no configuration at all;
    // both give the same answer.
    ConfigLoader::destroyInstance();
    EXPECT_EQ(ConfigLoader::getInstance()->getServerAddr("TienLenDL"), (std::vector<std::string>{"", ""}));
}

TEST_F(ServerAddrTest, MiniGameSwitchesArePresentNonzeroNumbers) {
    // The type counts as well as the value: the string "1" and true do not switch a game on, while
    // 0.5 does, so the number must not be cut to an integer before the test. An array in place of
    // the object, or a missing entry, means off.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        "{\"info\":{\"MiniGame\":{\"TaiXiu\":{\"GameList\":1,\"Poker\":0,\"Lieng\":2,\"BaCay\":\"1\","
        "\"Binh\":0.5,\"Samloc\":true},\"Minipoker\":[]}}}"));
    struct Row {
        const char* game;
        const char* place;
        bool enabled;
    };
    const Row rows[] = {
        {"TaiXiu", "GameList", true}, {"TaiXiu", "Lieng", true},        {"TaiXiu", "Binh", true},
        {"TaiXiu", "Poker", false},   {"TaiXiu", "BaCay", false},       {"TaiXiu", "Samloc", false},
        {"TaiXiu", "XocXoc", false},  {"Minipoker", "GameList", false}, {"Chan", "GameList", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ConfigLoader::getInstance()->isGameEnabled(row.game, row.place), row.enabled)
            << row.game << " / " << row.place;
}
