/*
 * Plays a card table through a real DevServer over loopback TCP. LoopbackClient turns commands
 * into frames and cuts the answers out of the byte stream, while HandView follows those answers to
 * know the client's cards, the play to beat and when to move. One test drops the connection in the
 * middle of a hand and compares the server's restore with what HandView had worked out, then plays
 * on to the results. The other checks how joins are answered without a login or with a bad level.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "DevServer.h"
#include "TableFrames.h"
#include "TienLenBot.h"

using namespace devserver;
using namespace tablefixture;

namespace {

// A bare client over loopback: writes client frames, cuts and reads server frames with the
// client's own frame code. Every wait is bounded.
class LoopbackClient {
public:
    // A failed connection leaves m_fd at -1, which is what open() reports.
    explicit LoopbackClient(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) close();
    }
    ~LoopbackClient() { close(); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool open() const { return m_fd >= 0; }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // The ASSERT returns from this function only: a failed send is recorded as a failure, but the
    // calling test runs on until a check of its own stops it.
    void send(int16_t command, const std::vector<char>& payload = {}, int controller = 1) {
        CPacket p(16);
        p.commandId = command;
        p.controllerId = controller;
        p.buffer.putBytes(payload.data(), static_cast<int>(payload.size()));
        const std::vector<char> frame = PacketFactory::packPacket(p);
        ASSERT_EQ(::send(m_fd, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }

    // The hello of controller 0 goes out before the token, which travels as command 1 of
    // controller 1. The answers are left for the caller to read.
    void login(const std::string& token) {
        MessageBuffer b(32);
        b.putString(token);
        send(0, {}, 0);
        send(1, std::vector<char>(b.getData(), b.getData() + b.getPosition()));
    }

    // Reads frames until one satisfies `stop` (it is returned) or two seconds pass (null).
    std::unique_ptr<CPacket> readUntil(const std::function<bool(CPacket&)>& stop) {
        // Set once for the whole call, so a steady flow of unwanted frames can't extend the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (;;) {
            std::vector<char> frame;
            // One recv may bring several frames, so those already held are used up before polling;
            // otherwise the call could wait for bytes it has. Frames that stop turns down are gone
            // for good, while those behind the match stay in m_in for the next call.
            while (m_in.next(frame) == FrameAccumulator::Next::Frame) {
                auto p = PacketFactory::analyzeData(frame.data(), frame.size());
                if (!p) return nullptr;
                p->parseHeader();
                if (stop(*p)) {
                    // Handed back unread.
                    auto fresh = PacketFactory::analyzeData(frame.data(), frame.size());
                    fresh->parseHeader();
                    return fresh;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // This also keeps a negative timeout from poll, which would wait without end.
            if (left.count() <= 0) return nullptr;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return nullptr;
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return nullptr;
            m_in.append(buf, static_cast<size_t>(n));
        }
    }

    // Skips and loses the frames before the wanted one, so calls must follow the order in which
    // the server sends.
    std::unique_ptr<CPacket> readCommand(int16_t command) {
        return readUntil([&](CPacket& p) { return p.commandId == command; });
    }

private:
    int m_fd = -1;
    // Keeps a partly received frame, and whole frames not yet looked at, between calls of
    // readUntil.
    FrameAccumulator m_in;
};

// The other chairs' moves all fall within one readUntil call of untilMyTurn, so any bot delay
// would count against its two seconds.
TableOptions quickTables() {
    TableOptions o;
    o.game = "TienLenDL";
    o.room.seed = 7;
    o.room.botSeconds = 0;
    return o;
}

// The client's side of the running hand: its cards, the round's last play, whose turn it is.
struct HandView {
    std::vector<int> hand;
    // Empty when the client may open a round; otherwise the ids that its move has to answer.
    std::vector<int> lastPlay;
    int turn = -1;
    bool results = false;

    // Follows the hand up to the client's turn (or the results); false when the frames stop.
    bool untilMyTurn(LoopbackClient& client) {
        turn = -1;
        // Both the client's turn and the results end the wait with true, so callers look at
        // results before they move.
        return client.readUntil([&](CPacket& p) {
            if (p.commandId == kTurn) {
                const Turn t = readTurn(p);
                turn = t.chair;
                // Without this, the first move of a new round would be chosen against the old
                // round's cards.
                if (t.newRound) lastPlay.clear();
                return turn == 0;
            }
            if (p.commandId == kPlay) {
                const Play play = readPlay(p);
                lastPlay = play.ids;
                // Cards leave the hand when the server reports the play, not when move() sends it.
                // The view thus holds what the server has confirmed, which the restore is compared
                // with later.
                if (play.chair == 0)
                    for (int id : play.ids) hand.erase(std::remove(hand.begin(), hand.end(), id), hand.end());
            }
            if (p.commandId == kResults) results = true;
            return results;
        }) != nullptr;
    }

    // Needs a lastPlay that is up to date, so it is called after untilMyTurn. An empty choice is
    // sent as a pass.
    void move(LoopbackClient& client) const {
        const auto play = TienLenBot::choosePlay(hand, lastPlay);
        if (play.empty())
            client.send(kPass);
        else
            client.send(kPlay, playBody(play));
    }
};

TEST(TableSocket, JoinFromTheBetListPlayDropAndComeBackThroughTheRestore) {
    DevServer server;
    server.openTables(quickTables());
    ASSERT_TRUE(server.start());

    HandView view;
    {
        // The inner scope is what drops the connection: the destructor closes the socket at its
        // end, while view lives on for the comparison.
        LoopbackClient first(server.port());
        ASSERT_TRUE(first.open());
        first.login("dev-token");
        ASSERT_TRUE(first.readCommand(1));
        // The byte picks a level from the bet list; level 1 is the one with the bet of 500 checked
        // below.
        first.send(kJoinTable, {1});
        auto join = first.readCommand(kJoinRoomSuccess);
        ASSERT_TRUE(join);
        const Join j = readJoin(*join);
        EXPECT_EQ(j.bet, 500);
        EXPECT_EQ(j.players[0].name, "DevPlayer");
        ASSERT_TRUE(first.readCommand(kAutoStart));

        first.send(kStartHand);
        auto cards = first.readCommand(kMyCards);
        ASSERT_TRUE(cards);
        // One byte stands before the card ids and has to be read past.
        cards->buffer.getByte();
        view.hand = idBytes(cards->buffer);
        ASSERT_EQ(view.hand.size(), 13u);
        for (int plays = 0; plays < 2; ++plays) {
            ASSERT_TRUE(view.untilMyTurn(first));
            ASSERT_FALSE(view.results);
            view.move(first);
        }
        // A third wait without a move leaves the hand waiting for chair 0, with up to two plays of
        // the client already behind it.
        ASSERT_TRUE(view.untilMyTurn(first));
        ASSERT_FALSE(view.results);
    }  // the connection drops on the client's turn
    // Otherwise the second login could arrive while the server still counts the old connection.
    ASSERT_TRUE(server.waitForNoConnection());

    LoopbackClient again(server.port());
    ASSERT_TRUE(again.open());
    again.login("dev-token");
    auto restore = again.readCommand(kTableRestore);
    ASSERT_TRUE(restore);
    const Restore r = readRestore(*restore);
    EXPECT_EQ(r.bet, 500);
    EXPECT_EQ(r.statuses, (std::vector<int>{3, 3, 3, 3}));
    // Neither side of these comparisons comes from the other: view was built from the frames of
    // the first connection, r from the restore alone.
    EXPECT_EQ(r.myCards, view.hand);
    EXPECT_EQ(r.lastPlay, view.lastPlay);
    EXPECT_EQ(r.turnChair, 0);
    EXPECT_EQ(r.cardsInHand[0], static_cast<int>(view.hand.size()));

    // The restore left the turn with the client, so each pass moves first and then waits. The
    // guard ends a hand that never reaches its results.
    for (int guard = 0; guard < 60 && !view.results; ++guard) {
        view.move(again);
        ASSERT_TRUE(view.untilMyTurn(again));
    }
    ASSERT_TRUE(view.results);
    again.send(kKeepConnect);
    // The tables are moved on by hand, so the test needs no sleep before the hand-over.
    server.advanceTables(3);
    ASSERT_TRUE(again.readCommand(kHandOver));
    again.send(kLeaveRoom);
    ASSERT_TRUE(again.readCommand(kLeaveConfirmed));
}

TEST(TableSocket, AJoinNeedsALoginAndAnOfferedLevel) {
    struct Row {
        const char* what;
        bool login;
        std::vector<char> body;
        int answer;  // the error of the 2102 answer, -1 for none
    };
    const std::vector<Row> rows = {
        {"no login", false, {0}, -1},
        {"a level past the list", true, {3}, 1},
        {"no level byte", true, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new server for each row keeps a login or a seat from reaching the next one.
        DevServer server;
        server.openTables(quickTables());
        ASSERT_TRUE(server.start());
        LoopbackClient client(server.port());
        if (row.login) {
            client.login("dev-token");
            ASSERT_TRUE(client.readCommand(1));
        }
        client.send(kJoinTable, row.body);
        client.send(50, {0, 1, ' '}, 0);  // the ping's answer marks the end of what 2102 got
        // Stays -1 when no answer to the join arrives, which is what the row without a login
        // expects.
        int error = -1;
        bool joined = false;
        // The lambda notes the join's answers as they pass and stops only at the ping's, so a
        // missing answer shows without waiting for a timeout. This needs the ping to be answered
        // even before a login.
        ASSERT_TRUE(client.readUntil([&](CPacket& p) {
            if (p.commandId == kJoinTable) error = p.errorCode;
            if (p.commandId == kJoinRoomSuccess) joined = true;
            return p.commandId == 50;
        }));
        EXPECT_EQ(error, row.answer);
        EXPECT_FALSE(joined);
    }
}

}  // namespace
