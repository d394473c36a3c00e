/*
 * Fixes the rules of the scripted transport and of HttpClient's delivery without a network. A test
 * scripts answers by URL, sends requests and calls dispatchResponses by hand, each call standing
 * for one tick, while the receiver records what arrives. A held answer needs one more step: it
 * stays with the transport until release and goes out at the next dispatch. Reference counts show
 * when a request lets go of its target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HttpTestSupport.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "support/LogCapture.h"

namespace {

using eng::HttpRequest;

class FakeHttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HttpClient::destroyInstance();
        client = eng::HttpClient::getInstance();
        auto f = std::make_unique<eng::FakeHttpTransport>();
        // Kept for scripting after the client has taken ownership; it dangles once destroyInstance
        // has run.
        fake = f.get();
        client->setTransport(std::move(f));
        receiver = new Receiver();
    }
    void TearDown() override {
        // Destroying the client drops its requests and their hold on the receiver, and draining
        // the pool frees the autoreleased ones. The fixture's own reference goes last.
        eng::HttpClient::destroyInstance();
        eng::AutoreleasePool::current().drain();
        if (receiver) receiver->release();
    }
    void get(const std::string& url, const std::string& tag) {
        client->send(makeRequest(receiver, url, tag));
    }

    eng::HttpClient* client = nullptr;
    eng::FakeHttpTransport* fake = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(FakeHttpTransportTest, ExactUrlThenLongestPrefixAndScriptsInOrder) {
    fake->answer("http://h/api/rank?top=10", 200, "exact");
    // Both prefixes match /api/rank?top=11, and the longer one wins although it was added later.
    // With top=10 the exact entry beats them both.
    fake->answerPrefix("http://h/", 500, "site");
    fake->answerPrefix("http://h/api/", 200, "api");
    fake->failUrl("http://h/down", "refused");
    // Two scripts for one URL form a sequence. The last one repeats when the sequence is used up,
    // so three requests get 503, 200 and 200.
    fake->answer("http://h/seq", 503, "busy");
    fake->answer("http://h/seq", 200, "ready");

    // An HTTP error status keeps its body and gets an error text made from the code, such as
    // "status 500". A transport failure has code 0, an empty body and the scripted text.
    const struct Row {
        const char* url;
        bool ok;
        int code;
        const char* body;
        const char* error;
    } rows[] = {
        {"http://h/api/rank?top=10", true, 200, "exact", ""},
        {"http://h/api/rank?top=11", true, 200, "api", ""},
        {"http://h/index", false, 500, "site", "status 500"},
        {"http://h/down", false, 0, "", "refused"},
        {"http://h/seq", false, 503, "busy", "status 503"},
        {"http://h/seq", true, 200, "ready", ""},
        {"http://h/seq", true, 200, "ready", ""},
    };
    for (const auto& row : rows) get(row.url, row.url);
    client->dispatchResponses();
    ASSERT_EQ(receiver->got.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& g = receiver->got[i];
        EXPECT_EQ(g.tag, rows[i].url) << i;
        EXPECT_EQ(g.ok, rows[i].ok) << i;
        EXPECT_EQ(g.code, rows[i].code) << i;
        EXPECT_EQ(g.body, rows[i].body) << i;
        EXPECT_EQ(g.error, rows[i].error) << i;
    }
    // Each row found a script, so the 500 for /index came from the site prefix and not from the
    // fallback for unknown URLs.
    EXPECT_TRUE(fake->unexpectedRequests().empty());
}

TEST_F(FakeHttpTransportTest, UnexpectedRequestFailsLoudly) {
    testsupport::LogCapture log;
    // A script for another URL shows that the request fails because nothing matches it, not
    // because the transport is empty.
    fake->answer("http://h/known", 200, "");
    client->send(makeRequest(receiver, "http://h/unknown?pw=canary", "t", HttpRequest::Type::POST, "a=1"));
    client->dispatchResponses();

    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_FALSE(receiver->got[0].ok);
    EXPECT_EQ(receiver->got[0].error, "unexpected request");
    // The record keeps the full URL for the test to compare, while the log line checked below
    // leaves out the query and the marker word in it.
    EXPECT_EQ(fake->unexpectedRequests(), (std::vector<std::string>{"POST http://h/unknown?pw=canary"}));
    const std::vector<std::string> lines = log.lines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "FakeHttpTransport: unexpected request: POST http://h/unknown"),
        lines.end());
    for (const auto& line : lines) EXPECT_EQ(line.find("canary"), std::string::npos) << line;
}

TEST_F(FakeHttpTransportTest, DeliveredAtTheNextTickInSendOrderAndRecorded) {
    fake->answerPrefix("http://h/", 200, "x");
    get("http://h/1", "one");
    client->send(makeRequest(receiver, "http://h/2", "two", HttpRequest::Type::POST, "k=v&n=2"));
    get("http://h/3", "three");
    EXPECT_TRUE(receiver->got.empty()) << "nothing is delivered inside send";

    // A request sent from a callback waits for the next tick.
    receiver->then = [&](eng::HttpResponse* r) {
        // The tag check keeps this to one extra request: without it each answer, including that of
        // "four", would send another.
        if (r->getHttpRequest()->getTag() == "one") get("http://h/4", "four");
    };
    // This call delivers only what was sent before it began. "four" is sent while it runs and is
    // left for the second call.
    client->dispatchResponses();
    std::vector<std::string> tags;
    for (const auto& g : receiver->got) tags.push_back(g.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"one", "two", "three"}));
    client->dispatchResponses();
    ASSERT_EQ(receiver->got.size(), 4u);
    EXPECT_EQ(receiver->got[3].tag, "four");

    const auto recorded = fake->requests();
    // The transport records requests in send order, so index 1 is the POST and index 3 the request
    // sent from the callback.
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[1].type, HttpRequest::Type::POST);
    EXPECT_EQ(recorded[1].url, "http://h/2");
    EXPECT_EQ(recorded[1].body, "k=v&n=2");
    EXPECT_EQ(recorded[1].tag, "two");
    EXPECT_EQ(recorded[3].type, HttpRequest::Type::GET);
}

TEST_F(FakeHttpTransportTest, TargetAndRequestLiveUntilTheCallbackReturns) {
    fake->answer("http://h/a", 200, "a");
    // The counter is static and may still hold frees from earlier tests.
    Receiver::freed = 0;
    auto* owner = new Receiver();
    HttpRequest* req = makeRequest(owner, "http://h/a", "a");
    // A weak reference watches the request without keeping it alive, so it turns false as soon as
    // the request is freed.
    eng::WeakRef<HttpRequest> weakReq(req);
    client->send(req);
    eng::AutoreleasePool::current().drain();  // the caller's references are gone
    // Gives up the creator's reference. From here the queued request alone keeps the receiver
    // alive, and the client keeps the request.
    owner->release();
    ASSERT_EQ(Receiver::freed, 0);
    ASSERT_TRUE(weakReq);

    bool aliveInCallback = false;
    // Still a valid access, because the request holds the receiver. The closure checks that this
    // lasts while the callback runs.
    owner->then = [&](eng::HttpResponse*) { aliveInCallback = Receiver::freed == 0; };
    client->dispatchResponses();
    EXPECT_TRUE(aliveInCallback);
    // With the callback done, the client frees the request, and the request's reference was the
    // receiver's last one.
    EXPECT_EQ(Receiver::freed, 1);
    EXPECT_FALSE(weakReq);
}

TEST_F(FakeHttpTransportTest, ClosureCallbackAndCancelAll) {
    fake->answerPrefix("http://h/", 200, "body");
    std::vector<std::string> seen;
    HttpRequest* req = HttpRequest::create();
    req->setUrl("http://h/c");
    // The closure captures locals by reference, so the answer has to be dispatched before this
    // test returns.
    req->setResponseCallback([&](eng::HttpClient* c, eng::HttpResponse* r) {
        EXPECT_EQ(c, client);
        seen.push_back(r->getResponseDataString());
    });
    client->send(req);
    client->dispatchResponses();
    EXPECT_EQ(seen, (std::vector<std::string>{"body"}));

    get("http://h/dropped", "dropped");
    // One reference is the fixture's and one the pending request's. cancelAll has to give the
    // second one back without calling the target.
    EXPECT_EQ(receiver->getReferenceCount(), 2);
    client->cancelAll();
    client->dispatchResponses();
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(receiver->getReferenceCount(), 1);
    EXPECT_EQ(client->getPendingCount(), 0u);
}

}  // namespace

namespace {

TEST(HttpClientShutdown, DestroyFromACallbackDropsTheRestOfTheBatch) {
    eng::HttpClient::destroyInstance();
    auto* client = eng::HttpClient::getInstance();
    auto fake = std::make_unique<eng::FakeHttpTransport>();
    fake->answerPrefix("http://h/", 200, "");
    client->setTransport(std::move(fake));
    auto* receiver = new Receiver();
    // Destroys the client in the middle of its own dispatch, with a second answer still in the
    // batch.
    receiver->then = [](eng::HttpResponse*) { eng::HttpClient::destroyInstance(); };
    client->send(makeRequest(receiver, "http://h/1", "1"));
    client->send(makeRequest(receiver, "http://h/2", "2"));
    client->dispatchResponses();
    // The client pointer is dangling by now, so the checks use the receiver only. One recorded
    // answer means that the second was dropped.
    EXPECT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->getReferenceCount(), 1) << "the second request let go of its target";
    eng::AutoreleasePool::current().drain();
    receiver->release();
}

}  // namespace

namespace {

// Reuses the whole fixture and adds a short view of the recorded answers, since the tests below
// are mainly about the order of arrival.
class HeldAnswersTest : public FakeHttpTransportTest {
protected:
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (const auto& g : receiver->got) out.push_back(g.tag);
        return out;
    }
};

TEST_F(HeldAnswersTest, HeldAnswersArriveAfterTheirReleaseInReleaseOrder) {
    eng::FakeHttpTransport::Answer slow;
    slow.body = "slow";
    // A held answer is not delivered by dispatchResponses until release lets it go. The exact
    // script for /slow also wins over the prefix added below.
    slow.hold = true;
    fake->script("http://h/slow", slow);
    fake->answerPrefix("http://h/", 200, "fast");

    get("http://h/slow", "slow");
    get("http://h/fast", "fast");
    client->dispatchResponses();
    EXPECT_EQ(tags(), (std::vector<std::string>{"fast"})) << "a held answer lets later ones overtake it";
    EXPECT_EQ(fake->heldCount(), 1u);
    // A held request still counts as pending, because its target has not been called.
    EXPECT_EQ(client->getPendingCount(), 1u);

    // From here requests are held even when their own script does not ask for it, so a and b queue
    // up behind slow.
    fake->setHoldAll(true);
    get("http://h/a", "a");
    get("http://h/b", "b");
    client->dispatchResponses();
    EXPECT_EQ(receiver->got.size(), 1u);
    // Releases the two oldest held answers and returns how many were let go; b stays held.
    EXPECT_EQ(fake->release(2), 2u);  // slow, then a
    EXPECT_EQ(receiver->got.size(), 1u) << "released answers wait for the delivery tick";
    client->dispatchResponses();
    EXPECT_EQ(tags(), (std::vector<std::string>{"fast", "slow", "a"}));
    EXPECT_EQ(receiver->got[1].body, "slow");
    // Only b is left, so this returns 1. The same call at the end finds nothing and returns 0.
    EXPECT_EQ(fake->release(), 1u);
    client->dispatchResponses();
    EXPECT_EQ(tags(), (std::vector<std::string>{"fast", "slow", "a", "b"}));
    EXPECT_EQ(fake->release(), 0u);
}

TEST_F(HeldAnswersTest, AnswerReleasedAfterACancelReachesNobody) {
    fake->setHoldAll(true);
    fake->answerPrefix("http://h/", 200, "late");
    get("http://h/x", "x");
    EXPECT_EQ(receiver->getReferenceCount(), 2);
    client->cancelAll();
    EXPECT_EQ(receiver->getReferenceCount(), 1) << "the cancelled request let go of its target";
    // Cancelling does not take the answer away from the transport, so one is still released. The
    // client no longer knows its request and drops it at the next dispatch.
    EXPECT_EQ(fake->release(), 1u);
    client->dispatchResponses();
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(client->getPendingCount(), 0u);
}

}  // namespace
