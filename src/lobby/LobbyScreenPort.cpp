/*
 * Carries requests from shared screens to the lobby and the mini-game widgets. Calls that need the
 * lobby layer look it up at that moment through the running scene, while the others go to
 * singletons or a static flag and work whichever scene is showing.
 */
#include "lobby/LobbyScreenPort.h"

#include "engine/scene/Director.h"
#include "games/table/GameProfileManager.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "minigames/MiniGameButton.h"
#include "minigames/MiniGameButtonListGame.h"
#include "minigames/minipoker/MiniPokerButton.h"

namespace {

// The lobby layer when the lobby scene is the running scene.
GameListLayer* runningLobby() {
    // The cast gives null for another kind of scene and also when no scene is running, so callers
    // must test the result.
    auto* scene = dynamic_cast<GameListScene*>(eng::Director::getInstance()->getRunningScene());
    return scene ? scene->getLayer() : nullptr;
}

}  // namespace

void LobbyScreenPort::setLobbyQuitGame(bool quit) {
    GameListLayer::isQuitGame = quit;
}

void LobbyScreenPort::connectToGame(const std::string& gameKey) {
    // The request is dropped, not queued, when the lobby is not the running scene.
    if (GameListLayer* lobby = runningLobby()) lobby->connectToGame(gameKey);
}

void LobbyScreenPort::showLogout() {
    if (GameListLayer* lobby = runningLobby()) lobby->showLogout();
}

void LobbyScreenPort::setChipUser(int32_t userId, int64_t money, int32_t value) {
    GameProfileManager::getInstance()->setChipUser(userId, money, value);
}

void LobbyScreenPort::setMiniGameButtonsInGame(bool inGame) {
    MiniGameButton::getInstace()->setInGame(inGame);
    MiniPokerButton::getInstace()->setInGame(inGame);
}

void LobbyScreenPort::updateTaiXiuOverView(int phase, int time, signed char result) {
    // The floating button and the in-game button list each receive the same phase, time and
    // result, so that both show one state.
    MiniGameButton::getInstace()->updateTaiXiuOverView(phase, time, result);
    MiniGameButtonListGame::getInstace()->updateTaiXiuOverView1(phase, time, result);
}
