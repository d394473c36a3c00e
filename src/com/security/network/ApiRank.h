#pragma once

#include "engine/scene/Node.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// Top-player request of an older portal: it asks for nothing, and an answer is read and dropped.
class ApiRank : public eng::Node {
public:
    static ApiRank* create() { return eng::createRef<ApiRank>(); }
    const char* typeName() const override { return "ApiRank"; }

    void getTopUser() {}
    void onTopUserResponse(eng::HttpClient* client, eng::HttpResponse* response);
};
