#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/HttpClient.h"
#include "engine/scene/Director.h"

// Waits of the tests that run real I/O (sockets, a loopback portal) behind the director's frames.
// Each wait is bounded in real time; no virtual time passes unless `dt` says so.
namespace testsupport {

// Steps frames of `dt` until `done`, waiting at most `limit` of real time for the I/O behind it.
inline bool stepUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000), float dt = 0) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        eng::Director::getInstance()->stepFrame(dt);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// Steps frames of `dt` until every HTTP request sent has been answered, waiting at most `limit`
// of real time, then two more so the answers are handled; false when some are still out.
inline bool deliverAll(std::chrono::milliseconds limit, float dt) {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    eng::Director* director = eng::Director::getInstance();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (client->getPendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        client->waitForResponse(20);
        director->stepFrame(dt);
    }
    director->stepFrame(dt);
    director->stepFrame(dt);
    return client->getPendingCount() == 0;
}

}  // namespace testsupport
