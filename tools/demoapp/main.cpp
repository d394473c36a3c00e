// Starts the dev portal and the dev game server on loopback, runs the module through its real
// start-up and loading gate against the portal, logs in there, then logs in to the game server
// with the session token through the lobby dispatcher, headless, joins a Tien Len table there and
// plays one hand, and reports what happened.
//
//   demo [--assets DIR] [--gles2]
//
// Headless by default: the null renderer draws and no GL context is made. --gles2 draws through
// the GLES2 renderer over EGL off-screen, as a run that wants pixels does.
//
// Exit status 0 when the gate handed over and both logins worked, 1 otherwise.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "PortalServices.h"
#include "TienLenBot.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/LoadingScene.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/app/GLView.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRPlayCard.h"
#include "games/tlmn/TLMNCommandIds.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "games/tlmn/TLMNView.h"
#include "lobby/GameListScene.h"
#include "lobby/LoadingLayer.h"
#include "platform/NativeApp.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"
#include "ui/SocketSend.h"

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

// What the lobby screens hear of the game server during the demo.
struct DemoObserver : SocketEventListenter {
    bool connected = false, config = false;
    void onConnected() override { connected = true; }
    void onGetConfig() override { config = true; }
    void updatePlayerInfo() override {
        std::printf("demo: game server player info: %s, gold %lld\n", UserVO::name.c_str(),
                    static_cast<long long>(UserVO::gold));
    }
};

// Logs in to the dev game server with the portal's session token, as the lobby does for a game,
// and waits for the game configuration to reach the lobby observers.
bool gameServerLogin() {
    devserver::Scenario scenario = devserver::Scenario::lobby();
    scenario.tokens.push_back(UserVO::getToken());
    devserver::DevServer server(scenario);
    if (!server.start()) {
        std::printf("demo: the dev game server did not start\n");
        return false;
    }
    std::printf("demo: dev game server on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    SocketEV* socket = SocketEV::getInstance();
    socket->setGameId("TienLenDL");
    auto* dispatcher = new SocketListener();
    socket->setListener(dispatcher, new SocketListenerTLMN());
    DemoObserver observer;
    dispatcher->addListener(&observer);
    socket->connect("127.0.0.1", server.port());

    const auto started = std::chrono::steady_clock::now();
    while (!observer.config && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        eng::Director::getInstance()->stepFrame(kFrame);
        usleep(1000);
    }
    std::printf("demo: game server %s, configuration %s (%zu channel(s)); frames sent by the client:",
                observer.connected ? "connected" : "not connected",
                observer.config ? "received through the dispatcher" : "not received",
                RoomVO::channels.size());
    for (const auto& frame : server.received()) std::printf(" %d", frame.command);
    std::printf("\n");
    socket->disconnect();
    for (int i = 0; i < 5; ++i) eng::Director::getInstance()->stepFrame(kFrame);
    server.stop();
    return observer.config;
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

// The Tien Len listener, telling the demo's report of every play and of the results it reads.
class DemoTLMNListener : public SocketListenerTLMN {
public:
    void onReceived(CPacket* packet) override {
        if (packet && packet->commandId == TLMNCommandIds::kPlayCard) {
            TLMNCmdRPlayCard play(packet->getData(), packet->getCapacity());
            if (play.readData())
                std::printf("demo: chair %d plays %s\n", play.chair, cardsText(play.ids).c_str());
        } else if (packet && packet->commandId == TLMNCommandIds::kPassTurn && packet->getCapacity() >= 8) {
            std::printf("demo: a chair passes\n");
        } else if (packet && packet->commandId == TLMNCommandIds::kGameResult) {
            TLMNCmdRGameResult result(packet->getData(), packet->getCapacity());
            if (result.readData())
                for (size_t c = 0; c < result.ranks.size() && c < result.money.size(); ++c)
                    std::printf("demo: result chair %zu: rank %d, %+lld\n", c, result.ranks[c],
                                static_cast<long long>(result.money[c]));
            done = true;
        }
        SocketListenerTLMN::onReceived(packet);
    }
    static bool done;
};
bool DemoTLMNListener::done = false;

TLMNView* tableView() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<TLMNView*>(running->getChildByTag(TLMNView::kViewTag)) : nullptr;
}

// Joins a Tien Len table of the dev game server at the first bet level and plays one hand:
// on each turn the player's hand takes the lowest set that beats the table, and passes otherwise.
bool playTienLenHand() {
    devserver::Scenario scenario = devserver::Scenario::lobby();
    scenario.tokens.push_back(UserVO::getToken());
    devserver::DevServer server(scenario);
    devserver::TableOptions options;
    options.room.seed = 10;
    options.room.botSeconds = 0;
    options.room.autoStartSeconds = 1;
    server.openTables(options);
    if (!server.start()) return false;
    SocketEV* socket = SocketEV::getInstance();
    socket->disconnect();
    socket->setGameId("TienLenDL");
    auto* dispatcher = new SocketListener();
    socket->setListener(dispatcher, new DemoTLMNListener());
    DemoObserver observer;
    dispatcher->addListener(&observer);
    socket->connect("127.0.0.1", server.port());
    eng::Director* director = eng::Director::getInstance();
    const auto until = [&](const std::function<bool()>& done, double seconds) {
        const auto started = std::chrono::steady_clock::now();
        while (!done() &&
               std::chrono::steady_clock::now() - started < std::chrono::duration<double>(seconds)) {
            director->stepFrame(kFrame);
            usleep(200);
        }
        return done();
    };
    bool ok = until([&] { return observer.config; }, 5);
    if (ok) {
        CPacket join(8);
        join.commandId = 2102;
        join.buffer.putByte(0);
        SocketSend::send(join);
        ok = until([] { return tableView() && tableView()->getMyHand(); }, 5);
    }
    if (ok) {
        server.advanceTables(1);
        ok = until([] { return tableView()->getMyHand()->getCards().size() == 13; }, 5);
    }
    if (ok) std::printf("demo: my hand %s\n", cardsText(tableView()->getMyHand()->getCardIds()).c_str());
    while (ok && !DemoTLMNListener::done) {
        ok = until(
            [&] {
                const devserver::TableState table = server.tableState(UserVO::getToken());
                TLMNView* v = tableView();
                return DemoTLMNListener::done ||
                       (v && table.turnChair == table.myChair && v->getTurnChair() == v->getMyChair() &&
                        v->getThrowsCard()->getLastCardIds() == table.lastPlay &&
                        v->getMyHand()->getCards().size() == table.myCards.size());
            },
            5);
        if (!ok || DemoTLMNListener::done) break;
        TLMNHand* hand = tableView()->getMyHand();
        director->advance(0.3f, kFrame);
        const std::vector<int> play = devserver::TienLenBot::choosePlay(
            hand->getCardIds(), tableView()->getThrowsCard()->getLastCardIds());
        if (play.empty()) {
            director->tapNode(hand->getPassButton());
        } else {
            for (int id : play) hand->selectCard(hand->getCardIndexById(id), false);
            for (int id : hand->getSelectedIds())
                if (std::find(play.begin(), play.end(), id) == play.end())
                    hand->unSelectCard(hand->getCardIndexById(id), false);
            director->tapNode(hand->getPlayButton());
        }
        director->stepFrame(kFrame);
        const size_t sent = server.received().size();
        until([&] { return server.received().size() > sent; }, 2);
    }
    std::printf("demo: Tien Len hand %s\n", ok ? "played to the results" : "did not finish");
    socket->disconnect();
    for (int i = 0; i < 5; ++i) director->stepFrame(kFrame);
    server.stop();
    return ok;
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
        handedOver = portalLogin("demo", "demo123") && gameServerLogin() && playTienLenHand();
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
