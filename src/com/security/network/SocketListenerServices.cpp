/*
 * Carries each request of the lobby dispatcher and the mini-game controller on to the waiting
 * cover, dialogs, tips, configuration, sound, notice store or account request. Callers reach it
 * through get(), which yields the installed object or else the one static default, so set()
 * redirects later get() calls without touching the callers. The seat update is only logged, and
 * the chat-phrase, mini-game button, overview and quit-flag calls do nothing here, so an override
 * must supply their effect.
 */
#include "com/security/network/SocketListenerServices.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/MessageVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "engine/base/Log.h"
#include "ui/DialogUtil.h"
#include "ui/MessageTipUtil.h"
#include "ui/WaitingScreen.h"

namespace {
SocketListenerServices g_default;
// Borrowed pointer: whoever installs an object must call set(nullptr) before destroying it, or
// get() keeps returning the dead one.
SocketListenerServices* g_installed = nullptr;
}  // namespace

SocketListenerServices* SocketListenerServices::get() {
    return g_installed ? g_installed : &g_default;
}

void SocketListenerServices::set(SocketListenerServices* services) {
    g_installed = services;
}

// Where the screen or service a call reaches is not built yet, the default logs what it would
// have done.

void SocketListenerServices::startWaitingScreen(int seconds) {
    WaitingScreen::startWaitingScreen(seconds);
}

void SocketListenerServices::stopWaitingScreen() {
    WaitingScreen::stopWaitingScreen();
}

void SocketListenerServices::showMessageDialog(const std::string& text) {
    DialogUtil::showMessageDialog(text);
}

void SocketListenerServices::showMessageTip(const std::string& text) {
    MessageTipUtil::showMessage(text);
}

std::string SocketListenerServices::text(const std::string& key) {
    return ConfigLoader::getInstance()->CFS(key);
}

void SocketListenerServices::loadSocketConfig(const std::string& json) {
    ConfigLoader::getInstance()->loadSocketConfig(json);
}

bool SocketListenerServices::isSingleGameMode() {
    return ConfigLoader::getInstance()->getRemoteConfig().off_gamelist;
}

std::vector<std::string> SocketListenerServices::getServerAddr(const std::string& gameId) {
    return ConfigLoader::getInstance()->getServerAddr(gameId);
}

void SocketListenerServices::playerOutRoom() {
    SoundManager::playerOutRoom();
}

void SocketListenerServices::setChipUser(int32_t userId, int64_t money, int32_t value) {
    // The cast makes the argument match %lld on platforms where int64_t is long.
    ENG_LOGD("SocketListenerServices: seats of user %d: money %lld, %d", userId,
             static_cast<long long>(money), value);
}

void SocketListenerServices::addNotices(std::vector<st_NotifyMessage2> notices) {
    // The size is logged before the move, since the vector's content is unspecified once it has
    // been moved from.
    ENG_LOGD("SocketListenerServices: %zu notices", notices.size());
    MessageVO::getInst()->addMessages(std::move(notices));
}

void SocketListenerServices::regetAccountInfo() {
    // The request keeps itself alive until its answer.
    ApiAuthen::create()->regetInfo();
}

// Deliberately empty body: the default accepts the call, so callers need no check before making
// it.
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
