#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

// Requests to the host activity and its answers. Singleton, lives for the whole process.
class ModelLocator : public eng::Ref {
public:
    static ModelLocator* getInstance();

    // The host's texts (InterfaceJNI, with its fallbacks).
    static std::string getVersionCode();
    static std::string getDeviceName();
    static std::string getVersionOS();
    static std::string getDeviceId();

    // Requests to the host: {"functionName":n,"params":[...]} through the activity's callOut.
    void callOut(const std::string& json);
    // 1: device login data, with the purchase-verification public key.
    void callOutLogin();
    // 13: open a link.
    void callOutUrl(const std::string& url);
    // 16: customer support ("cskh_id", "fb_url", "fb_app_id", "phone").
    void callSupport();

    // Sees every request text before it goes to the host (tests, the demo).
    using RequestObserver = std::function<void(const std::string& json)>;
    void setRequestObserver(RequestObserver observer) { m_requestObserver = std::move(observer); }

    // An answer of the host (type, UTF-8 JSON text). GL thread.
    void callOutCallback(int type, const std::string& text);

    // Sees every answer as it arrives (tests).
    using AnswerObserver = std::function<void(int type, const std::string& text)>;
    void setAnswerObserver(AnswerObserver observer) { m_answerObserver = std::move(observer); }

private:
    ModelLocator() = default;

    AnswerObserver m_answerObserver;
    RequestObserver m_requestObserver;
};
