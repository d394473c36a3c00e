#include "com/security/model/ModelLocator.h"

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
