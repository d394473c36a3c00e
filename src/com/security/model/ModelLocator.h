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

    // An answer of the host (type, UTF-8 JSON text). GL thread.
    void callOutCallback(int type, const std::string& text);

    // Sees every answer as it arrives (tests).
    using AnswerObserver = std::function<void(int type, const std::string& text)>;
    void setAnswerObserver(AnswerObserver observer) { m_answerObserver = std::move(observer); }

private:
    ModelLocator() = default;

    AnswerObserver m_answerObserver;
};
