#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/HttpTransport.h"

namespace eng {

// Scripted transport for tests. Answers are looked up by exact URL first, then by the longest
// matching prefix. Answers given for one URL are used in order, the last one repeating. Any
// request with no script fails loudly: a failed response, an error log line and an entry in
// unexpectedRequests(). Runs at send time, so the answer arrives at the next delivery tick.
class FakeHttpTransport : public HttpTransport {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // true: no HTTP answer at all (connection failure); `error` says why.
        bool fail = false;
        std::string error = "connection failed";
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

    std::vector<Recorded> requests() const;
    std::vector<std::string> unexpectedRequests() const;
    // Forgets scripts and records.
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
};

}  // namespace eng
