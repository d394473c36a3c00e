#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/base/HttpTransport.h"

namespace eng {

// http/https over libcurl: connect and whole-request time-outs, no signals, at most 3
// redirects (http/https only), and a cap on the answer size (over it = failure).
class CurlTransport : public HttpTransport {
public:
    static constexpr int64_t kDefaultConnectTimeoutMs = 10000;
    static constexpr int64_t kDefaultTotalTimeoutMs = 30000;
    static constexpr size_t kDefaultMaxAnswerBytes = 4u * 1024u * 1024u;
    static constexpr int kMaxRedirects = 3;

    CurlTransport();

    // Settings of the build; safe to change between requests.
    void setConnectTimeoutMs(int64_t ms) { m_connectTimeoutMs = ms; }
    void setTotalTimeoutMs(int64_t ms) { m_totalTimeoutMs = ms; }
    void setMaxAnswerBytes(size_t bytes) { m_maxAnswerBytes = bytes; }

    HttpTransportResult perform(const HttpTransportRequest& request, const std::atomic<bool>& abort) override;

private:
    std::atomic<int64_t> m_connectTimeoutMs{kDefaultConnectTimeoutMs};
    std::atomic<int64_t> m_totalTimeoutMs{kDefaultTotalTimeoutMs};
    std::atomic<size_t> m_maxAnswerBytes{kDefaultMaxAnswerBytes};
};

}  // namespace eng
