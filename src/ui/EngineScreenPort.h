#pragma once

#include "com/security/model/ScreenPort.h"
#include "engine/base/Ref.h"

// The screen port of the running application: the waiting cover, dialogs and toasts of the UI
// toolkit, the message table and remote configuration, the effects, and the notifications views
// subscribe to. Where the screen a call reaches is not built yet, it logs what it would have done.
class EngineScreenPort : public ScreenPort {
public:
    // Posted through the engine's notification centre when a list's value object was refilled;
    // the view showing it observes the name.
    static constexpr const char* kHistoryChanged = "HistoryVO_changed";
    static constexpr const char* kGoldChanged = "UserVO_gold_changed";

    void startWaitingScreen(int seconds) override;
    void stopWaitingScreen() override;
    void showMessageDialog(const std::string& text) override;
    void showConfirmDialog(const std::string& text, std::function<void()> onConfirm) override;
    void showMessageTip(const std::string& text) override;
    void addNotices(std::vector<st_NotifyMessage2> notices) override;

    void goldChanged() override;
    void listChanged(List list) override;
    void playerOutRoom() override;
    void reloadChatPhrases() override;

    std::string text(const std::string& key) override;
    void loadSocketConfig(const std::string& json) override;
    bool isSingleGameMode() override;
    std::vector<std::string> getServerAddr(const std::string& gameId) override;
    void regetAccountInfo() override;

private:
    // What the open confirm dialog runs on OK; the dialog holds its target weakly.
    eng::RefPtr<eng::Ref> m_confirm;
};
