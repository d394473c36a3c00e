#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Node;
}  // namespace eng
class ApiCallBatcher;

// Every request to the host activity and every answer from it. Requests are the compact JSON
// text {"functionName":n,"params":[...]} handed to the activity's callOut; answers arrive as
// (type, JSON text) on the GL thread. Some calls go to the portal through the host-call
// batcher instead. Singleton, lives for the whole process.
class ModelLocator : public eng::Ref {
public:
    static ModelLocator* getInstance();

    // The host's texts (InterfaceJNI, with its fallbacks).
    static std::string getVersionCode();
    static std::string getDeviceName();
    static std::string getVersionOS();
    static std::string getDeviceId();

    // Requests to the host, by function number.
    void callOut(const std::string& json);
    // 0: exit.
    void callOutExit();
    // 1: device login data, with the purchase-verification public key.
    void callOutLogin();
    // 2: starts an in-app purchase; the product id is kept for its confirmation.
    void callOutPayment(const std::string& productId, int value);
    // n with [a, b, text] (5: level reached, as callOutCommon(5, 2, level, "")).
    void callOutCommon(int functionName, int a, int b, const std::string& text);
    // 9: cache.
    void callOutCache(int a, const std::string& key, const std::string& data, int b);
    // 11: the store page of the application ("app_id").
    void callVoteApp();
    // 11: the social-network page ("fb_url", "fb_app_id").
    void callLikePage();
    // 11: a social-network page by its link and id (the link goes first).
    void callInfoPage(const std::string& pageId, const std::string& url);
    // 12: SMS payment.
    void callOutPaymentSMS(int value);
    // 13: open a link.
    void callOutUrl(const std::string& url);
    // 15: copy to the clipboard.
    void callOutCopyToBoard(const std::string& text);
    // 16: customer support ("cskh_id", "fb_url", "fb_app_id", "phone").
    void callSupport();

    // Sends nothing: the host needs no version check or wake lock from the module.
    void callOutCheckVersion() {}
    void callOutWakeLock(bool on) { (void)on; }
    void updateTime(float dt) { (void)dt; }

    // An answer of the host (type, UTF-8 JSON text). GL thread.
    void callOutCallback(int type, const std::string& text);
    void callIn(int type, const std::string& text) { callOutCallback(type, text); }

    // Batch call "Scene.updateCredit" with the kept product id and purchase token, sent at once.
    void updateCredit(const std::string& s);
    // Batch call "Payment.getPaymentUrl".
    void getPaymentData(int value);
    // Answer handlers of the batch calls (the batcher never runs them).
    void updateCreditResult(eng::Ref* sender);
    void getPaymentDataResult(eng::Ref* sender);
    void onUpdateCreditResult(const rapidjson::Value* data);
    void onPaymentDataResult(const rapidjson::Value* data);

    ApiCallBatcher* getBatcher() const { return m_batcher; }
    const std::string& getProductId() const { return m_productId; }
    const std::string& getPurchaseToken() const { return m_purchaseToken; }

    // Sees every request text before it goes to the host (tests, the demo).
    using RequestObserver = std::function<void(const std::string& json)>;
    void setRequestObserver(RequestObserver observer) { m_requestObserver = std::move(observer); }
    // Sees every answer as it arrives (tests).
    using AnswerObserver = std::function<void(int type, const std::string& text)>;
    void setAnswerObserver(AnswerObserver observer) { m_answerObserver = std::move(observer); }

    static constexpr size_t kMaxAnswerBytes = 256 * 1024;

private:
    ModelLocator();
    ~ModelLocator() override;

    void onLoginData(const rapidjson::Value& answer);
    void onPurchase(const rapidjson::Value& answer);
    void onCache(const rapidjson::Value& answer);
    void onPushToken(const rapidjson::Value& answer);
    void onCredit(const rapidjson::Value& answer);
    void showErrorMessage(const std::string& text, const std::string& title);

    ApiCallBatcher* m_batcher = nullptr;  // owned
    std::string m_productId;
    std::string m_purchaseToken;
    AnswerObserver m_answerObserver;
    RequestObserver m_requestObserver;
};
