/*
 * Fetches the mail list from the portal and passes it on. The data goes into EmailVO first, then
 * the header bar, if one is set, is told to refresh. An unreadable answer is dropped without a
 * dialog, while a non-zero ec shows one.
 */
#include "com/security/network/ApiEmail.h"

#include "com/security/model/EmailVO.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/HttpClient.h"

EmailNotifyDelegate* ApiEmail::headerLayout = nullptr;

ApiEmail* ApiEmail::create() {
    auto* api = new ApiEmail();
    api->autorelease();
    return api;
}

void ApiEmail::getEmailNotify() {
    setPath(kPathMail);
    setMethodName("get_news");
    // Sent without sendRequest(), so the request gets no tag and its URL is not logged here.
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(getUrl());
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setResponseCallback(this, httpresponse_selector(ApiEmail::onEmailNotifyResponse));
    eng::HttpClient::getInstance()->send(request);
}

void ApiEmail::onEmailNotifyResponse(eng::HttpClient*, eng::HttpResponse* response) {
    ApiPortalAnswer answer;
    if (!answer.read(response, "ApiEmail: get_news")) return;
    if (answer.ec == 0) {
        EmailVO::updateTileList(answer.da());
        if (headerLayout != nullptr) headerLayout->reloadEventNum();
    } else if (answer.ec == -7) {
        showMessageKey("c_m1012");
    } else {
        showMessage(answer.msg);
    }
}
