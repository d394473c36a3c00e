#include "minigames/taixiu/TX_GameView.h"

#include "engine/base/Ref.h"
#include "minigames/MiniGameController.h"

TX_GameView* TX_GameView::create() {
    return eng::createRef<TX_GameView>();
}

TX_GameView::TX_GameView() : BaseMiniGameView("TaiXiu") {
    MiniGameController::getInstance()->setGameView(m_gameId, this);
}

TX_GameView::~TX_GameView() {
    MiniGameController::getInstance()->setGameView(m_gameId, nullptr);
}

void TX_GameView::setTurn(int, int, bool) {}

void TX_GameView::updateView(st_TX_GameInfo, std::vector<int8_t>, bool, int, int) {}

void TX_GameView::canKeo(int64_t, int64_t) {}

void TX_GameView::reloadHistory() {}

void TX_GameView::onPublicMessageInGameTX(std::vector<st_taixiuchatitem>) {}
