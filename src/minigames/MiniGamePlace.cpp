/*
 * Decides how a tap on a Tai Xiu button is served. With a connection open, the window joins the
 * running scene over it; without one, the controller opens a mini-game connection and the window
 * follows once that is up. Either way the configuration is asked first whether the game is enabled
 * in that place, and a refusal ends in a tip.
 */
#include "minigames/MiniGamePlace.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/SocketEV.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_GameView.h"

std::string MiniGamePlace::current() {
    const std::string id = SocketEV::getInstance()->getGameId();
    return id == "MiniGame" || id == "TaiXiu" ? "GameList" : id;
}

std::string MiniGamePlace::disabledText(const std::string& game) {
    // The message is a format with one "%s"; it is filled here, never handed to printf.
    std::string text = ScreenPort::get()->text("t_m61");
    const size_t at = text.find("%s");
    // "%s is closed" with "TaiXiu" gives "TaiXiu is closed"; a text without "%s" is returned
    // unchanged.
    if (at != std::string::npos) text.replace(at, 2, game);
    return text;
}

void MiniGamePlace::openTaiXiu(int zOrder) {
    ScreenPort* services = ScreenPort::get();
    SocketEV* socket = SocketEV::getInstance();
    ConfigLoader* config = ConfigLoader::getInstance();
    if (socket->isConnecting()) {
        if (!config->isGameEnabled("TaiXiu", socket->getGameId())) {
            services->showMessageTip(disabledText("TaiXiu"));
            return;
        }
        if (TX_GameView* view = TX_GameView::create())
            if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
                scene->addChild(view, zOrder);
        return;
    }
    if (config->isGameEnabled("TaiXiu", "GameList"))
        MiniGameController::getInstance()->connectToServer(static_cast<eng::Ref*>(nullptr));
    else
        services->showMessageTip(disabledText("TaiXiu"));
}
