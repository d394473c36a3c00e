/*
 * Checks the scenario language of the dev server, then runs the server against the client's own
 * socket code. The parsing tests turn text into actions and rules, compare the encoded bytes by
 * reading them back through PacketFactory, and match the exact error texts. The session tests
 * listen on a free local port, connect the fixture's socket and step the client until its event
 * log shows what is awaited. That log is the evidence for both the order of packets and the number
 * of loss reports.
 */
#include "com/security/network/PacketFactory.h"
#include "tests/com/security/network/SocketTestSupport.h"

namespace nettest {
namespace {

using devserver::Action;
using devserver::Scenario;

TEST(DevServerTest, LobbyScenarioParses) {
    Scenario lobby = Scenario::lobby();
    EXPECT_TRUE(lobby.acceptsToken("dev-token"));
    EXPECT_FALSE(lobby.acceptsToken("other"));
    EXPECT_GE(lobby.rules.size(), 7u);
}

// The values expose a wrong width or sign: 255 must not come back as -1, and 4294967298 is 2^32 +
// 2, which would shrink to 2 if only four bytes were kept.
TEST(DevServerTest, TypedFieldsAreWrittenBigEndian) {
    Action a;
    std::string error;
    ASSERT_TRUE(devserver::parseAction(
        R"(send 1001 err 2 ctrl 1 byte 255 short -2 int 7 long 4294967298 bool true string 'a b' string "q\"x" bytes 0A0B)",
        a, &error))
        << error;
    const std::vector<char> frame = devserver::actionBytes(a);
    auto p = PacketFactory::analyzeData(frame.data(), frame.size());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->commandId, 1001);
    EXPECT_EQ(p->errorCode, 2);
    MessageBuffer& b = p->buffer;
    EXPECT_EQ(b.getByte(), 255);
    EXPECT_EQ(b.getShort(), -2);
    EXPECT_EQ(b.getInt(), 7);
    EXPECT_EQ(b.getLong(), 4294967298LL);
    EXPECT_TRUE(b.getBool());
    EXPECT_EQ(b.getString(), "a b");
    EXPECT_EQ(b.getString(), "q\"x");
    EXPECT_EQ(b.getByte(), 0x0A);
    EXPECT_EQ(b.getByte(), 0x0B);
    EXPECT_FALSE(b.failed());
    // The reader must end exactly at the packet's end, so the encoder has added no stray bytes.
    EXPECT_EQ(b.getPosition(), p->getCapacity());
}

TEST(DevServerTest, BadScenarioLinesAreRefusedWithTheirNumber) {
    struct Row {
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {"on 1: send", "line 1: send needs a command id"},
        {"\non x: drop", "line 2: on needs a command id"},
        {"on 5 send 5", "line 1: ':' expected"},
        {"on 5: send 5 int", "line 1: int needs a number"},
        {"on 5: send 5 string 'open", "line 1: unterminated string"},
        {"on 5: fly", "line 1: unknown action 'fly'"},
        {"whatever", "line 1: unknown statement 'whatever'"},
    };
    for (const auto& r : rows) {
        // A fresh scenario for each row, so that the empty rule list below speaks for this text
        // alone.
        Scenario s;
        std::string error;
        EXPECT_FALSE(s.add(r.text, &error)) << r.text;
        EXPECT_EQ(error, r.error) << r.text;
        EXPECT_TRUE(s.rules.empty());
    }
}

class DevServerSessionTest : public SocketFixture {};

// Two rules name 2102 and both must answer, in the order of the text, with the actions of one rule
// split by a semicolon.
TEST_F(DevServerSessionTest, ScenarioRulesAnswerCommandsInOrder) {
    Scenario s;
    ASSERT_TRUE(
        s.add("connect: send 9 int 1\n"
              "on 2102: send 3005 err 0 int 4 ; send 3014\n"
              "on 2102: send 3020 short 13\n"));
    devserver::DevServer server(s);
    ASSERT_TRUE(server.start());
    installPair(false, false);
    socket->connect("127.0.0.1", server.port());
    // The greeting must have arrived before the request goes out, or its place in the log would
    // not be fixed.
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:9"); }));
    sendPacket(2102, 1, [](MessageBuffer& b) { b.putByte(0); });
    // Five events are the connect, the greeting, two packets from the first rule and one from the
    // second.
    ASSERT_TRUE(stepUntil([&] { return log.events.size() == 5; }));
    EXPECT_EQ(log.events, (std::vector<std::string>{"lobby:connect:1", "lobby:recv:9", "lobby:recv:3005",
                                                    "lobby:recv:3014", "lobby:recv:3020"}));
}

// On POSIX systems a write to a closed socket raises SIGPIPE by default, which would end the whole
// test program, so getting to the checks at all is part of the test.
TEST_F(DevServerSessionTest, WritingToAPeerThatHungUpRaisesNoSignal) {
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    installPair();
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    ASSERT_TRUE(server.run("drop"));
    // The server's end has to be gone before the writes begin, otherwise they could still reach a
    // live peer.
    ASSERT_TRUE(server.waitForNoConnection());
    // Without stepping, the manager still counts as connected: these writes meet the closed peer.
    for (int i = 0; i < 50 && socket->isConnecting(); ++i)
        sendPacket(8400, 1, [](MessageBuffer& b) { b.putString("hi"); });
    ASSERT_TRUE(stepUntil([&] { return !log.named("lobby:lost").empty(); }));
    // A few more frames give a second loss report the chance to appear before the counts are
    // checked.
    stepFrames(5);
    EXPECT_EQ(log.named("lobby:lost").size(), 1u);
    EXPECT_EQ(log.named("game:lost").size(), 1u);
    EXPECT_TRUE(logContains("SocketEV: write failed") || logContains("connection already closed"));
}

}  // namespace
}  // namespace nettest
