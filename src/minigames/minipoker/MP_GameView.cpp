#include "minigames/minipoker/MP_GameView.h"

#include "engine/base/Ref.h"
#include "minigames/MiniGameController.h"

MP_GameView* MP_GameView::create() {
    return eng::createRef<MP_GameView>();
}

MP_GameView::MP_GameView() : BaseMiniGameView("Minipoker") {
    MiniGameController::getInstance()->setGameView(m_gameId, this);
}

MP_GameView::~MP_GameView() {
    MiniGameController::getInstance()->setGameView(m_gameId, nullptr);
}

void MP_GameView::rollRecevive(int32_t, int32_t, int, int64_t, std::vector<int8_t>, std::string) {}

void MP_GameView::updateJackpot(std::vector<int64_t>) {}

void MP_GameView::updateConfig(std::vector<st_MP_Config>) {}

void MP_GameView::updateRollFailed(char) {}

void MP_GameView::updateRank(std::vector<st_MP_Rank>) {}

void MP_GameView::updateHistory(std::vector<st_MP_History>) {}
