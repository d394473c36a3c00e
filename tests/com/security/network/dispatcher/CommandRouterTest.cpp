/*
 * Checks how CommandRouter hands a packet to the handlers registered for its command id under an
 * owner key. Handlers append short names to a shared list of calls, so one comparison shows both
 * who ran and in what order, while a captured log shows what was dropped. The tests register
 * first, then deliver, and some change the registrations between or during deliveries to see which
 * handlers the next packet still reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandRouter.h"
#include "support/LogCapture.h"

namespace {

// A packet as delivered: its body to read and its command id.
CPacket packetOf(int16_t command, std::vector<char> body = {0}) {
    // The body vector ends with this call, so a handler reading the packet later relies on the
    // packet holding the bytes itself.
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.commandId = command;
    return p;
}

class CommandRouterTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    CommandRouter router{"Router"};
    std::vector<std::string> calls;
    // Owner keys: any two addresses.
    const int ownerA = 0;
    // Both owners hold the value 0; they differ only by address, which is what the router is given
    // as the key.
    const int ownerB = 0;
};

TEST_F(CommandRouterTest, UnregisteredCommandIsLoggedOncePerIdAndDropped) {
    router.add(&ownerA, 5, [this](CPacket&) { calls.push_back("5"); });
    // Three deliveries of 7 and two of 8 are mixed, so logging once per id must hold even when
    // another id comes in between.
    for (int16_t command : {7, 7, 8, 7, 8}) {
        CPacket p = packetOf(command);
        EXPECT_FALSE(router.deliver(p));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.count("Router: command 7 has no handler, dropped"), 1u);
    EXPECT_EQ(log.count("Router: command 8 has no handler, dropped"), 1u);
    // clear() forgets which ids were logged.
    router.clear();
    CPacket p = packetOf(7);
    router.deliver(p);
    EXPECT_EQ(log.count("Router: command 7 has no handler"), 2u);
}

TEST_F(CommandRouterTest, RegisteredHandlersGetExactlyThePacketInRegistrationOrder) {
    CPacket* seen = nullptr;
    // The address is kept to prove that the handler gets the caller's own packet, and the byte
    // read proves that the body is still unread on arrival.
    router.add(&ownerA, 1001, [&](CPacket& p) {
        seen = &p;
        calls.push_back("a:" + std::to_string(p.commandId) + ":" + std::to_string(p.buffer.getByte()));
    });
    router.add(&ownerB, 1001, [&](CPacket&) { calls.push_back("b"); });
    router.add(&ownerA, 1002, [&](CPacket&) { calls.push_back("other"); });
    CPacket p = packetOf(1001, {42});
    EXPECT_TRUE(router.deliver(p));
    EXPECT_EQ(seen, &p);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1001:42", "b"}));
    EXPECT_FALSE(log.contains("has no handler"));
}

// A command id is 16 bits: ids above 32767 arrive as negative shorts and still find their handler.
TEST_F(CommandRouterTest, HighCommandIdsAreRouted) {
    router.add(&ownerA, 40000, [&](CPacket&) { calls.push_back("high"); });
    // 40000 does not fit a signed short and becomes 40000 - 65536 = -25536, while the registration
    // above uses the positive number. Both forms must lead to the same handler.
    CPacket p = packetOf(static_cast<int16_t>(40000));
    EXPECT_TRUE(router.deliver(p));
    EXPECT_EQ(calls, (std::vector<std::string>{"high"}));
}

// Rows: what the first handler does while the packet is delivered, and who is called in this
// delivery and in the next one.
TEST_F(CommandRouterTest, HandlersMayChangeTheRegistrationsWhileAPacketIsDelivered) {
    struct Row {
        const char* what;
        std::function<void(CommandRouter&, const void* a, const void* b)> change;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Row> rows = {
        {"removes itself",
         [](CommandRouter& r, const void* a, const void*) { r.remove(a, 9); },
         {"a", "b"},
         {"b"}},
        {"removes the next one",
         [](CommandRouter& r, const void*, const void* b) { r.removeOwner(b); },
         {"a"},
         {"a"}},
        {"removes every owner's", [](CommandRouter& r, const void*, const void*) { r.clear(); }, {"a"}, {}},
        {"adds one",
         [this](CommandRouter& r, const void*, const void*) {
             // Added in the middle of a delivery, this handler must wait for the next packet: the
             // first delivery gives a, b and the second a, b, new.
             r.add(&ownerB, 9, [this](CPacket&) { calls.push_back("new"); });
         },
         {"a", "b"},
         {"a", "b", "new"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CommandRouter r("Router");
        bool changed = false;
        r.add(&ownerA, 9, [&](CPacket&) {
            calls.push_back("a");
            // The change runs in the first delivery only, so the second one shows its settled
            // result. In the row that removes itself, this handler still uses its captures after
            // its registration is gone, so the router must keep it alive until it returns.
            if (!changed) row.change(r, &ownerA, &ownerB);
            changed = true;
        });
        r.add(&ownerB, 9, [&](CPacket&) { calls.push_back("b"); });
        calls.clear();
        CPacket p = packetOf(9);
        r.deliver(p);
        EXPECT_EQ(calls, row.first);
        calls.clear();
        r.deliver(p);
        EXPECT_EQ(calls, row.second);
    }
}

TEST_F(CommandRouterTest, AnOwnerLeavesWithAllItsHandlersAndOnlyThose) {
    router.add(&ownerA, 1, [&](CPacket&) { calls.push_back("a1"); });
    router.add(&ownerA, 2, [&](CPacket&) { calls.push_back("a2"); });
    router.add(&ownerB, 2, [&](CPacket&) { calls.push_back("b2"); });
    router.removeOwner(&ownerA);
    // Command 1 loses its only handler, but command 2 was shared and must keep the other owner's.
    EXPECT_FALSE(router.has(1));
    EXPECT_TRUE(router.has(2));
    for (int16_t command : {1, 2}) {
        CPacket p = packetOf(command);
        router.deliver(p);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

}  // namespace
