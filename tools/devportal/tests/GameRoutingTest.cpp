// The dev servers as tools/play runs them: every game of the game page and Tai Xiu on the
// listener the portal's configuration gives it, and one account both servers keep.
#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "GameAddresses.h"
#include "GameServers.h"
#include "LobbyPages.h"
#include "LoopbackClient.h"
#include "PortalServices.h"
#include "SharedAccount.h"
#include "com/security/network/MessageBuffer.h"

namespace {

using std::chrono::milliseconds;

// The starting command of -1 doubles as the sign that nothing usable arrived, so readFrame can
// return an untouched Frame on failure.
struct Frame {
    int16_t command = -1;
    std::vector<char> payload;
};

// Builds the byte 0x90, a two-byte length, the byte 0x01, a two-byte command, then the payload,
// high bytes first. The length counts the 0x01 and the command too: command 2102 with one payload
// byte 0 becomes 90 00 04 01 08 36 00. With 16 bits for the length, a payload must stay within
// 65532 bytes.
std::vector<char> clientFrame(int16_t command, const std::vector<char>& payload = {}) {
    const size_t body = 3 + payload.size();
    std::vector<char> f;
    f.reserve(6 + payload.size());
    for (char c : {char(0x90), char((body >> 8) & 0xFF), char(body & 0xFF), char(0x01),
                   char((command >> 8) & 0xFF), char(command & 0xFF)})
        f.push_back(c);
    for (char c : payload) f.push_back(c);
    return f;
}

std::vector<char> bytesOf(MessageBuffer& b) {
    return std::vector<char>(b.getData(), b.getData() + b.getPosition());
}

std::vector<char> stringPayload(const std::string& text) {
    MessageBuffer b(64);
    b.putString(text);
    return bytesOf(b);
}

// The next server frame, or command -1 when none came in time.
Frame readFrame(LoopbackClient& c) {
    Frame f;
    std::vector<char> head;
    // The counts given to read are measured from the frame's first byte, not added to what came
    // before: after asking for 5, the length sits at head[1] to head[4].
    if (!c.read(3, head, milliseconds(5000))) return f;
    size_t body = 0;
    // Bit 0x08 of the first byte selects a four-byte length in place of the two-byte one, where 01
    // 02 gives 258. Bytes are made unsigned first, because a char of 0x80 or more can be negative
    // and would spoil the value.
    if (static_cast<unsigned char>(head[0]) & 0x08) {
        if (!c.read(5, head, milliseconds(5000))) return f;
        for (int i = 1; i < 5; ++i) body = (body << 8) | static_cast<unsigned char>(head[i]);
    } else {
        body = (static_cast<unsigned char>(head[1]) << 8) | static_cast<unsigned char>(head[2]);
    }
    std::vector<char> all = head;
    // A server body has four bytes ahead of the payload, one more than a client body, with the
    // command in the second and third. A shorter body is a failure; a body of exactly 4 is a valid
    // frame with an empty payload.
    if (!c.read(head.size() + body, all, milliseconds(5000)) || body < 4) return f;
    const size_t at = head.size();
    f.command = static_cast<int16_t>((static_cast<unsigned char>(all[at + 1]) << 8) |
                                     static_cast<unsigned char>(all[at + 2]));
    f.payload.assign(all.begin() + static_cast<std::ptrdiff_t>(at + 4), all.end());
    return f;
}

// Every command read, for a test that looks back.
std::vector<int16_t> g_read;

// Reads frames until one passes `wanted`; false when none does within a bounded count.
bool readUntil(LoopbackClient& c, const std::function<bool(const Frame&)>& wanted, Frame* found = nullptr) {
    // The limit ends the wait even when the server keeps sending other frames. Frames passed over
    // are consumed, so a later call cannot wait for them; only their commands remain, in g_read.
    for (int i = 0; i < 64; ++i) {
        Frame f = readFrame(c);
        if (f.command == -1) return false;
        g_read.push_back(f.command);
        if (wanted(f)) {
            if (found) *found = f;
            return true;
        }
    }
    return false;
}

bool command(LoopbackClient& c, int16_t cmd, Frame* found = nullptr) {
    return readUntil(
        c, [cmd](const Frame& f) { return f.command == cmd; }, found);
}

// The gold of a player information answer (1001).
int64_t goldOf(const Frame& f) {
    // Everything ahead of the gold must be read in this exact order and width to reach it. A
    // payload that ends too soon gives -1, which no expected balance equals.
    MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
    b.getByte();
    b.getByte();
    b.getByte();
    b.getString();
    b.getInt();
    b.getString();
    const int64_t gold = b.getLong();
    return b.failed() ? -1 : gold;
}

// Gives each test a new account of 1000000 gold, with the game servers and a portal that share it.
// The exact balances in the tests rest on that fresh start.
class DevGames : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/devgames.XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
        account = std::make_shared<devaccount::SharedAccount>(m_dir + "/account.txt");
        devaccount::AccountRecord start;
        start.gold = 1000000;
        ASSERT_TRUE(account->init(start));
        devserver::GameServers::Options o;
        o.seed = 7;
        o.account = account;
        o.realTime = false;
        servers = std::make_unique<devserver::GameServers>(o);
        std::string error;
        ASSERT_TRUE(servers->start(0, &error)) << error;
        devportal::PortalOptions options;
        // The ports are read from the started servers, so the portal's options come after that;
        // the portal itself starts last, when the services and pages are installed.
        options.gamePorts = servers->ports();
        options.gamePort = options.gamePorts["TienLenDL"];
        portal = std::make_unique<devportal::DevPortal>(options);
        services = std::make_unique<devportal::PortalServices>("devkey");
        services->addAccount("demo", "demo123", 1000000);
        services->shareAccount("demo", account);
        services->install(*portal);
        pages.shareAccount(1001, account);
        pages.install(*portal);
        ASSERT_TRUE(portal->start());
    }
    void TearDown() override {
        // A failed assertion in SetUp still leads here, with some pointers not yet set, hence the
        // checks. The account file goes before the directory because rmdir removes only an empty
        // one.
        if (portal) portal->stop();
        if (servers) servers->stop();
        std::remove((m_dir + "/account.txt").c_str());
        ::rmdir(m_dir.c_str());
    }

    // The port the portal's configuration gives `game`, 0 when it gives none.
    uint16_t configuredPort(const std::string& game) const {
        rapidjson::Document d;
        d.Parse(portal->configJson().c_str());
        const auto& servers = d["info"]["server"];
        if (!servers.HasMember(game.c_str())) return 0;
        const std::string value = servers[game.c_str()].GetString();
        // Takes what follows the last colon: a value ending in ":9001" gives 9001. Without a colon
        // rfind returns npos, npos + 1 wraps to 0 and the whole value is parsed.
        return static_cast<uint16_t>(std::stoi(value.substr(value.rfind(':') + 1)));
    }

    // Hello and login on `port`; the gold of the player information that follows.
    int64_t logIn(LoopbackClient& c, uint16_t port) {
        // Each request is sent only after the previous answer came: 0, then 1, then 1001. Frames
        // the server sends in between are skipped but noted in g_read. A failed step gives -1.
        if (!c.connect(port) || !c.send(clientFrame(0)) || !command(c, 0)) return -1;
        if (!c.send(clientFrame(1, stringPayload("devsk1001x1"))) || !command(c, 1)) return -1;
        MessageBuffer info(32);
        info.putString("demo");
        info.putInt(3);
        Frame f;
        if (!c.send(clientFrame(1001, bytesOf(info))) || !command(c, 1001, &f)) return -1;
        return goldOf(f);
    }

    // A signed portal GET; the answer's body.
    std::string portalGet(const std::string& path, std::map<std::string, std::string> params) {
        // The right side is evaluated before the new entry is made, so the signature covers the
        // parameters without sig itself.
        params["sig"] = devportal::PortalServices::signatureOf(params, "devkey");
        std::string query;
        // The map yields the keys sorted, such as method, sig, sk. Values go in without
        // percent-encoding, so callers must pass only characters that are valid in a query.
        for (const auto& [k, v] : params) query += (query.empty() ? "" : "&") + k + "=" + v;
        httplib::Client http("127.0.0.1", portal->port());
        auto res = http.Get((path + "?" + query).c_str());
        return res ? res->body : std::string();
    }

    // Logs in at the portal; the session token.
    std::string portalLogin() {
        rapidjson::Document d;
        d.Parse(portalGet("/uKjMHMbKzl", {{"method", "login"}, {"username", "demo"}, {"password", "demo123"}})
                    .c_str());
        if (!d.IsObject() || !d.HasMember("da")) return std::string();
        return d["da"]["session"]["token"].GetString();
    }

    // Shared with the servers, the services and the pages, and read directly by the tests to
    // compare with what those report.
    std::shared_ptr<devaccount::SharedAccount> account;
    std::unique_ptr<devserver::GameServers> servers;
    std::unique_ptr<devportal::DevPortal> portal;
    std::unique_ptr<devportal::PortalServices> services;
    devportal::LobbyPages pages;

private:
    std::string m_dir;
};

// Walks one connection per game through login, seating and leaving. Every login expects the full
// 1000000, so joining a table and leaving it again must cost nothing.
TEST_F(DevGames, EveryGameIsSeatedAtTheAddressTheConfigurationGivesAndLeavingEndsTheConnection) {
    struct Row {
        const char* game;
        std::vector<char> join;  // empty: the login seats the player
        int16_t answer;          // the first frame of the table
    };
    MessageBuffer poker(16);
    poker.putByte(0);
    poker.putInt(20000);
    poker.putByte(1);
    const std::vector<Row> rows = {
        {"TienLenDL", clientFrame(2102, {0}), 3005},
        {"TienLenTT", clientFrame(2102, {0}), 3005},
        {"Samloc", clientFrame(2102, {0}), 3005},
        {"Poker", clientFrame(2103, bytesOf(poker)), 3005},
        {"Lieng", clientFrame(2102, {0}), 3005},
        {"BaCay", clientFrame(2102, {0}), 3005},
        {"BauCua", {}, 30000},
        {"XocXoc", {}, 30000},
        {"TaiXiu", clientFrame(8502), 8502},
    };
    ASSERT_EQ(rows.size(), static_cast<size_t>(devserver::kServedGameCount));
    for (const Row& r : rows) {
        const uint16_t port = configuredPort(r.game);
        ASSERT_EQ(port, servers->ports()[r.game]) << r.game;
        LoopbackClient c;
        // BauCua and XocXoc share the answer 30000; without clearing, the frame read for the first
        // would satisfy the check for the second.
        g_read.clear();
        EXPECT_EQ(logIn(c, port), 1000000) << r.game;
        if (!r.join.empty()) {
            ASSERT_TRUE(c.send(r.join)) << r.game;
            EXPECT_TRUE(command(c, r.answer)) << r.game;
        } else {
            // Seated at the login, before the player information comes.
            EXPECT_NE(std::find(g_read.begin(), g_read.end(), r.answer), g_read.end()) << r.game;
        }
        // Tai Xiu opens over a table game's connection as well.
        if (r.answer == 3005) {
            ASSERT_TRUE(c.send(clientFrame(8502)));
            EXPECT_TRUE(command(c, 8502)) << r.game;
        }
        // One accepted connection shows that this game's own listener was reached and that Tai Xiu
        // needed no second one.
        EXPECT_EQ(servers->server(r.game)->connectionsAccepted(), 1) << r.game;
        ASSERT_TRUE(c.send(clientFrame(1000)));
        EXPECT_TRUE(c.closedByPeer(milliseconds(5000))) << r.game;
    }
    // Poker's bet configuration carries the buy-in bounds of every level.
    LoopbackClient c;
    ASSERT_EQ(logIn(c, configuredPort("Poker")), 1000000);
    ASSERT_TRUE(c.send(clientFrame(1015)));
    Frame config;
    ASSERT_TRUE(command(c, 1015, &config));
    MessageBuffer b(config.payload.data(), static_cast<int>(config.payload.size()));
    const std::string json = b.getString();
    EXPECT_NE(json.find("\"minbuy\":[2000,10000,20000]"), std::string::npos) << json;
    // A buy-in within the third level's bounds seats the player there.
    MessageBuffer third(16);
    third.putByte(2);
    third.putInt(500000);
    third.putByte(1);
    ASSERT_TRUE(c.send(clientFrame(2103, bytesOf(third))));
    EXPECT_TRUE(command(c, 3005));
}

// Moves gold by socket, portal and a second game server in turn and checks the running balance
// along the way. The lobby connection stays open throughout and is used again for the top list.
TEST_F(DevGames, ThePortalAndEveryGameServerKeepOneAccount) {
    const std::string token = portalLogin();
    ASSERT_FALSE(token.empty());
    LoopbackClient lobby;
    ASSERT_EQ(logIn(lobby, configuredPort("TienLenDL")), 1000000);
    // The gift code and a card over the game server's socket.
    ASSERT_TRUE(lobby.send(clientFrame(8889, stringPayload(devportal::PortalServices::kGiftCode))));
    Frame gift;
    ASSERT_TRUE(command(lobby, 8889, &gift));
    MessageBuffer cardBody(64);
    cardBody.putInt(1);
    cardBody.putString("123456789");
    cardBody.putString("SER1");
    ASSERT_TRUE(lobby.send(clientFrame(8888, bytesOf(cardBody))));
    ASSERT_TRUE(command(lobby, 8888));
    // The portal sees both, and its safe box moves the shared gold.
    httplib::Client http("127.0.0.1", portal->port());
    auto cash = http.Get(("/paaxKloxhW?method=cash_in&amount=1000&sk=" + token).c_str());
    ASSERT_TRUE(cash);
    rapidjson::Document d;
    d.Parse(cash->body.c_str());
    ASSERT_TRUE(d.IsObject() && d.HasMember("da")) << cash->body;
    const int64_t expected =
        1000000 + devportal::PortalServices::kGiftGold + devportal::PortalServices::kCardGold;
    EXPECT_EQ(d["da"]["cgold"].GetInt64(), expected - 1000);
    EXPECT_EQ(d["da"]["kgold"].GetInt64(), 1000);
    // The gift code was taken once for both roads.
    rapidjson::Document again;
    again.Parse(portalGet("/uFsLrOzldo", {{"method", "use_giftcode"},
                                          {"gcode", devportal::PortalServices::kGiftCode},
                                          {"sk", token}})
                    .c_str());
    ASSERT_TRUE(again.IsObject());
    // The code was spent over the socket, so the portal refuses it; a second grant would also
    // upset every balance checked below.
    EXPECT_EQ(again["ec"].GetInt(), -3);

    // Another game's server shows that gold; a Tai Xiu bet there lands in the portal at once.
    LoopbackClient taiXiu;
    ASSERT_EQ(logIn(taiXiu, configuredPort("TaiXiu")), expected - 1000);
    ASSERT_TRUE(taiXiu.send(clientFrame(8502)));
    ASSERT_TRUE(command(taiXiu, 8502));
    MessageBuffer bet(8);
    bet.putInt(10000);
    bet.putByte(0);
    ASSERT_TRUE(taiXiu.send(clientFrame(8503, bytesOf(bet))));
    // A bet is sent as 8503 but answered with 8502. Waiting for that answer puts the portal query
    // after the bet was taken.
    ASSERT_TRUE(command(taiXiu, 8502));
    rapidjson::Document info;
    info.Parse(portalGet("/uKjMHMbKzl", {{"method", "get_info"}, {"sk", token}}).c_str());
    ASSERT_TRUE(info.IsObject() && info.HasMember("da"));
    EXPECT_EQ(info["da"]["user_info"]["gold"].GetInt64(), expected - 1000 - 10000);
    devaccount::AccountRecord record;
    ASSERT_TRUE(account->read(record));
    EXPECT_EQ(record.gold, expected - 11000);
    EXPECT_EQ(record.safe, 1000);

    // The top lists of both servers show the dev player with that gold.
    ASSERT_TRUE(lobby.send(clientFrame(1006)));
    Frame top;
    ASSERT_TRUE(command(lobby, 1006, &top));
    MessageBuffer rows(top.payload.data(), static_cast<int>(top.payload.size()));
    const int count = rows.getShort();
    // Stays -1 when the player is not in the list, so a missing row fails the comparison just as a
    // wrong amount does.
    int64_t listed = -1;
    for (int i = 0; i < count && !rows.failed(); ++i) {
        const int id = rows.getInt();
        rows.getString();
        const int64_t gold = rows.getLong();
        if (id == 1001) listed = gold;
    }
    EXPECT_EQ(listed, expected - 11000);
    auto page = http.Get("/api/top_gold_user.php?gameId=TienLenDL");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("\"name\":\"DevPlayer\",\"gold\":" + std::to_string(expected - 11000)),
              std::string::npos)
        << page->body;
}

TEST_F(DevGames, TodaysGiftOnceTakenIsNotOfferedAgainWhenTheLobbyComesBack) {
    const std::string token = portalLogin();
    ASSERT_FALSE(token.empty());
    // Asks the portal anew on each call, as a returning lobby would; dreceive is true once the
    // gift was taken, hence the negation.
    auto offered = [&] {
        rapidjson::Document info;
        info.Parse(portalGet("/uKjMHMbKzl", {{"method", "get_info"}, {"sk", token}}).c_str());
        return !info["da"]["user_info"]["dreceive"].GetBool();
    };
    EXPECT_TRUE(offered());
    httplib::Client http("127.0.0.1", portal->port());
    auto gift = http.Get(("/uFsLrOzldo?method=take_daily_gift&os=1&sk=" + token).c_str());
    ASSERT_TRUE(gift);
    EXPECT_NE(gift->body.find("\"ec\":0"), std::string::npos) << gift->body;
    EXPECT_FALSE(offered());
}

TEST_F(DevGames, ARoundsWinOrLossAtATableIsTheAccountsGold) {
    LoopbackClient c;
    g_read.clear();
    ASSERT_EQ(logIn(c, configuredPort("BauCua")), 1000000);
    // A chip on each of the six animals: some door always wins back.
    for (int door = 0; door < 6; ++door) {
        MessageBuffer bet(8);
        bet.putInt(door);
        bet.putInt(1000);
        ASSERT_TRUE(c.send(clientFrame(30001, bytesOf(bet))));
        ASSERT_TRUE(command(c, 30001)) << door;
    }
    devaccount::AccountRecord record;
    ASSERT_TRUE(account->read(record));
    // The six bets of 1000 leave the account when they are placed, not when the dice fall.
    EXPECT_EQ(record.gold, 1000000 - 6000);
    // The rest of the betting time and the dice, on the tables' clock.
    servers->server("BauCua")->advanceTables(30);
    Frame payout;
    ASSERT_TRUE(command(c, 30005, &payout));
    MessageBuffer b(payout.payload.data(), static_cast<int>(payout.payload.size()));
    const int32_t change = b.getInt();
    const int32_t gold = b.getInt();
    ASSERT_FALSE(b.failed());
    // change is the net result of the whole round, stakes included: 6000 staked and 5000 returned
    // would be -1000 and a gold of 999000.
    EXPECT_EQ(gold, 1000000 + change);
    ASSERT_TRUE(account->read(record));
    EXPECT_EQ(record.gold, gold);
    EXPECT_FALSE(record.history.empty());
}

TEST_F(DevGames, ATaiXiuPayoutReachesTheAccountAfterThePlayerClosedTheWindow) {
    {
        LoopbackClient c;
        ASSERT_EQ(logIn(c, configuredPort("TaiXiu")), 1000000);
        ASSERT_TRUE(c.send(clientFrame(8502)));
        ASSERT_TRUE(command(c, 8502));
        // Both sides: whatever the dice, part comes back.
        for (int side = 0; side < 2; ++side) {
            MessageBuffer bet(8);
            bet.putInt(10000);
            bet.putByte(side);
            ASSERT_TRUE(c.send(clientFrame(8503, bytesOf(bet))));
            ASSERT_TRUE(command(c, 8502));
        }
        ASSERT_TRUE(c.send(clientFrame(1000)));
        ASSERT_TRUE(c.closedByPeer(milliseconds(5000)));
    }
    devaccount::AccountRecord record;
    ASSERT_TRUE(account->read(record));
    EXPECT_EQ(record.gold, 1000000 - 20000);
    devserver::DevServer* taiXiu = servers->server("TaiXiu");
    // The clock moves only after the player's connection is gone; otherwise the payout could
    // happen with the player still there and the test would prove nothing.
    ASSERT_TRUE(taiXiu->waitForNoConnection());
    taiXiu->advanceTables(40);
    // Advancing runs on the server's thread: a connection seen through to its login afterwards
    // is served after the dice.
    LoopbackClient again;
    const int64_t after = logIn(again, configuredPort("TaiXiu"));
    ASSERT_TRUE(account->read(record));
    EXPECT_GT(record.gold, 1000000 - 20000);
    EXPECT_EQ(after, record.gold);
}

// The rows run in order on one account, so each continues from the balance the previous row left.
// Wallet and box together stay at 1000000: 995000 + 5000, later 997000 + 3000.
TEST_F(DevGames, TheSafeBoxAndATransferOverTheSocketAreAnsweredFromTheAccount) {
    LoopbackClient c;
    ASSERT_EQ(logIn(c, configuredPort("Samloc")), 1000000);
    struct Row {
        // Action 1 puts gold into the box and 0 takes it out. Status 0 means done, 1 no amount, 2
        // wallet too small, 3 box too small; a refused row leaves both balances alone.
        int32_t amount, action, status;
        int64_t gold, safe;
    } rows[] = {
        {5000, 1, 0, 995000, 5000},     // into the box
        {9000, 0, 3, 995000, 5000},     // more than the box holds
        {2000000, 1, 2, 995000, 5000},  // more than the wallet holds
        {0, 1, 1, 995000, 5000},        // no amount
        {2000, 0, 0, 997000, 3000},     // out of the box
    };
    for (const Row& r : rows) {
        MessageBuffer body(8);
        body.putInt(r.amount);
        body.putInt(r.action);
        ASSERT_TRUE(c.send(clientFrame(8902, bytesOf(body))));
        Frame f;
        ASSERT_TRUE(command(c, 8902, &f));
        MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
        EXPECT_EQ(b.getInt(), r.status) << r.amount;
        b.getString();
        b.getInt();
        EXPECT_EQ(b.getLong(), r.gold) << r.amount;
        EXPECT_EQ(b.getLong(), r.safe) << r.amount;
        EXPECT_FALSE(b.failed());
    }
    devaccount::AccountRecord record;
    ASSERT_TRUE(account->read(record));
    EXPECT_EQ(record.gold, 997000);
    EXPECT_EQ(record.safe, 3000);
    // A transfer has no receiver on this server: refused, the gold as it stands.
    MessageBuffer transfer(8);
    transfer.putInt(2002);
    transfer.putInt(1000);
    ASSERT_TRUE(c.send(clientFrame(8901, bytesOf(transfer))));
    Frame f;
    ASSERT_TRUE(command(c, 8901, &f));
    MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
    b.getInt();
    EXPECT_FALSE(b.getString().empty());
    EXPECT_EQ(b.getLong(), 997000);
}

}  // namespace
