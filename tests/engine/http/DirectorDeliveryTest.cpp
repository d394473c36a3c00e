#include <gtest/gtest.h>

#include <memory>

#include "HttpTestSupport.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

class DirectorDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        eng::HttpClient::destroyInstance();
        client = eng::HttpClient::getInstance();
        auto f = std::make_unique<eng::FakeHttpTransport>();
        f->answerPrefix("http://h/", 200, "ok");
        client->setTransport(std::move(f));
        receiver = new Receiver();
    }
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        eng::Director::getInstance()->purge();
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

    // A purge drops every timer; the next send registers delivery again.
    director->purge();
    client->send(makeRequest(receiver, "http://h/b", "b"));
    director->stepFrame(1.0f / 60);
    ASSERT_EQ(receiver->got.size(), 2u);
    EXPECT_EQ(receiver->got[1].tag, "b");
}

}  // namespace
