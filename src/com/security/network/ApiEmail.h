#pragma once

#include "com/security/network/ApiPortal.h"

// What a mail-list answer refreshes: the header bar's unread badges.
class EmailNotifyDelegate {
public:
    virtual ~EmailNotifyDelegate() = default;
    virtual void reloadEventNum() = 0;
};

// The portal's mail service, on the portal host ("md").
class ApiEmail : public ApiPortal {
public:
    // The header bar to refresh after a mail-list answer; may be null. The header sets it and
    // clears it before it goes.
    static EmailNotifyDelegate* headerLayout;

    ApiEmail() = default;
    // Autoreleased: the object lives as long as the request it sends.
    static ApiEmail* create();

    // Mail titles ("get_news") into EmailVO.
    void getEmailNotify();
    void onEmailNotifyResponse(eng::HttpClient* client, eng::HttpResponse* response);
};
