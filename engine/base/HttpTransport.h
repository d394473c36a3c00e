#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/base/HttpRequest.h"

namespace eng {

// What a transport needs of a request: plain data, safe to use off the main thread.
struct HttpTransportRequest {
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
};

}  // namespace eng
