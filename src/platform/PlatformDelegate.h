#pragma once

#include <string>

// Receives answers of the social-login helper addressed to its callback id.
class PlatformDelegate {
public:
    explicit PlatformDelegate(int callbackId = 0) : m_callbackId(callbackId) {}
    virtual ~PlatformDelegate() = default;

    virtual void platformCallBack(std::string text) = 0;

    int getCallbackId() const { return m_callbackId; }
    void setCallbackId(int id) { m_callbackId = id; }

private:
    int m_callbackId;
};
