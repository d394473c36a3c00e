#pragma once

#include <memory>

#include "engine/base/CurlTransport.h"
#include "engine/base/HttpClient.h"

namespace testsupport {

// Real HTTP for the client, with short limits: the servers the tests talk to are on loopback.
inline void useRealHttp() {
    auto curl = std::make_unique<eng::CurlTransport>();
    curl->setConnectTimeoutMs(2000);
    curl->setTotalTimeoutMs(4000);
    eng::HttpClient::getInstance()->setTransport(std::move(curl));
}

}  // namespace testsupport
