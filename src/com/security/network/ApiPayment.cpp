/*
 * Sends the portal's payment and exchange calls and handles their answers. A call sets its path,
 * method name and parameters, then sendRequest() builds the signed URL through the getUrl()
 * override, which picks the payment host. The money calls raise the waiting cover first, and their
 * answers meet in handleMoneyAnswer(), which takes it down. The history call raises no cover and
 * fills HistoryVO instead. Parameters keep their first value, so a further call needs a fresh
 * object.
 */
#include "com/security/network/ApiPayment.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/Log.h"

ApiPayment* ApiPayment::create() {
    auto* api = new ApiPayment();
    api->autorelease();
    return api;
}

std::string ApiPayment::getUrl() {
    // A configuration without the host leaves the built-in one in use.
    return buildUrl(PaymentVO::domain.empty() ? std::string(ModuleSettings::kPortalPaymentHost)
                                              : PaymentVO::domain);
}

void ApiPayment::getHistory() {
    setPath(kPathAwards);
    setMethodName("history");
    sendRequest(this, httpresponse_selector(ApiPayment::onHistoryResponse));
}

void ApiPayment::onHistoryResponse(eng::HttpClient*, eng::HttpResponse* response) {
    ApiPortalAnswer answer;
    if (!answer.read(response, "ApiPayment: history")) {
        // The player opened the list: say the portal could not be reached.
        showMessageKey("c_m12a");
        return;
    }
    // On -7 both texts are issued, the portal's own first and the keyed one after it.
    if (answer.ec != 0) {
        showMessage(answer.msg);
        if (answer.ec == -7) showMessageKey("c_m1012");
        return;
    }
    // The model is filled before the screens are told, so the new list is in place when they
    // react.
    HistoryVO::updateByJSON(answer.da());
    ScreenPort::get()->listChanged(ScreenPort::List::History);
}

void ApiPayment::changeReward(int awardId, int vendorId) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    setPath(kPathAwards);
    setMethodName("change_award");
    putParams("award_id", std::to_string(awardId));
    putParams("vendor_id", std::to_string(vendorId));
    sendRequest(this, httpresponse_selector(ApiPayment::onChangeRewardResponse));
}

void ApiPayment::tranferGold(const std::string& gold, const std::string& uid) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    setPath(kPathPayment);
    setMethodName("tranfer_gold");
    putParams("g", gold);
    putParams("uid", uid);
    sendRequest(this, httpresponse_selector(ApiPayment::onTranferGoldResponse));
}

void ApiPayment::payCard(int cardType, const std::string& pin, const std::string& seri, int price) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    setPath(kPathPayment);
    setMethodName("pay_card");
    putParams("card_type", std::to_string(cardType));
    putParams("pin", pin);
    putParams("seri", seri);
    // Outside the new mode the key is left out altogether, so it is missing from the signed text
    // as well.
    if (ConfigLoader::getInstance()->getRemoteConfig().pay_new)
        putParams("card_price", std::to_string(price));
    sendRequest(this, httpresponse_selector(ApiPayment::onPayCardResponse));
}

void ApiPayment::sendIAP(const std::string& sign, const std::string& token, const std::string& sku) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    // A fresh object brings its own call_id and no leftover parameters; putParams() would not
    // replace values from an earlier call on this one.
    eng::RefPtr<ApiPayment> request;
    request.reset(new ApiPayment());
    // The RefPtr holds a reference of its own, so the one from new is given back; otherwise the
    // object would leak.
    request->release();
    request->setPath(kPathPayment);
    request->setMethodName("iap");
    request->putParams("iapSign", sign);
    request->putParams("iapToken", token);
    request->putParams("sku", sku);
    request->sendRequest(this, httpresponse_selector(ApiPayment::onIAPResponse));
}

// successEc decides whether the gold is updated, while the portal's message is shown for every
// readable answer. With successEc 1, an ec of 0 shows the message and leaves the gold alone.
void ApiPayment::handleMoneyAnswer(eng::HttpResponse* response, const char* who, int successEc) {
    // Comes before the read, so the cover also goes away when the request failed.
    ScreenPort::get()->stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, who)) {
        showMessageKey("c_m1015");
        return;
    }
    showMessage(answer.msg);
    if (answer.ec == successEc) {
        int64_t gold = 0;
        if (answer.daNumber("g", gold)) {
            updateGold(gold);
        } else {
            ENG_LOGW("%s: answer without a gold value", who);
        }
    } else if (answer.ec == -7) {
        // Replaces the message dialog.
        showMessageKey("c_m1012");
    }
}

void ApiPayment::onTranferGoldResponse(eng::HttpClient*, eng::HttpResponse* response) {
    handleMoneyAnswer(response, "ApiPayment: tranfer_gold", 0);
}

void ApiPayment::onPayCardResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // The card top-up alone counts 1 as success.
    handleMoneyAnswer(response, "ApiPayment: pay_card", 1);
}

void ApiPayment::onChangeRewardResponse(eng::HttpClient*, eng::HttpResponse* response) {
    handleMoneyAnswer(response, "ApiPayment: change_award", 0);
}

void ApiPayment::onIAPResponse(eng::HttpClient*, eng::HttpResponse* response) {
    handleMoneyAnswer(response, "ApiPayment: iap", 0);
}
