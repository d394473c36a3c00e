/*
 * Talks to the portal's account service for two tasks, re-reading the account and logging out. The
 * re-read waits on a scheduler timer until the socket is closed, sends its request, and from the
 * answer sets UserVO's game to return to and connects to it. Logging out clears the local session
 * after the portal has agreed. Each request puts up a waiting cover that its answer handler takes
 * down first.
 */
#include "com/security/network/ApiAuthen.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

std::string ApiAuthen::domain = ModuleSettings::kPortalAccountHost;

ApiAuthen::ApiAuthen() {
    setMethodName("logout");
}

ApiAuthen* ApiAuthen::create() {
    auto* api = new ApiAuthen();
    // Gives up the creator's reference, so the object must be retained by something else, such as
    // the timer of regetInfo(), to outlive the current autorelease pool.
    api->autorelease();
    return api;
}

std::string ApiAuthen::getUrl() {
    // A configuration without the host leaves the built-in one in use.
    return buildUrl(domain.empty() ? std::string(ModuleSettings::kPortalAccountHost) : domain);
}

void ApiAuthen::regetInfo() {
    // Repeats every frame from 0.5 s on until the socket is closed; the timer keeps us alive.
    eng::Director::getInstance()->getScheduler()->schedule(this,
                                                           schedule_selector(ApiAuthen::waitingforreget),
                                                           0.0f, eng::Scheduler::kRepeatForever, 0.5f, false);
}

void ApiAuthen::waitingforreget(float) {
    // Returning leaves the timer in place, so the test is repeated on the next frame.
    if (SocketEV::getInstance()->isConnecting()) return;
    // Held across the unschedule, which drops the timer's reference.
    eng::RefPtr<ApiAuthen> self(this);
    // Stops the repetition before the request goes out; otherwise each following frame would send
    // another one.
    eng::Director::getInstance()->getScheduler()->unschedule(schedule_selector(ApiAuthen::waitingforreget),
                                                             this);
    ScreenPort::get()->startWaitingScreen(ScreenPort::kNoTimeOut);
    setPath(kPathAccount);
    // Replaces the "logout" set by the constructor, since this object itself carries the request.
    setMethodName("get_info");
    sendRequest(this, httpresponse_selector(ApiAuthen::onRegetInfoResponse));
}

void ApiAuthen::onRegetInfoResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before every early return, because this cover has no time-out of its own to end it.
    ScreenPort::get()->stopWaitingScreen();
    if (response == nullptr || !response->isSucceed()) return;
    std::string body = response->getResponseDataString();
    ConfigLoader::decryptionFunc2(body);
    // The body is converted in place just above; a result that does not open a JSON object is
    // dropped without a message.
    if (body.empty() || body[0] != '{') return;
    ApiPortalAnswer answer;
    if (!answer.readBody(body, "ApiAuthen: get_info") || answer.ec != 0) return;

    const rapidjson::Value* info = VOJson::object(answer.da(), "user_info");
    // Overwritten in either case, so an answer without "cid" also clears a game remembered
    // earlier.
    UserVO::currentGameId = info ? VOJson::getString(*info, "cid") : std::string();
    const std::string key = UserVO::currentGameId;
    if (key.empty()) return;
    // Set before the address is looked up, so it stays true even when the player gets just a tip
    // below.
    UserVO::isReconnect = true;
    const std::vector<std::string> addr = ConfigLoader::getInstance()->getServerAddr(key);
    const std::string host = addr.empty() ? std::string() : addr[0];
    // An empty list and an empty first entry are handled alike.
    if (host.empty()) {
        ScreenPort::get()->showMessageTip(ConfigLoader::getInstance()->CFS("t_m44"));
        return;
    }
    // This value is a marker in the address list, not a host to connect to, and has its own
    // message.
    if (host == "__") {
        ScreenPort::get()->showMessageTip(ConfigLoader::getInstance()->CFS("t_m43"));
        return;
    }
    ScreenPort::get()->connectToGame(key);
}

void ApiAuthen::logout() {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    // A separate object carries the request while this one receives the answer. The pointer takes
    // its own reference, so release() drops the one from new and leaves the pointer as owner.
    eng::RefPtr<ApiAuthen> request;
    request.reset(new ApiAuthen());
    request->release();
    request->setPath(kPathAccount);
    request->setMethodName("logout");
    request->sendRequest(this, httpresponse_selector(ApiAuthen::onLogoutResponse));
}

void ApiAuthen::onLogoutResponse(eng::HttpClient*, eng::HttpResponse* response) {
    ScreenPort::get()->stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "ApiAuthen: logout")) {
        // The player asked for it: say the portal could not be reached.
        showMessageKey("c_m12a");
        return;
    }
    // Just code 0 ends the session; with any other code the token and account data stay and the
    // player sees a message.
    if (answer.ec == 0) {
        UserVO::logout();
        ScreenPort::get()->showLogout();
    } else if (answer.ec == -7) {
        showMessageKey("c_m1012");
    } else {
        showMessageKey("c_lo_1");
    }
}
