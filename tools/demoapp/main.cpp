// Starts the dev portal and the dev game server on loopback, runs the module through its real
// start-up and loading gate against the portal, logs in there, then, headless, goes on as the
// player does: the game page, a tap on Tien Len (the lobby logs in to the game server with the
// session token), and the bet list of Tien Len. Reports what happened and stops there.
//
//   demo [--assets DIR] [--gles2]
//
// Headless by default: the null renderer draws and no GL context is made. --gles2 draws through
// the GLES2 renderer over EGL off-screen, as a run that wants pixels does.
//
// Exit status 0 when the gate handed over, both logins worked and the bet list came up, 1 otherwise.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "PortalServices.h"
#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/LoadingScene.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/SocketEV.h"
#include "engine/app/GLView.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "lobby/LoadingLayer.h"
#include "lobby/NewGameItem.h"
#include "lobby/NewGameListContain.h"
#include "lobby/NewPageGame.h"
#include "lobby/TapMenu.h"
#include "platform/NativeApp.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

namespace {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kWallLimitSeconds = 15.0;

// "functionName" of a host request text, for the report (its parameters may carry keys).
std::string functionNameOf(const std::string& json) {
    const std::string key = "\"functionName\":";
    const size_t at = json.find(key);
    if (at == std::string::npos) return "?";
    const size_t end = json.find(',', at);
    return json.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

LoadingLayer* loadingLayer() {
    eng::Director* director = eng::Director::getInstance();
    if (director->getSceneStackDepth() < 1) return nullptr;
    auto* scene = dynamic_cast<LoadingScene*>(director->getRunningScene());
    return scene ? scene->getLoadingLayer() : nullptr;
}

// A password login at the portal with the dev account, as the login screen sends it; keeps the
// session and prints the balance.
bool portalLogin(const std::string& user, const std::string& password) {
    eng::RefPtr<ApiAuthen> api;
    api.reset(new ApiAuthen());
    api->release();
    api->setPath(ApiPortal::kPathAccount);
    api->setMethodName("login");
    api->putParams("username", user);
    api->putParams("password", password);
    api->putParams("type", "3");
    bool done = false;
    ApiPortalAnswer answer;
    bool ok = false;
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(api->getUrl());
    request->setResponseCallback([&](eng::HttpClient*, eng::HttpResponse* response) {
        ok = answer.read(response, "demo: login") && answer.ec == 0;
        done = true;
    });
    eng::HttpClient* http = eng::HttpClient::getInstance();
    http->send(request);
    const auto started = std::chrono::steady_clock::now();
    while (!done && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        http->waitForResponse(20);
        eng::Director::getInstance()->stepFrame(kFrame);
    }
    if (!ok) {
        std::printf("demo: portal login failed%s\n", done ? "" : " (no answer in time)");
        return false;
    }
    const rapidjson::Value* session = VOJson::object(answer.da(), "session");
    const rapidjson::Value* info = VOJson::object(answer.da(), "user_info");
    UserVO::userId = session ? VOJson::getInt(*session, "user_id") : 0;
    UserVO::setToken(session ? VOJson::getString(*session, "token") : std::string());
    std::printf("demo: logged in at the portal as %s (user id %d), gold %lld\n", user.c_str(), UserVO::userId,
                static_cast<long long>(info ? VOJson::getInt64(*info, "gold") : 0));
    return true;
}

// The lobby screen running now, or null.
GameListLayer* runningLobby() {
    auto* scene = dynamic_cast<GameListScene*>(eng::Director::getInstance()->getRunningScene());
    return scene ? scene->getLayer() : nullptr;
}

// Steps frames until `done`, for at most `seconds` of wall time, with the network behind them.
bool stepUntil(const std::function<bool()>& done, double seconds) {
    const auto started = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - started > std::chrono::duration<double>(seconds)) return false;
        eng::HttpClient* http = eng::HttpClient::getInstance();
        if (http->getPendingCount() > 0) http->waitForResponse(5);
        eng::Director::getInstance()->stepFrame(kFrame);
        usleep(1000);
    }
    return true;
}

// From the portal login on, as the player goes: the lobby runs its login steps, the game page
// shows, a tap on the Tien Len icon connects to the dev game server with the session token, and
// the bet list of Tien Len comes up. Stops there.
bool gamePageToBetList(const std::string& portalHost) {
    devserver::Scenario scenario = devserver::Scenario::lobby();
    scenario.tokens.push_back(UserVO::getToken());
    devserver::DevServer server(scenario);
    server.openTables(devserver::TableOptions());
    if (!server.start()) {
        std::printf("demo: the dev game server did not start\n");
        return false;
    }
    std::printf("demo: dev game server on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    // The portal's configuration with its game servers on this dev server.
    devportal::PortalOptions options;
    options.gamePort = server.port();
    ConfigLoader::getInstance()->applyRemoteConfig(devportal::DevPortal::defaultConfig(portalHost, options));

    GameListLayer* lobby = runningLobby();
    if (!lobby) {
        std::printf("demo: the lobby is not the running scene\n");
        return false;
    }
    lobby->onLoginSuccess();
    std::printf("demo: game page %s\n", lobby->isGameListShown() ? "shown" : "not shown");
    NewGameItem* tienLen = nullptr;
    if (lobby->getIconPage() && lobby->getIconPage()->getPage())
        for (eng::Node* child : lobby->getIconPage()->getPage()->getMenu()->getChildren())
            if (auto* item = dynamic_cast<NewGameItem*>(child))
                if (item->getGameId() == "TienLenDL") tienLen = item;
    bool listed = false;
    if (tienLen) {
        std::printf("demo: tap on the Tien Len icon\n");
        eng::Director::getInstance()->tapNode(tienLen);
        listed = stepUntil(
            [lobby] {
                return !lobby->isGameListShown() && lobby->getBetList() &&
                       lobby->getBetList()->getBetMenu()->getChildrenCount() > 0;
            },
            5.0);
    }
    if (listed) {
        std::printf("demo: bet list of %s (%zu channel(s)):", SocketEV::getInstance()->getGameId().c_str(),
                    RoomVO::channels.size());
        for (size_t i = 0; i < BetConfigVO::bet.size(); ++i)
            std::printf(" %s%s", StringUtil::formatMoneyNumber(BetConfigVO::bet[i]).c_str(),
                        i < BetConfigVO::status.size() && BetConfigVO::status[i] ? "" : " (closed)");
        std::printf("\n");
    } else {
        std::printf("demo: the bet list did not come up\n");
    }
    std::printf("demo: game server player %s, gold %lld; frames sent by the client:", UserVO::name.c_str(),
                static_cast<long long>(UserVO::gold));
    for (const auto& frame : server.received()) std::printf(" %d", frame.command);
    std::printf("\n");
    SocketEV::getInstance()->disconnect();
    for (int i = 0; i < 5; ++i) eng::Director::getInstance()->stepFrame(kFrame);
    server.stop();
    return listed;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = DEMO_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--gles2") {
            eng::GLView::setRendererChoice(eng::GLView::RendererChoice::GLES2);
        } else {
            std::fprintf(stderr, "usage: demo [--assets DIR] [--gles2]\n");
            return 2;
        }
    }

    devportal::DevPortal portal;
    devportal::PortalServices services;
    services.addAccount("demo", "demo123", 1000000);
    services.install(portal);
    if (!portal.start(0)) {
        std::fprintf(stderr, "demo: the dev portal did not start\n");
        return 1;
    }
    std::printf("demo: dev portal on %s\n", portal.host().c_str());

    // Stored settings of this run only.
    const std::string settingsPath = "/tmp/demo_settings_" + std::to_string(getpid()) + ".xml";
    eng::SettingsStore::getInstance()->setPath(settingsPath);

    std::vector<std::string> hostCalls;
    ModelLocator::getInstance()->setRequestObserver([&hostCalls](const std::string& json) {
        hostCalls.push_back(json);
        std::printf("demo: host call %s\n", functionNameOf(json).c_str());
    });
    ConfigLoader::getInstance()->setConfigHosts(portal.host(), portal.host());
    eng::FileUtils::getInstance()->setResourceRoot(assets);

    const auto started = std::chrono::steady_clock::now();
    NativeApp::init(kFrameWidth, kFrameHeight);
    eng::Director* director = eng::Director::getInstance();
    const eng::Size design = director->getDesignResolutionSize();
    std::printf("demo: native init %dx%d: design %gx%g, application %s\n", kFrameWidth, kFrameHeight,
                static_cast<double>(design.width), static_cast<double>(design.height),
                NativeApp::hasApplication() ? "running" : "missing");

    bool handedOver = false;
    eng::RefPtr<LoadingLayer> gate;
    const char* outcome = "no hand-over in time";
    uint64_t frames = 0;
    while (std::chrono::steady_clock::now() - started < std::chrono::duration<double>(kWallLimitSeconds)) {
        eng::HttpClient* http = eng::HttpClient::getInstance();
        if (http->getPendingCount() > 0) http->waitForResponse(20);
        director->stepFrame(kFrame);
        ++frames;
        if (!gate && loadingLayer()) {
            gate = loadingLayer();
            std::printf("demo: loading scene running after %.1f ms\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                            .count());
        }
        if (director->isEnded()) {
            outcome = "the application ended";
            break;
        }
        if (dynamic_cast<GameListScene*>(director->getRunningScene())) {
            outcome = "lobby scene pushed over the loading scene";
            handedOver = true;
            break;
        }
        if (LoadingLayer* layer = loadingLayer()) {
            if (layer->getLoginPanel()) {
                outcome = "login panel shown on the loading screen";
                handedOver = true;
                break;
            }
            const std::vector<DialogUtil*>& dialogs = DialogManager::getIns()->getDialogs();
            if (!dialogs.empty() && ConfigLoader::getInstance()->getAttemptCount() > 0) {
                std::printf("demo: dialog: \"%s\"\n", dialogs.back()->getText().c_str());
                outcome = "the gate stopped at a dialog";
                break;
            }
        }
    }

    ConfigLoader* config = ConfigLoader::getInstance();
    std::printf("demo: %s after %llu frames (%.2f virtual s)\n", outcome,
                static_cast<unsigned long long>(frames), director->getTotalTime());
    std::printf("demo: configuration %s after %d request(s); notice mode %d; support id %d\n",
                config->isLoaded() ? "accepted" : "not accepted", config->getAttemptCount(),
                config->getMaintainMode(), config->enable_support());
    if (gate) {
        std::printf("demo: loading screen at %.0f %%, status \"%s\", support button %s\n",
                    static_cast<double>(gate->getProgressBar()->getPercentage()),
                    gate->getStatusLabel()->getString().c_str(),
                    gate->getSupportButton()->isVisible() ? "shown" : "hidden");
    }
    if (director->getSceneStackDepth() > 0) {
        std::printf("demo: scene stack depth %d, running %s\n", director->getSceneStackDepth(),
                    director->getRunningScene() ? director->getRunningScene()->typeName() : "none");
    }
    std::printf("demo: %zu host call(s), portal saw %zu configuration request(s)\n", hostCalls.size(),
                portal.countRequests("/index.php"));

    if (handedOver) {
        // The signed account service, on the host the configuration named: log in with the dev
        // account.
        handedOver = portalLogin("demo", "demo123") && gamePageToBetList(portal.host());
    }

    gate.reset();
    SocketEV::destroyInstance();
    NativeApp::shutdown();
    eng::HttpClient::destroyInstance();
    ModelLocator::getInstance()->setRequestObserver(nullptr);
    portal.stop();
    std::remove(settingsPath.c_str());
    std::printf("demo: dev portal stopped\n");
    return handedOver ? 0 : 1;
}
