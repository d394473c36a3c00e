/*
 * Checks a registration form, sends it to the portal and applies the answer. sendRegister stops at
 * the first failed check; otherwise it raises the waiting cover, which onRegisterResponse takes
 * down before looking at the result. Refusals from either stage go through refuse, so the user
 * sees a message and the delegate hears false. On success the account data is stored before the
 * delegate is told.
 */
#include "lobby/RegisterLogic.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/Log.h"
#include "lobby/LoginLogic.h"
#include "lobby/RegisterLogicDelegate.h"
#include "platform/FacebookInterface.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

namespace {
constexpr int kNameTaken = -23;
}  // namespace

// Compared byte by byte, so spaces, dots and every byte of a non-ASCII UTF-8 letter are refused.
const std::string RegisterLogic::acceptedChar =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890_";

RegisterLogic* RegisterLogic::create() {
    auto* logic = new RegisterLogic();
    logic->autorelease();
    return logic;
}

// The order decides which message wins: user "a" with an empty password gives "c_m26", not
// "c_m28". Length is in bytes, so a single two-byte letter passes the first check and fails the
// last.
const char* RegisterLogic::checkForm(const std::string& user, const std::string& password,
                                     const std::string& again) {
    if (user.size() < 2) return "c_m26";
    if (password.empty()) return "c_m28";
    if (again != password) return "c_m29";
    if (user.find_first_not_of(acceptedChar) != std::string::npos) return "c_m27";
    return nullptr;
}

// The message appears even when no delegate is left to be told.
void RegisterLogic::refuse(const std::string& text) {
    DialogUtil::showMessageDialog(text);
    if (m_delegate) m_delegate->onRegisterResponse(false, "");
}

void RegisterLogic::sendRegister(const std::string& user, const std::string& password,
                                 const std::string& again) {
    if (const char* key = checkForm(user, password, again)) {
        refuse(ConfigLoader::getInstance()->CFS(key));
        return;
    }
    ApiAuthen* api = ApiAuthen::create();
    api->setPath(ApiPortal::kPathAccount);
    api->setMethodName("register");
    api->putParams("username", user);
    api->putParams("password", password);
    api->putParams("gcm", UserVO::getNotificationToken());
    api->putParams("type", "1");
    api->putParams("osname", ModelLocator::getInstance()->getDeviceName());
    api->putParams("osversion", ModelLocator::getInstance()->getVersionOS());
    api->sendRequest(this, httpresponse_selector(RegisterLogic::onRegisterResponse));
    WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
}

void RegisterLogic::onRegisterResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    WaitingScreen::stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "RegisterLogic")) {
        refuse(ConfigLoader::getInstance()->CFS("c_m12a"));
        return;
    }
    if (answer.ec != 0) {
        ENG_LOGI("RegisterLogic: registration refused: ec %d", answer.ec);
        // Code -23 has a text of its own; for any other non-zero code the portal's message is
        // shown as received.
        const std::string text =
            answer.ec == kNameTaken ? ConfigLoader::getInstance()->CFS("c_m30") : answer.msg;
        // Logs out before refuse, so the delegate is called with the user state already reset.
        UserVO::logout();
        refuse(text);
        return;
    }
    // Refers to data held by the local answer, so it is valid only within this method.
    const rapidjson::Value& da = answer.da();
    LoginLogic::takeUserInfo(da, false, true);
    LoginLogic::storeUserNameAndAvatar();
    NewsVO::updateJSON(da);
    EmailVO::updateJSON(da);
    if (m_delegate) {
        // Must precede the callback, which is given the token read back from UserVO.
        LoginLogic::takeSession(da);
        ENG_LOGI("RegisterLogic: registered: user %d", UserVO::userId);
        FacebookInterface::onRegister();
        m_delegate->onRegisterResponse(true, UserVO::getToken());
    }
    // Uses only the local answer, no member, so it does not depend on what the delegate did with
    // its logic during the callback.
    LoginLogic::takePaymentConfig(da);
}
