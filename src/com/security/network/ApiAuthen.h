#pragma once

#include <string>

#include "com/security/network/ApiPortal.h"

// The portal's account service: its own host ("ad").
class ApiAuthen : public ApiPortal {
public:
    // Host of the account service; the built-in setting until the remote configuration.
    static std::string domain;

    // The method name starts as "logout".
    ApiAuthen();
    // Autoreleased: the object lives as long as the request it sends (re-read, logout).
    static ApiAuthen* create();

    std::string getUrl() override;

    // Re-reads the account once the game-server socket is closed (checked every frame from
    // 0.5 s on), behind the waiting cover without time-out; an account that names a game to
    // return to leads back to it.
    void regetInfo();
    // Logs out at the portal, behind the 32 s waiting cover.
    void logout();

    void waitingforreget(float dt);
    void onRegetInfoResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onLogoutResponse(eng::HttpClient* client, eng::HttpResponse* response);
};
