/*
 * Feeds configuration text straight to ConfigLoader, without a network, and checks what comes out
 * of it. The helpers build an object from raw JSON values and turn a parsed member back into text,
 * so one table can cover all the types. Further tests follow an answer into the API hosts, the
 * payment catalogue, the settings and the kept objects, and show what survives a second answer.
 * The loader is a singleton that keeps its state from one answer to the next, so a test that needs
 * a blank one destroys it first.
 */
#include <functional>
#include <map>
#include <utility>

#include "ConfigFixture.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortal.h"

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// A configuration object from raw JSON member values.
std::string object(const Members& members) {
    // Values are inserted as they are, so a text must bring its own quotes: p with 3 gives
    // {"p":3}, while p with "3" in quotes gives a JSON string. An empty list gives {}.
    std::string out = "{";
    for (const auto& m : members) {
        // A length above 1 means a member already follows the opening brace, so the first member
        // gets no comma.
        if (out.size() > 1) out += ",";
        out += "\"" + m.first + "\":" + m.second;
    }
    return out + "}";
}

std::string join(const std::vector<int>& values) {
    std::string out;
    // The separator is chosen while out still lacks the new value, so 100, 0 and 300 give
    // "100,0,300". An empty list gives empty text.
    for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// Each key's value as text, so one table can hold every type.
std::string field(const RemoteConfig& c, const std::string& key) {
    using Read = std::function<std::string(const RemoteConfig&)>;
    // Each helper wraps a pointer to member in a reader that applies it to the configuration
    // passed in. Since no configuration is captured, the static table below stays usable after a
    // loader is destroyed and created again.
    auto i = [](int RemoteConfig::*m) {
        return Read([m](const RemoteConfig& c) { return std::to_string(c.*m); });
    };
    auto b = [](bool RemoteConfig::*m) {
        return Read([m](const RemoteConfig& c) { return std::string(c.*m ? "true" : "false"); });
    };
    auto s = [](std::string RemoteConfig::*m) { return Read([m](const RemoteConfig& c) { return c.*m; }); };
    auto l = [](std::vector<int> RemoteConfig::*m) {
        return Read([m](const RemoteConfig& c) { return join(c.*m); });
    };
    static const std::map<std::string, Read> readers = {
        {"pd", s(&RemoteConfig::pd)},
        {"ad", s(&RemoteConfig::ad)},
        {"md", s(&RemoteConfig::md)},
        {"apid", s(&RemoteConfig::apid)},
        {"p", i(&RemoteConfig::p)},
        {"er", i(&RemoteConfig::er)},
        {"g1", i(&RemoteConfig::g1)},
        {"g0", i(&RemoteConfig::g0)},
        {"daily_gift", l(&RemoteConfig::daily_gift)},
        {"gk_trans_min", i(&RemoteConfig::gk_trans_min)},
        {"gk_fee", s(&RemoteConfig::gk_fee)},
        {"app_id", s(&RemoteConfig::app_id)},
        {"fb_app_id", s(&RemoteConfig::fb_app_id)},
        {"fb_url", s(&RemoteConfig::fb_url)},
        {"dis_iap", i(&RemoteConfig::dis_iap)},
        {"phone", s(&RemoteConfig::phone)},
        {"cskh_id", i(&RemoteConfig::cskh_id)},
        {"tranfer_gold", b(&RemoteConfig::tranfer_gold)},
        {"bip", s(&RemoteConfig::bip)},
        {"off_sk", b(&RemoteConfig::off_sk)},
        {"off_e", b(&RemoteConfig::off_e)},
        {"off_dt", i(&RemoteConfig::off_dt)},
        {"enable_loginfb", i(&RemoteConfig::enable_loginfb)},
        {"auto_chattx", b(&RemoteConfig::auto_chattx)},
        {"off_chattx", b(&RemoteConfig::off_chattx)},
        {"sims", s(&RemoteConfig::sims)},
        {"dt_limit", i(&RemoteConfig::dt_limit)},
        {"iap", l(&RemoteConfig::iap)},
        {"iap_usd", l(&RemoteConfig::iap_usd)},
        {"off_hd", i(&RemoteConfig::off_hd)},
        {"tranfer_note", s(&RemoteConfig::tranfer_note)},
        {"off_gamelist", b(&RemoteConfig::off_gamelist)},
        {"pay_note", s(&RemoteConfig::pay_note)},
        {"pay_new", b(&RemoteConfig::pay_new)},
    };
    auto it = readers.find(key);
    // An unknown key yields a text that no table expects, so a misspelt key fails instead of
    // passing as an empty value.
    return it == readers.end() ? "<no such key>" : it->second(c);
}

class ConfigKeysTest : public ConfigTest {};

}  // namespace

// One member at a time: its type, what a wrong type reads, and what absence reads.
TEST_F(ConfigKeysTest, EachKeyReadsItsTypeAndFallsBackToItsDefault) {
    struct Row {
        const char* key;
        const char* json;  // nullptr: absent
        const char* expected;
    };
    // A wrong type reads as the default: the text "3" and the number 1.5 both give 0 for an int. A
    // bad list element becomes 0 without shortening the list, so [100,"x",300] gives 100,0,300.
    // For the flags, 1 reads as true, while 0, 2 and the JSON literal true read as false.
    const Row rows[] = {
        {"pd", "\"pay.example:80\"", "pay.example:80"},
        {"pd", "42", ""},
        {"pd", nullptr, ""},
        {"apid", "\"http://h/n?sk=%s\"", "http://h/n?sk=%s"},
        {"p", "3", "3"},
        {"p", "\"3\"", "0"},
        {"p", "1.5", "0"},
        {"p", nullptr, "0"},
        {"g1", nullptr, "0"},
        {"g0", "500", "500"},
        {"daily_gift", "[100,200,300]", "100,200,300"},
        {"daily_gift", "[100,\"x\",300]", "100,0,300"},
        {"daily_gift", "{}", ""},
        {"daily_gift", nullptr, ""},
        {"gk_fee", "\"2%\"", "2%"},
        {"cskh_id", "7", "7"},
        {"tranfer_gold", "1", "true"},
        {"tranfer_gold", "2", "false"},
        {"tranfer_gold", "true", "false"},
        {"tranfer_gold", nullptr, "false"},
        {"off_sk", "1", "true"},
        {"off_e", "0", "false"},
        {"off_dt", "2", "2"},
        {"off_dt", nullptr, "0"},
        {"enable_loginfb", "1", "1"},
        {"auto_chattx", "2", "false"},
        {"auto_chattx", "1", "true"},
        {"off_chattx", "1", "true"},
        {"sims", "\"http://help/\"", "http://help/"},
        {"sims", nullptr, ""},
        {"sims", "3", ""},
        {"dt_limit", "5000", "5000"},
        {"iap", "[1,2]", "1,2"},
        {"iap_usd", "[\"a\"]", "0"},
        {"off_hd", "1", "1"},
        {"tranfer_note", "\"note\"", "note"},
        {"off_gamelist", "1", "true"},
        {"pay_note", "\"pay\"", "pay"},
        {"pay_new", "1", "true"},
        {"pay_new", "0", "false"},
    };
    for (const Row& row : rows) {
        // Without a new loader, an optional key tested as absent would still show the value of an
        // earlier row.
        ConfigLoader::destroyInstance();
        Members members;
        // An absent key leaves the object as {}, which is still accepted and gives every member
        // its default.
        if (row.json) members.push_back({row.key, row.json});
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(object(members))) << row.key;
        EXPECT_EQ(field(ConfigLoader::getInstance()->getRemoteConfig(), row.key), row.expected)
            << row.key << " = " << (row.json ? row.json : "(absent)");
    }
}

// Keys marked optional are tested first, so a later answer without them keeps the earlier value;
// every other key takes its default again.
TEST_F(ConfigKeysTest, OnlyOptionalKeysKeepTheirValueWhenALaterAnswerLacksThem) {
    const Members full = {{"off_dt", "2"},
                          {"enable_loginfb", "1"},
                          {"auto_chattx", "1"},
                          {"off_chattx", "1"},
                          {"sims", "\"s\""},
                          {"tranfer_note", "\"t\""},
                          {"off_gamelist", "1"},
                          {"pay_note", "\"n\""},
                          {"pay_new", "1"},
                          {"dt_limit", "9"},
                          {"p", "1"},
                          {"tranfer_gold", "1"},
                          {"phone", "\"1900\""},
                          {"iap", "[5]"}};
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->applyRemoteConfig(object(full)));
    // An empty object is a valid answer, so this succeeds and is not a refusal that would leave
    // everything in place. It goes to the same loader, because a new one would have nothing to
    // keep.
    ASSERT_TRUE(loader->applyRemoteConfig("{}"));

    // The entries from off_dt to pay_new are the optional ones and keep their values. From
    // dt_limit on, the keys fall back: 9 becomes 0 and the list [5] becomes empty.
    const std::pair<const char*, const char*> expected[] = {{"off_dt", "2"},
                                                            {"enable_loginfb", "1"},
                                                            {"auto_chattx", "true"},
                                                            {"off_chattx", "true"},
                                                            {"sims", "s"},
                                                            {"tranfer_note", "t"},
                                                            {"off_gamelist", "true"},
                                                            {"pay_note", "n"},
                                                            {"pay_new", "true"},
                                                            {"dt_limit", "0"},
                                                            {"p", "0"},
                                                            {"tranfer_gold", "false"},
                                                            {"phone", ""},
                                                            {"iap", ""}};
    for (const auto& e : expected) EXPECT_EQ(field(loader->getRemoteConfig(), e.first), e.second) << e.first;
}

TEST_F(ConfigKeysTest, MissingRequiredTextsReadEmptyAndAreNamedInTheLog) {
    // Here ad is absent and phone is a number instead of a text. Both read empty and are logged
    // alike, and the answer as a whole is still accepted.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(object({{"pd", "\"h\""}, {"phone", "12"}})));
    const RemoteConfig& c = ConfigLoader::getInstance()->getRemoteConfig();
    EXPECT_EQ(c.pd, "h");
    EXPECT_EQ(c.ad, "");
    EXPECT_EQ(c.phone, "");
    EXPECT_TRUE(logContains("lacks a text under \"ad\""));
    EXPECT_TRUE(logContains("lacks a text under \"phone\""));
    EXPECT_FALSE(logContains("lacks a text under \"pd\""));
}

TEST_F(ConfigKeysTest, AnswerFeedsTheApiHostsThePaymentCatalogueAndTheStoredBackupHost) {
    // Each host has its own name and port, so a value stored in the wrong place shows as a
    // mismatch: 81 belongs to payment, 83 to accounts, 84 to the portal and 82 to the backup.
    const std::string json =
        object({{"pd", "\"pay.host:81\""},
                {"ad", "\"account.host:83\""},
                {"md", "\"portal.host:84\""},
                {"apid", "\"http://portal.host:84/n?sk=%s\""},
                {"bip", "\"backup.host:82\""},
                {"pay_amount", "[{\"id\":1,\"amount\":[10000,20000]},{\"id\":2,\"amount\":[50000]}]"}});
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json));
    // These are static members, so they are read without going through the loader that filled
    // them.
    EXPECT_EQ(PaymentVO::domain, "pay.host:81");
    EXPECT_EQ(ApiAuthen::domain, "account.host:83");
    EXPECT_EQ(ApiPortal::domain, "portal.host:84");
    EXPECT_EQ(ApiPortal::domainApi, "http://portal.host:84/n?sk=%s");
    ASSERT_EQ(PaymentVO::listAmount.size(), 2u);
    EXPECT_EQ(PaymentVO::listAmount[0].amounts, (std::vector<int>{10000, 20000}));
    EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey(UserVO::kKeyBackupIp), "backup.host:82");

    // An answer without "bip" keeps the backup host stored before.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig("{}"));
    EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey(UserVO::kKeyBackupIp), "backup.host:82");
}

TEST_F(ConfigKeysTest, TextsThatAreNoConfigurationChangeNothing) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->applyRemoteConfig(object({{"p", "4"}})));
    // The brackets balance, so this is well-formed JSON; nested under "a" it is refused for its
    // depth and not for its syntax.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // In turn: an object cut short, an array, a bare string, an empty text and the deep nesting.
    // After each of them p must still be 4, which shows that a refused text leaves the earlier
    // configuration untouched.
    for (const std::string& text : {std::string("{\"p\": 1"), std::string("[1,2]"), std::string("\"text\""),
                                    std::string(""), "{\"a\":" + deep + "}"}) {
        EXPECT_FALSE(loader->applyRemoteConfig(text)) << text;
        EXPECT_EQ(loader->getRemoteConfig().p, 4) << text;
    }
    // The padding alone fills kMaxConfigBytes, and the key, quotes and braces add ten characters,
    // so the text is over the limit. It is otherwise valid, which leaves its size as the reason
    // for the refusal.
    const std::string huge = "{\"pad\":\"" + std::string(ConfigLoader::kMaxConfigBytes, 'x') + "\"}";
    EXPECT_FALSE(loader->applyRemoteConfig(huge));
}

TEST_F(ConfigKeysTest, NoticeAndVersionObjectsAreKept) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    // Before any answer the mode is 0, the same value it returns to once an answer leaves out the
    // "m" object.
    EXPECT_EQ(loader->getMaintainMode(), 0);
    ASSERT_TRUE(loader->applyRemoteConfig(
        object({{"m", "{\"m\":1,\"msg\":\"B\u1ea3o tr\u00ec\",\"l\":\"http://x/\"}"},
                {"v", "{\"v\":999999,\"s\":\"http://store/\"}"},
                {"info", "{\"news\":{\"1\":{\"id\":1}},\"MiniGame\":{\"TaiXiu\":{\"Tut\":\"rules\"}}}"}})));
    EXPECT_EQ(loader->getMaintainMode(), 1);
    EXPECT_EQ(loader->getMaintainMessage(), "B\u1ea3o tr\u00ec");
    EXPECT_EQ(loader->getMaintainUrl(), "http://x/");
    EXPECT_EQ(loader->getServerAddress(), "http://store/");
    EXPECT_TRUE(loader->mustUpdate());
    EXPECT_EQ(loader->getTut("TaiXiu"), "rules");
    // A game without an entry reads an empty text, so callers need not check for it first.
    EXPECT_EQ(loader->getTut("Minipoker"), "");
    // The news object comes as a pointer that is null when the current answer has none. The
    // assertion stops the test here before the pointer is followed.
    ASSERT_NE(loader->getNews(), nullptr);
    EXPECT_TRUE(loader->getNews()->HasMember("1"));

    // A later answer without them drops them.
    ASSERT_TRUE(loader->applyRemoteConfig("{}"));
    EXPECT_EQ(loader->getMaintainMode(), 0);
    EXPECT_EQ(loader->getNews(), nullptr);
    EXPECT_FALSE(loader->mustUpdate());
}

TEST_F(ConfigKeysTest, EveryGameConfigurationReplacesTheKeptObjectsOnly) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->applyRemoteConfig(object({{"p", "2"}})));
    // The text fills three kept objects at once, so the next call can show what happens to the two
    // it leaves out.
    ASSERT_TRUE(loader->loadSocketConfig("{\"Channel\":{\"max\":3},\"chankenh\":[[1,2]],\"Shop_VI\":[]}"));
    ASSERT_NE(loader->getChannel(), nullptr);
    EXPECT_EQ((*loader->getChannel())["max"].GetInt(), 3);

    // The kept objects are replaced as a set and not merged: max goes from 3 to 5, and the two
    // objects missing from this text become null. The value p came through applyRemoteConfig and
    // stays 2.
    ASSERT_TRUE(loader->loadSocketConfig("{\"Channel\":{\"max\":5}}"));
    EXPECT_EQ((*loader->getChannel())["max"].GetInt(), 5);
    EXPECT_EQ(loader->getChankenh(), nullptr);
    EXPECT_EQ(loader->getShopVI(), nullptr);
    EXPECT_EQ(loader->getRemoteConfig().p, 2);

    // A text cut short is turned down before anything is replaced, so the channel from the last
    // good text is still there with max 5.
    EXPECT_FALSE(loader->loadSocketConfig("{\"Channel\":"));
    EXPECT_EQ((*loader->getChannel())["max"].GetInt(), 5);
}

TEST_F(ConfigKeysTest, SdFlagSetsTheUiScale) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    loader->setSDVersion(true);
    EXPECT_FLOAT_EQ(loader->getUIScale(), 0.5f);
    loader->setSDVersion(false);
    EXPECT_FLOAT_EQ(loader->getUIScale(), 1.0f);
}

TEST(ConfigXorTest, RepeatingKeyXorAndThePortalFilter) {
    struct Row {
        std::string plain;
        std::string key;
    };
    // The second row has 19 characters against a key of 16, so the key starts over and X at index
    // 16 meets key character 0. Its first ten characters equal the key's and turn into zero bytes,
    // which is why the length is passed along instead of being found from a terminator. An empty
    // key leaves the data as it is.
    const Row rows[] = {
        {"{\"a\":1}", "K"}, {"0123456789abcdefXYZ", "0123456789ABCDEF"}, {"", "abc"}, {"same", ""}};
    for (const Row& row : rows) {
        std::string data = row.plain;
        // For the empty text, &data[0] points at the string's terminator, and a size of 0 means no
        // byte is touched.
        ConfigLoader::decryptionFunc(&data[0], data.size(), row.key);
        // The empty key is tested before the modulo is reached, since i % 0 is undefined. In the
        // first row { is 0x7B and K is 0x4B, so the first byte becomes 0x30.
        for (size_t i = 0; i < data.size(); ++i)
            EXPECT_EQ(data[i], row.key.empty()
                                   ? row.plain[i]
                                   : static_cast<char>(row.plain[i] ^ row.key[i % row.key.size()]));
        // XOR with the same key undoes itself, so one function serves both directions and a second
        // pass must restore the plain text.
        ConfigLoader::decryptionFunc(&data[0], data.size(), row.key);
        EXPECT_EQ(data, row.plain);
    }
    // An answer that is already plain JSON has to come through decryptionFunc2 unchanged.
    std::string answer = "{\"ec\":0}";
    ConfigLoader::decryptionFunc2(answer);
    EXPECT_EQ(answer, "{\"ec\":0}");
}

TEST_F(ConfigKeysTest, TaiXiuTimesComeFromTheKeptMiniGameObject) {
    // The first number of Time is the betting time and the second the result time, so [50, 15]
    // gives 50 and 15.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        object({{"info", R"({"MiniGame": {"TaiXiu": {"Time": [50, 15]}}})"}})));
    EXPECT_EQ(TaiXiuVO::getBetTime(), 50);
    EXPECT_EQ(TaiXiuVO::getResultTime(), 15);

    // The times follow the object the loader keeps: once an answer without "info" has dropped it,
    // both read 0 instead of the earlier 50 and 15.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig("{}"));
    EXPECT_EQ(TaiXiuVO::getBetTime(), 0);
    EXPECT_EQ(TaiXiuVO::getResultTime(), 0);
}
