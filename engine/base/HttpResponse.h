#pragma once

#include <string>
#include <vector>

#include "engine/base/HttpRequest.h"
#include "engine/base/Ref.h"

namespace eng {

// Answer to one HttpRequest, handed to its callback on the main thread.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : m_request(request) {}

    HttpRequest* getHttpRequest() const { return m_request.get(); }
    // The exchange completed and the status is 2xx.
    bool isSucceed() const { return m_succeed; }
    // HTTP status; 0 when no answer came.
    int getResponseCode() const { return m_code; }
    const std::vector<char>& getResponseData() const { return m_data; }
    std::string getResponseDataString() const { return std::string(m_data.begin(), m_data.end()); }
    // Why the request failed; empty on success.
    const std::string& getErrorBuffer() const { return m_error; }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(int code) { m_code = code; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setErrorBuffer(std::string error) { m_error = std::move(error); }

private:
    RefPtr<HttpRequest> m_request;
    bool m_succeed = false;
    int m_code = 0;
    std::vector<char> m_data;
    std::string m_error;
};

}  // namespace eng
