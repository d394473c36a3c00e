#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/HttpRequest.h"

namespace eng {

// What a transport needs of a request: plain data, safe to use off the main thread.
struct HttpTransportRequest {
    uint64_t id = 0;  // the client's number for the request
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::string url;
    std::string body;
    std::string tag;
};

struct HttpTransportResult {
    // An HTTP answer arrived (whatever its status).
    bool done = false;
    int statusCode = 0;
    std::vector<char> body;
    std::string error;
    // No answer yet: the transport hands it in later through complete().
    bool deferred = false;
};

// Moves one request over the wire. The real one (CurlTransport) runs on the client's worker
// thread; fakes run on the main thread at send time so tests stay deterministic.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual bool runsOnWorker() const { return true; }
    // Blocks until the exchange ends; gives up soon after `abort` turns true.
    virtual HttpTransportResult perform(const HttpTransportRequest& request,
                                        const std::atomic<bool>& abort) = 0;

    using Completion = std::function<void(uint64_t id, HttpTransportResult result)>;
    // Set by the client that owns the transport.
    void setCompletion(Completion completion) { m_completion = std::move(completion); }

protected:
    // Hands in the answer to a request that perform() left deferred.
    void complete(uint64_t id, HttpTransportResult result) {
        if (m_completion) m_completion(id, std::move(result));
    }

private:
    Completion m_completion;
};

}  // namespace eng
