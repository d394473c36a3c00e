#pragma once

#include "com/security/model/ScreenPort.h"
#include "ui/OnTopObjectUtil.h"

namespace eng {
class Sprite;
}

// The full-window cover with a turning spinner that blocks all input while a request is under
// way. One instance for the life of the process. There is no nesting count: one stop ends any
// number of starts, and a start while the cover is up restarts the time-out.
class WaitingScreen : public OnTopObjectUtil {
public:
    static constexpr int kZOrder = 10000;
    static constexpr int kTouchPriority = -100000;
    // Time-outs the callers pass: none (connections, screen changes), socket requests, portal requests.
    static constexpr int kNoTimeOut = ScreenPort::kNoTimeOut;
    static constexpr int kSocketTimeOut = ScreenPort::kSocketTimeOut;
    static constexpr int kPortalTimeOut = ScreenPort::kPortalTimeOut;

    // True from startWaitingScreen until stopWaitingScreen.
    static bool isDisableTouch;

    // Shows the cover on the running scene; after `seconds` (0: never) it stops itself and shows
    // the "c_m120" message.
    static void startWaitingScreen(int seconds);
    // Touch off at once; the cover leaves the scene after its next drawing pass.
    static void stopWaitingScreen();

    // The instance, null until the first start.
    static WaitingScreen* getInstance() { return s_instance; }
    // Drops the instance, so the next start builds a new cover as a fresh process does.
    static void destroyInstance();

    const char* typeName() const override { return "WaitingScreen"; }
    void describe(std::string& out) const override;
    bool isRemovePending() const { return m_removePending; }
    eng::Sprite* getSpinner() const { return m_spinner; }

    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform) override;

private:
    bool initCover();
    void onTimeOut();

    static WaitingScreen* s_instance;
    eng::Sprite* m_spinner = nullptr;
    bool m_removePending = false;
};
