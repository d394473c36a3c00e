#include "com/security/model/ModelLocator.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/Log.h"
#include "platform/InterfaceJNI.h"

ModelLocator* ModelLocator::getInstance() {
    static ModelLocator* instance = new ModelLocator();
    return instance;
}

std::string ModelLocator::getVersionCode() {
    return InterfaceJNI::getVersionCode();
}

std::string ModelLocator::getDeviceName() {
    return InterfaceJNI::getDeviceName();
}

std::string ModelLocator::getVersionOS() {
    return InterfaceJNI::getVersionOS();
}

std::string ModelLocator::getDeviceId() {
    return InterfaceJNI::getDeviceId();
}

void ModelLocator::callOutCallback(int type, const std::string& text) {
    // The text may carry tokens: only its size goes to the log.
    ENG_LOGI("ModelLocator: host answer: type %d, %zu bytes", type, text.size());
    if (m_answerObserver) m_answerObserver(type, text);
}

namespace {

// {"functionName":n,"params":[...]}: `params` writes the array's members.
template <class Params>
std::string hostRequest(int functionName, Params params) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("functionName");
    writer.Int(functionName);
    writer.Key("params");
    writer.StartArray();
    params(writer);
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text) {
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace

void ModelLocator::callOut(const std::string& json) {
    if (m_requestObserver) m_requestObserver(json);
    InterfaceJNI::callOut(json);
}

void ModelLocator::callOutLogin() {
    callOut(hostRequest(1, [](rapidjson::Writer<rapidjson::StringBuffer>& w) {
        writeString(w, ModuleSettings::kPublicKey);
    }));
}

void ModelLocator::callOutUrl(const std::string& url) {
    callOut(hostRequest(13, [&url](rapidjson::Writer<rapidjson::StringBuffer>& w) { writeString(w, url); }));
}

void ModelLocator::callSupport() {
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    callOut(hostRequest(16, [&config](rapidjson::Writer<rapidjson::StringBuffer>& w) {
        w.Int(config.cskh_id);
        writeString(w, config.fb_url);
        writeString(w, config.fb_app_id);
        writeString(w, config.phone);
    }));
}
