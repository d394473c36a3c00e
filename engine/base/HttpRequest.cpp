/*
 * Holds one request's data and its callback, which is either a target with a selector or a
 * function object.
 */
#include "engine/base/HttpRequest.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setRequestData(const char* data, size_t len) {
    // A null pointer gives an empty body whatever len says.
    if (data == nullptr) len = 0;
    m_data.assign(data, data + len);
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    // Not retained here: the target must live until send() retains it.
    m_target = target;
    m_selector = selector;
    m_callback = nullptr;
}

void HttpRequest::setResponseCallback(HttpResponseCallback callback) {
    m_callback = std::move(callback);
    m_target = nullptr;
    m_selector = nullptr;
}

const char* httpMethodName(HttpRequest::Type type) {
    return type == HttpRequest::Type::POST ? "POST" : "GET";
}

}  // namespace eng
