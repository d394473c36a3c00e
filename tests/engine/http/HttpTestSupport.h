/*
 * Shared helpers for the HTTP tests: a callback target that stores answers, a builder that ties a
 * request to it, and a loop that dispatches answers until a condition holds.
 */
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/HttpClient.h"
#include "engine/base/Ref.h"

// Callback target that records what it was given and counts frees.
struct Receiver : eng::Ref {
    static int freed;
    // Holds copies of the texts, so they stay readable after the response and its request are
    // gone.
    struct Got {
        std::string tag;
        bool ok = false;
        int code = 0;
        std::string body;
        std::string error;
        void* userData = nullptr;
    };
    std::vector<Got> got;
    std::function<void(eng::HttpResponse*)> then;

    ~Receiver() override { ++freed; }
    void onResponse(eng::HttpClient*, eng::HttpResponse* r) {
        got.push_back({r->getHttpRequest()->getTag(), r->isSucceed(), r->getResponseCode(),
                       r->getResponseDataString(), r->getErrorBuffer(), r->getHttpRequest()->getUserData()});
        // Runs after the answer is stored, so the hook already finds it in got. It may send
        // requests or even destroy the client.
        if (then) then(r);
    }
};

// The returned request is autoreleased, so callers pass it to send and never release it
// themselves.
inline eng::HttpRequest* makeRequest(Receiver* target, const std::string& url, const std::string& tag,
                                     eng::HttpRequest::Type type = eng::HttpRequest::Type::GET,
                                     const std::string& body = "") {
    eng::HttpRequest* req = eng::HttpRequest::create();
    req->setUrl(url);
    req->setTag(tag);
    req->setRequestType(type);
    if (!body.empty()) req->setRequestData(body.data(), body.size());
    req->setResponseCallback(target, httpresponse_selector(Receiver::onResponse));
    return req;
}

// Delivers answers until `done` holds, waiting on real I/O for at most `timeoutMs`.
inline bool deliverUntil(eng::HttpClient* client, const std::function<bool()>& done,
                         int64_t timeoutMs = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is checked before the time, so one that already holds gives true even with no
    // time left.
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        // Each wait gets only the time that remains, so several answers together cannot exceed the
        // limit.
        client->waitForResponse(left);
        client->dispatchResponses();
    }
    return true;
}
