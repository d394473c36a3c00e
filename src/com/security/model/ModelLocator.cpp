#include "com/security/model/ModelLocator.h"

#include "engine/base/Log.h"

ModelLocator* ModelLocator::getInstance() {
    static ModelLocator* instance = new ModelLocator();
    return instance;
}

void ModelLocator::callOutCallback(int type, const std::string& text) {
    // The text may carry tokens: only its size goes to the log.
    ENG_LOGI("ModelLocator: host answer: type %d, %zu bytes", type, text.size());
    if (m_answerObserver) m_answerObserver(type, text);
}
