#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/HttpTransport.h"

namespace eng {

// Scripted transport for tests. Answers are looked up by exact URL first, then by the longest
// matching prefix. Answers given for one URL are used in order, the last one repeating. Any
// request with no script fails loudly: a failed response, an error log line and an entry in
// unexpectedRequests(). Runs at send time, so the answer arrives at the next delivery tick, or,
// when held, at the delivery tick after release().
class FakeHttpTransport : public HttpTransport {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // true: no HTTP answer at all (connection failure); `error` says why.
        bool fail = false;
        std::string error = "connection failed";
        // Waits for release() instead of arriving at the next delivery tick.
        bool hold = false;
    };
    struct Recorded {
        HttpRequest::Type type = HttpRequest::Type::GET;
        std::string url;
        std::string body;
        std::string tag;
        bool expected = true;
    };

    void answer(const std::string& url, int status, const std::string& body);
    void answerPrefix(const std::string& prefix, int status, const std::string& body);
    void failUrl(const std::string& url, const std::string& error = "connection failed");
    void failPrefix(const std::string& prefix, const std::string& error = "connection failed");
    void script(const std::string& url, Answer a);
    void scriptPrefix(const std::string& prefix, Answer a);

    // Every answer from now on is held, as if each had `hold` set.
    void setHoldAll(bool hold);
    // Hands the oldest `count` held answers to the client, in the order they were held; returns
    // how many went. Answers to requests cancelled meanwhile are dropped by the client.
    size_t release(size_t count = SIZE_MAX);
    size_t heldCount() const;

    std::vector<Recorded> requests() const;
    std::vector<std::string> unexpectedRequests() const;
    // Forgets scripts, records and held answers.
    void reset();

    bool runsOnWorker() const override { return false; }
    HttpTransportResult perform(const HttpTransportRequest& request, const std::atomic<bool>& abort) override;

private:
    static Answer take(std::deque<Answer>& answers);

    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Answer>> m_exact;
    std::map<std::string, std::deque<Answer>> m_prefix;
    std::vector<Recorded> m_requests;
    std::vector<std::string> m_unexpected;
    std::deque<std::pair<uint64_t, HttpTransportResult>> m_held;
    bool m_holdAll = false;
};

}  // namespace eng
