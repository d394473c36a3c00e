/*
 * Runs the portal logins: by typed name and password, by stored session token, and by a social
 * token delivered by the host. The first two share onLoginResponse(), while the social one has its
 * own answer handler. A successful answer is copied into UserVO, NewsVO, EmailVO and the settings
 * store, then the session is stored and the delegate told, and the payment configuration comes
 * last. The delegate may be cleared while a request is running, so it is tested before each use.
 */
#include "lobby/LoginLogic.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "lobby/LoginDelegate.h"
#include "platform/FacebookInterface.h"
#include "platform/PlatformInterface.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

namespace {

constexpr int kSocialRefused = -24;

void showKey(const char* key) {
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS(key));
}

// A login request on the account path with the standard parameters of this moment.
ApiAuthen* accountRequest(const char* method) {
    ApiAuthen* api = ApiAuthen::create();
    api->setPath(ApiPortal::kPathAccount);
    api->setMethodName(method);
    return api;
}

}  // namespace

// The caller must retain the result to keep it beyond the current autorelease pool.
LoginLogic* LoginLogic::create() {
    auto* logic = new LoginLogic();
    logic->autorelease();
    return logic;
}

LoginLogic::LoginLogic() : PlatformDelegate(kCallbackId) {
    PlatformInterface::getIns()->registerDelegate(this);
    ENG_LOGD("LoginLogic: registered for social answers: id %d", getCallbackId());
}

LoginLogic::~LoginLogic() {
    PlatformInterface::getIns()->unregisterDelegate(this);
}

// For an owner that goes away while a request still holds this object. Clearing the flag as well
// makes platformCallBack() ignore an answer that still gets through; the destructor later
// unregisters once more.
void LoginLogic::stopListening() {
    m_socialLoginPending = false;
    PlatformInterface::getIns()->unregisterDelegate(this);
}

void LoginLogic::login(const std::string& user, const std::string& password) {
    // Only truly empty text is stopped here. Nothing is trimmed, so a single space goes to the
    // portal as typed.
    if (user.empty() || password.empty()) {
        showKey("c_m23");
        return;
    }
    ApiAuthen* api = accountRequest("login");
    api->putParams("username", user);
    api->putParams("password", password);
    api->putParams("gcm", UserVO::getNotificationToken());
    api->putParams("type", "3");
    api->putParams("osname", ModelLocator::getInstance()->getDeviceName());
    api->putParams("osversion", ModelLocator::getInstance()->getVersionOS());
    api->sendRequest(this, httpresponse_selector(LoginLogic::onLoginResponse));
    WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
}

void LoginLogic::tokenLogin() {
    // Without a token no request is sent and no waiting screen appears; the delegate hears of it
    // before this method returns.
    if (UserVO::getToken().empty()) {
        if (m_delegate) m_delegate->onTokenLoginFailed();
        return;
    }
    WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
    // The stored session token travels in the standard parameters.
    accountRequest("get_info")->sendRequest(this, httpresponse_selector(LoginLogic::onLoginResponse));
}

void LoginLogic::onFacebookLogin(const std::string& /*text*/) {
    // Set before the call, so that an answer delivered from within login() is already recognised
    // as belonging here.
    m_socialLoginPending = true;
    FacebookInterface::login(kCallbackId);
}

void LoginLogic::platformCallBack(std::string text) {
    // Every living LoginLogic carries the same id: only the one that started the social login
    // sends the portal request.
    if (!m_socialLoginPending) {
        ENG_LOGD("LoginLogic: social answer not for this login");
        return;
    }
    // Cleared before the text is examined: a malformed or refused answer also ends the attempt,
    // and a repeated answer cannot send a second request.
    m_socialLoginPending = false;
    rapidjson::Document doc;
    if (!VOJson::parse(text, doc, "LoginLogic")) return;
    const std::string status = VOJson::getString(doc, "status");
    const std::string token = VOJson::getString(doc, "token");
    // Both conditions are needed: "OPENED" with an empty token ends here, without a dialog or a
    // delegate call.
    if (status != "OPENED" || token.empty()) {
        ENG_LOGI("LoginLogic: social login not opened");
        return;
    }
    ApiAuthen* api = accountRequest("login");
    api->putParams("username", "");
    api->putParams("password", "");
    api->putParams("gcm", UserVO::getNotificationToken());
    // The typed login sends "3" here with a name and password; this one sends "2", leaves both of
    // those empty and identifies the player by the token.
    api->putParams("type", "2");
    api->putParams("token", token);
    api->putParams("osname", ModelLocator::getInstance()->getDeviceName());
    api->putParams("osversion", ModelLocator::getInstance()->getVersionOS());
    api->sendRequest(this, httpresponse_selector(LoginLogic::onFacebookLoginResponse));
    WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
}

void LoginLogic::failRequest() {
    showKey("c_m12a");
    if (m_delegate) m_delegate->onNetworkProblem();
}

void LoginLogic::onLoginResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    // Comes before every return below, so the waiting screen also goes away when the answer is
    // unusable or a refusal.
    WaitingScreen::stopWaitingScreen();
    ApiPortalAnswer answer;
    // Also an answer that is not a JSON object with an integer "ec": nothing of it can be used.
    if (!answer.read(response, "LoginLogic")) {
        failRequest();
        return;
    }
    if (answer.ec != 0) {
        ENG_LOGI("LoginLogic: login refused: ec %d", answer.ec);
        DialogUtil::showMessageDialog(answer.msg);
        // The delegate is told before UserVO::logout() runs, so during its callback UserVO still
        // holds what it held before the refusal.
        if (m_delegate) m_delegate->onTokenLoginFailed();
        UserVO::logout();
        return;
    }
    const rapidjson::Value& da = answer.da();
    takeUserInfo(da, true, true);
    NewsVO::updateJSON(da);
    EmailVO::updateJSON(da);
    storeUserNameAndAvatar();
    // With no delegate left, for example after the panel was destroyed, the user's details are
    // taken but the session is not.
    if (m_delegate) {
        // Has to precede onLoginSuccess(): it sets the userId passed there and the token that the
        // next requests rely on.
        takeSession(da);
        ENG_LOGI("LoginLogic: logged in: user %d", UserVO::userId);
        m_delegate->onLoginSuccess(UserVO::userId);
    }
    takePaymentConfig(da);
    // Tested again because onLoginSuccess() switches screens and may have led to the delegate
    // being cleared.
    if (m_delegate) m_delegate->clearData();
}

// Unlike onLoginResponse(), failures here only show a message: the delegate is not called and the
// user is not logged out.
void LoginLogic::onFacebookLoginResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    WaitingScreen::stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "LoginLogic")) {
        showKey("c_m12a");
        return;
    }
    if (answer.ec != 0) {
        ENG_LOGI("LoginLogic: social login refused: ec %d", answer.ec);
        // For -24 the text comes from the message table; any other non-zero code shows the message
        // sent by the portal.
        if (answer.ec == kSocialRefused)
            showKey("c_m32");
        else
            DialogUtil::showMessageDialog(answer.msg);
        return;
    }
    const rapidjson::Value& da = answer.da();
    // The type in the answer is skipped and fixed to 2 on the next line, matching the "2" sent in
    // the request.
    takeUserInfo(da, true, false);
    UserVO::loginType = 2;
    NewsVO::updateJSON(da);
    EmailVO::updateJSON(da);
    storeUserNameAndAvatar();
    if (m_delegate) {
        takeSession(da);
        ENG_LOGI("LoginLogic: social login: user %d", UserVO::userId);
        m_delegate->onLoginSuccess(UserVO::userId);
        if (VOJson::getInt(da, "in") != 0) FacebookInterface::onRegister();
    }
    takePaymentConfig(da);
}

void LoginLogic::takeUserInfo(const rapidjson::Value& da, bool readAvatarUrl, bool readType) {
    const rapidjson::Value* info = VOJson::object(da, "user_info");
    static const rapidjson::Value kEmpty(rapidjson::kObjectType);
    // Without a "user_info" object the fields are read from an empty one, so the former user's
    // values are overwritten rather than kept. The empty object is static so that the reference
    // stays valid.
    const rapidjson::Value& u = info ? *info : kEmpty;
    UserVO::avatarId = VOJson::getInt(u, "avtId");
    UserVO::name = VOJson::getString(u, "displayName");
    UserVO::setGold(VOJson::getInt64(u, "gold"));
    UserVO::setKGold(VOJson::getInt64(u, "goldkeeper"));
    if (readAvatarUrl) UserVO::avatarURL = VOJson::getString(u, "avtUrl");
    UserVO::enableDT = VOJson::isTrue(u, "enableDT");
    UserVO::setDLogin(VOJson::getInt(u, "dlogin"));
    UserVO::setDreceive(VOJson::isTrue(u, "dreceive"));
    if (readType) UserVO::loginType = VOJson::getInt(u, "type");
    UserVO::currentGameId = VOJson::getString(u, "cid");
    // The flag is only ever raised here: an answer with an empty "cid" empties currentGameId but
    // leaves an earlier isReconnect as it was.
    if (!UserVO::currentGameId.empty()) UserVO::isReconnect = true;
}

void LoginLogic::storeUserNameAndAvatar() {
    eng::SettingsStore* settings = eng::SettingsStore::getInstance();
    // Stores the display name from the answer, not the account name typed into the form.
    // takeUserInfo() must therefore have run first.
    settings->setStringForKey(UserVO::kKeyUserName, UserVO::name);
    settings->setIntegerForKey(UserVO::kKeyAvatarId, UserVO::avatarId);
}

void LoginLogic::takeSession(const rapidjson::Value& da) {
    const rapidjson::Value* session = VOJson::object(da, "session");
    // An answer without a session resets the id and token, so those of an earlier user do not
    // linger.
    if (!session) {
        UserVO::userId = 0;
        UserVO::setToken("");
        return;
    }
    UserVO::userId = VOJson::getInt(*session, "user_id");
    UserVO::setToken(VOJson::getString(*session, "token"));
}

void LoginLogic::takePaymentConfig(const rapidjson::Value& da) {
    // "conf" is read as a string that itself holds JSON text, not as a nested object. When it is
    // empty, the payment settings already loaded stay in force.
    const std::string conf = VOJson::getString(da, "conf");
    if (!conf.empty()) PaymentVO::updateByJSON(conf);
}
