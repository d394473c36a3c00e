#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

using HttpResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

// One request for HttpClient::send. The client copies what it needs at send time and keeps the
// request and its callback target alive until the callback has returned.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };

    // Autoreleased.
    static HttpRequest* create();

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    // Body of a POST, sent as an url-encoded form.
    void setRequestData(const char* data, size_t len);
    const std::vector<char>& getRequestData() const { return m_data; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // The last callback set wins.
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(HttpResponseCallback callback);
    Ref* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }
    const HttpResponseCallback& getCallback() const { return m_callback; }

private:
    std::string m_url;
    Type m_type = Type::GET;
    std::vector<char> m_data;
    std::string m_tag;
    void* m_userData = nullptr;
    Ref* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
    HttpResponseCallback m_callback;
};

const char* httpMethodName(HttpRequest::Type type);

}  // namespace eng
