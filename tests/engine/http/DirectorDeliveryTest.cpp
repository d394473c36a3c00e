/*
 * Checks when the Director hands out HTTP answers within its frames, with a scripted transport in
 * place of a network. A request that has been sent is delivered by a later stepFrame, ahead of the
 * module's timer, while purge and end cancel what is still pending. Director and client are
 * process-wide singletons, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HttpTestSupport.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class DirectorDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        eng::HttpClient::destroyInstance();
        client = eng::HttpClient::getInstance();
        auto f = std::make_unique<eng::FakeHttpTransport>();
        // Any URL that starts with this prefix is answered, so a missing answer in these tests
        // comes from cancelling and not from a missing script.
        f->answerPrefix("http://h/", 200, "ok");
        client->setTransport(std::move(f));
        receiver = new Receiver();
    }
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        eng::Director::getInstance()->purge();
        // Last, because the requests dropped by destroyInstance hold references to the receiver
        // too.
        receiver->release();
    }
    eng::HttpClient* client = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(DirectorDeliveryTest, AnswersArriveInTheNextFrameAndAfterAPurge) {
    auto* director = eng::Director::getInstance();
    client->send(makeRequest(receiver, "http://h/a", "a"));
    EXPECT_TRUE(receiver->got.empty());
    director->stepFrame(1.0f / 60);
    ASSERT_EQ(receiver->got.size(), 1u);

    // A purge cancels what is pending and puts delivery back on the scheduler.
    client->send(makeRequest(receiver, "http://h/stale", "stale"));
    director->purge();
    EXPECT_EQ(client->getPendingCount(), 0u);
    client->send(makeRequest(receiver, "http://h/b", "b"));
    director->stepFrame(1.0f / 60);
    // The two are a and b. The stale request had a scripted answer as well, but the purge dropped
    // it.
    ASSERT_EQ(receiver->got.size(), 2u);
    EXPECT_EQ(receiver->got[1].tag, "b");
}

// A timer of the module: registered after start-up, like the socket manager's dispatch.
struct ModuleTimer : eng::Ref {
    Receiver* receiver = nullptr;
    std::vector<size_t> answersSeen;
    bool init() { return true; }
    // Notes how many answers the receiver already has at this moment, which shows whether delivery
    // came before or after this timer.
    void tick(float) { answersSeen.push_back(receiver->got.size()); }
};

TEST_F(DirectorDeliveryTest, DeliveryRunsBeforeTheModulesTimersInEveryTick) {
    auto* director = eng::Director::getInstance();
    director->purge();  // start-up with this client
    eng::RefPtr<ModuleTimer> module(eng::createRef<ModuleTimer>());
    module->receiver = receiver;
    director->getScheduler()->schedule(module.get(), schedule_selector(ModuleTimer::tick), 0);
    director->stepFrame(1.0f / 60);
    client->send(makeRequest(receiver, "http://h/a", "a"));
    director->stepFrame(1.0f / 60);
    // The first tick has no request and notes 0. In the second the answer is delivered before the
    // timer runs, which gives 1; with the timer first it would be 0 again.
    EXPECT_EQ(module->answersSeen, (std::vector<size_t>{0, 1})) << "the answer came first in its tick";
    // Takes the timer out of the shared scheduler before the RefPtr lets the module go.
    director->getScheduler()->unscheduleAllForTarget(module.get());
}

TEST_F(DirectorDeliveryTest, EndCancelsWhatIsStillPending) {
    auto* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    director->stepFrame(1.0f / 60);
    // Taken before the send, so that equality at the end proves the request's extra reference is
    // gone, whatever the count was.
    const int held = receiver->getReferenceCount();
    // Sent in the tick after delivery ran; end() acts at the end of that frame.
    director->getScheduler()->schedule(
        [&](float) {
            client->send(makeRequest(receiver, "http://h/late", "late"));
            director->end();
        },
        static_cast<void*>(this), 0, 0, 0, false, "late");
    director->stepFrame(1.0f / 60);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(client->getPendingCount(), 0u);
    EXPECT_EQ(receiver->getReferenceCount(), held) << "the cancelled request let go of its target";
    // An extra delivery by hand shows that the answer was really cancelled and is not just waiting
    // for another tick.
    client->dispatchResponses();
    EXPECT_TRUE(receiver->got.empty());
}

}  // namespace
