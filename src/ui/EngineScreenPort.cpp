/*
 * Forwards the calls of the screen port to the UI helpers, the configuration, the sound manager or
 * the notification centre. The port itself holds one piece of state, the action behind the latest
 * confirm dialog. Changes in gold and history travel as named notifications, so the port needs no
 * pointer to the views that show them.
 */
#include "ui/EngineScreenPort.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/MessageVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "ui/ChatTextItem.h"
#include "ui/DialogUtil.h"
#include "ui/MessageTipUtil.h"
#include "ui/WaitingScreen.h"

namespace {

// The target of a confirm dialog's OK button.
class ConfirmAction : public eng::Ref {
public:
    // Wraps a std::function in a Ref, because the dialog calls a target object through a selector
    // and cannot take a function directly.
    explicit ConfirmAction(std::function<void()> action) : m_action(std::move(action)) {}
    void onOk(eng::Ref*) {
        // An empty function is allowed; calling one would throw std::bad_function_call.
        if (m_action) m_action();
    }

private:
    std::function<void()> m_action;
};

}  // namespace

void EngineScreenPort::startWaitingScreen(int seconds) {
    WaitingScreen::startWaitingScreen(seconds);
}

void EngineScreenPort::stopWaitingScreen() {
    WaitingScreen::stopWaitingScreen();
}

void EngineScreenPort::showMessageDialog(const std::string& text) {
    DialogUtil::showMessageDialog(text);
}

void EngineScreenPort::showConfirmDialog(const std::string& text, std::function<void()> onConfirm) {
    // The new object starts with one reference and m_confirm adds its own. Releasing the first
    // leaves m_confirm as the owner, and the action lives until the next confirm dialog replaces
    // it or the port goes.
    auto* action = new ConfirmAction(std::move(onConfirm));
    m_confirm.reset(action);
    action->release();
    DialogUtil::showConfirmDialog(text, action, menu_selector(ConfirmAction::onOk), nullptr);
}

void EngineScreenPort::showMessageTip(const std::string& text) {
    MessageTipUtil::showMessage(text);
}

void EngineScreenPort::addNotices(std::vector<st_NotifyMessage2> notices) {
    ENG_LOGD("EngineScreenPort: %zu notices", notices.size());
    // The vector is moved on, so its size has to be logged before this line.
    MessageVO::getInst()->addMessages(std::move(notices));
}

void EngineScreenPort::goldChanged() {
    eng::NotificationCenter::getInstance()->postNotification(kGoldChanged);
}

void EngineScreenPort::listChanged(List list) {
    // History is the list that has a notification here; another value falls through without
    // posting.
    switch (list) {
        case List::History:
            eng::NotificationCenter::getInstance()->postNotification(kHistoryChanged);
            break;
    }
}

void EngineScreenPort::playerOutRoom() {
    SoundManager::playerOutRoom();
}

void EngineScreenPort::reloadChatPhrases() {
    ChatTextItem::reloadData();
}

std::string EngineScreenPort::text(const std::string& key) {
    return ConfigLoader::getInstance()->CFS(key);
}

void EngineScreenPort::loadSocketConfig(const std::string& json) {
    ConfigLoader::getInstance()->loadSocketConfig(json);
}

bool EngineScreenPort::isSingleGameMode() {
    // The remote flag off_gamelist decides: when it is set, the application counts as being in
    // single game mode.
    return ConfigLoader::getInstance()->getRemoteConfig().off_gamelist;
}

std::vector<std::string> EngineScreenPort::getServerAddr(const std::string& gameId) {
    return ConfigLoader::getInstance()->getServerAddr(gameId);
}

void EngineScreenPort::regetAccountInfo() {
    // The request keeps itself alive until its answer.
    ApiAuthen::create()->regetInfo();
}
