/*
 * Answers requests from scripts instead of the network and records what was asked. An exact URL's
 * script goes before any prefix's; a request that matches neither fails and is listed as
 * unexpected. An answer can be held back: perform() then returns a deferred result, and release()
 * delivers the real one later. One mutex guards the scripts, the records and the held answers.
 */
#include "engine/base/FakeHttpTransport.h"

#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"

namespace eng {

void FakeHttpTransport::answer(const std::string& url, int status, const std::string& body) {
    Answer a;
    a.status = status;
    a.body = body;
    script(url, std::move(a));
}

void FakeHttpTransport::answerPrefix(const std::string& prefix, int status, const std::string& body) {
    Answer a;
    a.status = status;
    a.body = body;
    scriptPrefix(prefix, std::move(a));
}

void FakeHttpTransport::failUrl(const std::string& url, const std::string& error) {
    Answer a;
    a.fail = true;
    a.error = error;
    script(url, std::move(a));
}

void FakeHttpTransport::failPrefix(const std::string& prefix, const std::string& error) {
    Answer a;
    a.fail = true;
    a.error = error;
    scriptPrefix(prefix, std::move(a));
}

void FakeHttpTransport::script(const std::string& url, Answer a) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Answers for the same URL queue up in the order they were scripted.
    m_exact[url].push_back(std::move(a));
}

void FakeHttpTransport::scriptPrefix(const std::string& prefix, Answer a) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_prefix[prefix].push_back(std::move(a));
}

void FakeHttpTransport::setHoldAll(bool hold) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdAll = hold;
}

size_t FakeHttpTransport::release(size_t count) {
    // Answers are moved out under the lock but completed after it is let go, so code that
    // complete() sets off can call this object again; m_mutex is not recursive.
    std::deque<std::pair<uint64_t, HttpTransportResult>> going;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Oldest first. A count above the number held releases them all.
        while (count > 0 && !m_held.empty()) {
            going.push_back(std::move(m_held.front()));
            m_held.pop_front();
            --count;
        }
    }
    for (auto& answer : going) complete(answer.first, std::move(answer.second));
    return going.size();
}

size_t FakeHttpTransport::heldCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held.size();
}

std::vector<FakeHttpTransport::Recorded> FakeHttpTransport::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned as a copy, so the caller can read it while other threads add requests.
    return m_requests;
}

std::vector<std::string> FakeHttpTransport::unexpectedRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unexpected;
}

void FakeHttpTransport::reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_exact.clear();
    m_prefix.clear();
    m_requests.clear();
    m_unexpected.clear();
    // Held answers are discarded here, not completed.
    m_held.clear();
    m_holdAll = false;
}

FakeHttpTransport::Answer FakeHttpTransport::take(std::deque<Answer>& answers) {
    // The last answer stays and repeats: with 500 and then 200 scripted, the first request gets
    // 500 and each later one 200. The queue must not be empty, which holds because an entry is
    // created together with its first answer.
    Answer a = answers.front();
    if (answers.size() > 1) answers.pop_front();
    return a;
}

HttpTransportResult FakeHttpTransport::perform(const HttpTransportRequest& request,
                                               const std::atomic<bool>&) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Recorded rec{request.type, request.url, request.body, request.tag, true};

    std::deque<Answer>* answers = nullptr;
    auto exact = m_exact.find(request.url);
    if (exact != m_exact.end()) {
        answers = &exact->second;
    } else {
        size_t best = 0;
        for (auto& entry : m_prefix) {
            const std::string& prefix = entry.first;
            // The longest match wins in any map order: for /a/b/c, the prefix /a/b beats /a. An
            // empty prefix matches every URL and so serves as the fallback.
            if (prefix.size() >= best && request.url.compare(0, prefix.size(), prefix) == 0) {
                best = prefix.size();
                answers = &entry.second;
            }
        }
    }

    HttpTransportResult result;
    if (answers == nullptr) {
        rec.expected = false;
        const std::string what = std::string(httpMethodName(request.type)) + " " + request.url;
        m_unexpected.push_back(what);
        m_requests.push_back(std::move(rec));
        ENG_LOGE("FakeHttpTransport: unexpected request: %s %s", httpMethodName(request.type),
                 HttpClient::urlForLog(request.url).c_str());
        result.error = "unexpected request";
        return result;
    }
    m_requests.push_back(std::move(rec));
    // The script advances when the request is made, not when its answer is released, so holding
    // answers does not change which request gets which.
    const Answer a = take(*answers);
    if (a.fail) {
        result.error = a.error;
    } else {
        result.done = true;
        result.statusCode = a.status;
        result.body.assign(a.body.begin(), a.body.end());
    }
    if (!a.hold && !m_holdAll) return result;
    // The result, a failure included, is complete by now and waits under the request's id, which
    // release() passes to complete().
    m_held.emplace_back(request.id, std::move(result));
    HttpTransportResult later;
    later.deferred = true;
    return later;
}

}  // namespace eng
