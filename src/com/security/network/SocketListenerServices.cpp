#include "com/security/network/SocketListenerServices.h"

#include "com/security/network/CmdReceiveNotifiText.h"
#include "engine/base/Log.h"
#include "ui/MessageTipUtil.h"

namespace {
SocketListenerServices g_default;
SocketListenerServices* g_installed = nullptr;
}  // namespace

SocketListenerServices* SocketListenerServices::get() {
    return g_installed ? g_installed : &g_default;
}

void SocketListenerServices::set(SocketListenerServices* services) {
    g_installed = services;
}

// The defaults stand in until the screens and services they reach are built; each logs what
// it would have done.

void SocketListenerServices::startWaitingScreen(float timeout) {
    ENG_LOGD("SocketListenerServices: waiting cover: %.0f s", static_cast<double>(timeout));
}

void SocketListenerServices::stopWaitingScreen() {
    ENG_LOGD("SocketListenerServices: waiting cover stopped");
}

void SocketListenerServices::showMessageDialog(const std::string& text) {
    ENG_LOGI("SocketListenerServices: message dialog: %s", eng::logEscape(text).c_str());
}

void SocketListenerServices::showMessageTip(const std::string& text) {
    MessageTipUtil::showMessage(text);
}

std::string SocketListenerServices::text(const std::string& key) {
    return key;
}

void SocketListenerServices::loadSocketConfig(const std::string& json) {
    ENG_LOGD("SocketListenerServices: game configuration: %zu bytes", json.size());
}

bool SocketListenerServices::isSingleGameMode() {
    return false;
}

std::vector<std::string> SocketListenerServices::getServerAddr(const std::string& gameId) {
    ENG_LOGW("SocketListenerServices: no server address for %s", eng::logEscape(gameId).c_str());
    return {};
}

void SocketListenerServices::playerOutRoom() {}

void SocketListenerServices::setChipUser(int32_t userId, int64_t money, int32_t value) {
    ENG_LOGD("SocketListenerServices: seats of user %d: money %lld, %d", userId,
             static_cast<long long>(money), value);
}

void SocketListenerServices::addNotices(std::vector<st_NotifyMessage2> notices) {
    ENG_LOGD("SocketListenerServices: %zu notices", notices.size());
}

void SocketListenerServices::regetAccountInfo() {
    ENG_LOGI("SocketListenerServices: account re-read");
}

void SocketListenerServices::reloadChatPhrases() {}

void SocketListenerServices::setMiniGameButtonsInGame(bool inGame) {
    (void)inGame;
}

void SocketListenerServices::updateTaiXiuOverView(int phase, int time, signed char result) {
    (void)phase;
    (void)time;
    (void)result;
}

void SocketListenerServices::setLobbyQuitGame(bool quit) {
    (void)quit;
}
