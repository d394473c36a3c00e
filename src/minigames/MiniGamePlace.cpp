#include "minigames/MiniGamePlace.h"

#include "com/security/model/ScreenPort.h"
#include "com/security/network/SocketEV.h"

std::string MiniGamePlace::current() {
    const std::string id = SocketEV::getInstance()->getGameId();
    return id == "MiniGame" || id == "TaiXiu" ? "GameList" : id;
}

std::string MiniGamePlace::disabledText(const std::string& game) {
    // The message is a format with one "%s"; it is filled here, never handed to printf.
    std::string text = ScreenPort::get()->text("t_m61");
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, game);
    return text;
}
