// Starts the dev portal and the dev game server on loopback, runs the module through its real
// start-up and loading gate against the portal, logs in there, then, headless, goes on as the
// player does: the game page, a tap on Tien Len (the lobby logs in to the game server with the
// session token), the bet list of Tien Len, a tap on its first bet level, and one whole hand at
// the table, the player's hand taking the lowest set that beats the table or passing. Reports the
// hand, each play and the result.
//
//   demo [--assets DIR] [--gles2]
//
// Headless by default: the null renderer draws and no GL context is made. --gles2 draws through
// the GLES2 renderer over EGL off-screen, as a run that wants pixels does.
//
// Exit status 0 when the gate handed over, both logins worked, the bet list came up and the hand
// was played to its result, 1 otherwise.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "GameServers.h"
#include "PortalServices.h"
#include "TienLenBot.h"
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
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "games/tlmn/TLMNView.h"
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

std::string cardsText(const std::vector<int>& ids) {
    static const char* const suits = "SCDH";
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ' ';
        out += id >= 0 && id <= 51 ? std::string(TLMNCard::kRankWords[id >> 2]) + suits[id & 3] : "??";
    }
    return out;
}

TLMNView* tableView() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<TLMNView*>(running->getChildByTag(TLMNView::kViewTag)) : nullptr;
}

// One hand at the Tien Len table the bet list opened: on each turn the player's hand takes the
// lowest set that beats the table, and passes otherwise. Prints the hand, every play seen on the
// pile and each seat's money after the hand.
bool playTienLenHand(devserver::DevServer& server) {
    if (!stepUntil([] { return tableView() && tableView()->getMyHand(); }, 5.0)) {
        std::printf("demo: no Tien Len table came up\n");
        return false;
    }
    const devserver::TableState before = server.tableState(UserVO::getToken());
    server.advanceTables(5);
    if (!stepUntil([] { return tableView()->getMyHand()->getCards().size() == 13; }, 5.0)) return false;
    // The hand as dealt (the server's copy: the view's cards may still lie face down).
    const devserver::TableState dealt = server.tableState(UserVO::getToken());
    const int me = dealt.myChair;
    std::printf("demo: I sit in chair %d; my hand %s\n", me, cardsText(dealt.myCards).c_str());
    std::vector<int> shown;
    const auto watch = [&shown, &server, me] {
        TLMNView* v = tableView();
        if (!v) return;
        const std::vector<int> last = v->getThrowsCard()->getLastCardIds();
        if (!last.empty() && last != shown) {
            // Each card is played once a hand, so the set names its chair.
            int chair = -1;
            for (const auto& [who, cards] : server.tableState(UserVO::getToken()).plays)
                if (cards == last) chair = who;
            if (chair == me)
                std::printf("demo: chair %d (me) plays %s\n", chair, cardsText(last).c_str());
            else if (chair >= 0)
                std::printf("demo: chair %d plays %s\n", chair, cardsText(last).c_str());
            else
                std::printf("demo: a chair plays %s\n", cardsText(last).c_str());
        }
        shown = last;
    };
    for (int turns = 0; turns < 60; ++turns) {
        const bool ready = stepUntil(
            [&] {
                watch();
                const devserver::TableState table = server.tableState(UserVO::getToken());
                TLMNView* v = tableView();
                if (table.phase != devserver::TienLenRoom::Phase::Playing) return true;
                return v && table.turnChair == table.myChair && v->getTurnChair() == v->getMyChair() &&
                       v->getThrowsCard()->getLastCardIds() == table.lastPlay &&
                       v->getMyHand()->getCards().size() == table.myCards.size();
            },
            5.0);
        if (!ready) return false;
        if (server.tableState(UserVO::getToken()).phase != devserver::TienLenRoom::Phase::Playing) break;
        TLMNHand* hand = tableView()->getMyHand();
        const std::vector<int> play = devserver::TienLenBot::choosePlay(
            hand->getCardIds(), tableView()->getThrowsCard()->getLastCardIds());
        if (play.empty()) {
            std::printf("demo: chair %d (me) passes\n", me);
            eng::Director::getInstance()->tapNode(hand->getPassButton());
        } else {
            for (int id : play) hand->selectCard(hand->getCardIndexById(id), false);
            for (int id : hand->getSelectedIds())
                if (std::find(play.begin(), play.end(), id) == play.end())
                    hand->unSelectCard(hand->getCardIndexById(id), false);
            eng::Director::getInstance()->tapNode(hand->getPlayButton());
        }
        const size_t sent = server.received().size();
        stepUntil([&] { return server.received().size() > sent; }, 2.0);
    }
    stepUntil(
        [&] {
            watch();
            return server.countReceived(3400) > 0;
        },
        5.0);
    const devserver::TableState after = server.tableState(UserVO::getToken());
    for (int c = 0; c < devserver::kChairs; ++c)
        std::printf(
            "demo: result chair %d%s: %+lld\n", c, c == me ? " (me)" : "",
            static_cast<long long>(after.gold[static_cast<size_t>(c)] - before.gold[static_cast<size_t>(c)]));
    std::printf("demo: the client answered the results with 3400: %s\n",
                server.countReceived(3400) ? "yes" : "no");
    return server.countReceived(3400) > 0;
}

// From the portal login on, as the player goes: the lobby runs its login steps, the game page
// shows, a tap on the Tien Len icon connects to the dev game server with the session token, and
// the bet list of Tien Len comes up. Stops there.
bool gamePageToBetList(const std::string& portalHost) {
    // Every game of the game page on its own listener, as tools/play has them; the demo's tables
    // run on the frames it steps, with bots that answer at once.
    devserver::GameServers::Options gameOptions;
    gameOptions.seed = 10;
    gameOptions.realTime = false;
    gameOptions.adjust = [](const std::string&, devserver::TableOptions& tables) {
        tables.room.botSeconds = 0;
        tables.room.autoStartSeconds = 5;
    };
    devserver::GameServers servers(gameOptions);
    std::string error;
    if (!servers.start(0, &error)) {
        std::printf("demo: the dev game server did not start: %s\n", error.c_str());
        return false;
    }
    devserver::DevServer& server = *servers.server("TienLenDL");
    std::printf("demo: dev game server: Tien Len on 127.0.0.1:%u, %zu games in all\n",
                static_cast<unsigned>(server.port()), servers.ports().size());
    // The portal's configuration with its game servers on these listeners.
    devportal::PortalOptions options;
    options.gamePorts = servers.ports();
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
        eng::Node* level = lobby->getBetList()->getBetMenu()->getChildren().front();
        std::printf("demo: tap on the first bet level\n");
        eng::Director::getInstance()->tapNode(level);
        listed = playTienLenHand(server);
    } else {
        std::printf("demo: the bet list did not come up\n");
    }
    std::printf("demo: game server player %s, gold %lld; frames sent by the client:", UserVO::name.c_str(),
                static_cast<long long>(UserVO::gold));
    for (const auto& frame : server.received()) std::printf(" %d", frame.command);
    std::printf("\n");
    SocketEV::getInstance()->disconnect();
    for (int i = 0; i < 5; ++i) eng::Director::getInstance()->stepFrame(kFrame);
    servers.stop();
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
