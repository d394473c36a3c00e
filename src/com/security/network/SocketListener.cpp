#include "com/security/network/SocketListener.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/HuConfigVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CmdRLobbyHistoryChat.h"
#include "com/security/network/CmdReceiveCashAction.h"
#include "com/security/network/CmdReceiveChangeAward.h"
#include "com/security/network/CmdReceiveChatAll.h"
#include "com/security/network/CmdReceiveDailyGiftSuccess.h"
#include "com/security/network/CmdReceiveGameConfig.h"
#include "com/security/network/CmdReceiveGetBetConfig.h"
#include "com/security/network/CmdReceiveGetPlayerInfo.h"
#include "com/security/network/CmdReceiveGiftCode.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "com/security/network/CmdReceivePayCard.h"
#include "com/security/network/CmdReceivePingPong.h"
#include "com/security/network/CmdReceiveTranferGold.h"
#include "com/security/network/CmdReceiveUpdateGoldFromMiniGame.h"
#include "com/security/network/CmdReceiveUpdateTopUser.h"
#include "com/security/network/CmdReceiveUpdateUserScore.h"
#include "com/security/network/CmdSendGetPlayerInfo.h"
#include "com/security/network/CmdSendLogin.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListenerServices.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/daudit/SocketListenerDauDit.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/table/BaseController.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "minigames/MiniGameController.h"
#include "minigames/minipoker/MP_ReceiveBetConfig.h"
#include "minigames/minipoker/MP_ReceiveHistory.h"
#include "minigames/minipoker/MP_ReceiveRank.h"
#include "minigames/minipoker/MP_ReceiveRollResult.h"
#include "minigames/taixiu/TX_ChatHistory.h"
#include "minigames/taixiu/TX_NotifyChatFromServer.h"
#include "minigames/taixiu/TX_ReceiveGameInfo.h"
#include "minigames/taixiu/TX_ReceiveHistoryDetails.h"
#include "minigames/taixiu/TX_ReceiveResultDetail.h"
#include "ui/TextFormat.h"

namespace {

constexpr const char* kWho = "SocketListener";
constexpr int kLobbyStackLevel = 2;
constexpr int kSocketCoverTimeout = 10;

// Every dispatcher alive, so that an observer that goes away can leave them all.
std::vector<SocketListener*>& liveDispatchers() {
    static std::vector<SocketListener*> live;
    return live;
}

SocketListenerServices* services() {
    return SocketListenerServices::get();
}

std::string CFS(const char* key) {
    return services()->text(key);
}

void showKey(const char* key) {
    services()->showMessageDialog(CFS(key));
}

void sendEmpty(int command, int capacity = 1000) {
    CPacket p(capacity);
    p.commandId = static_cast<int16_t>(command);
    SocketEV::getInstance()->send(&p);
}

// Reads a receiver built over a copy of the delivered body (the per-game listener reads the
// delivered one after us); false, with one log line, when it does not read.
template <typename Packet>
bool readPacket(const CPacket& delivered, Packet& out) {
    if (out.readData()) return true;
    logPacketDropped(kWho, delivered);
    return false;
}

// A copy of the delivered body positioned after its header, for commands read in place.
CPacket payloadOf(const CPacket& delivered) {
    CPacket copy(delivered.getData(), delivered.getCapacity());
    copy.parseHeader();
    return copy;
}

// Frees the controller of a game's open table; true when there was one.
template <typename Listener>
bool freeController() {
    BaseController* controller = Listener::gameController;
    if (!controller) return false;
    // Cleared first: whatever the controller's destructor reaches sees no table.
    Listener::gameController = nullptr;
    delete controller;
    return true;
}

}  // namespace

SocketListener::SocketListener() {
    liveDispatchers().push_back(this);
}

SocketListener::~SocketListener() {
    auto& live = liveDispatchers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

SocketListener* SocketListener::getCurrent() {
    return dynamic_cast<SocketListener*>(SocketEV::getInstance()->getListener());
}

void SocketListener::forgetObserver(SocketEventListenter* observer) {
    for (SocketListener* d : liveDispatchers())
        while (std::find(d->m_observers.begin(), d->m_observers.end(), observer) != d->m_observers.end())
            d->removeEventListener(observer);
}

void SocketListener::addListener(SocketEventListenter* o) {
    if (o) m_observers.push_back(o);
}

void SocketListener::removeEventListener(SocketEventListenter* o) {
    auto it = std::find(m_observers.begin(), m_observers.end(), o);
    if (it == m_observers.end()) return;
    if (m_firing > 0)
        *it = nullptr;  // compacted once the notification is over
    else
        m_observers.erase(it);
}

std::vector<SocketEventListenter*> SocketListener::getObservers() const {
    std::vector<SocketEventListenter*> out;
    for (SocketEventListenter* o : m_observers)
        if (o) out.push_back(o);
    return out;
}

template <typename Fn>
void SocketListener::fireEvent(Fn notify) {
    ++m_firing;
    // Observers added by a notification hear from the next one on.
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count && i < m_observers.size(); ++i)
        if (SocketEventListenter* o = m_observers[i]) notify(o);
    --m_firing;
    if (m_firing == 0) compactObservers();
}

void SocketListener::clearObservers() {
    if (m_firing > 0)
        std::fill(m_observers.begin(), m_observers.end(), nullptr);
    else
        m_observers.clear();
}

void SocketListener::compactObservers() {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
}

// ---------------------------------------------------------------- connection events

void SocketListener::onFinishConnect(bool connected) {
    SocketEV* socket = SocketEV::getInstance();
    if (!connected) {
        services()->stopWaitingScreen();
        RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
        socket->disconnect();
        showKey("c_m1015");
        return;
    }
    m_gameKey = socket->getGameId();
    DisconnectDetector::getInstance()->start();
    CPacket hello(20);
    hello.controllerId = 0;
    hello.commandId = 0;
    socket->send(&hello);
    fireEvent([](SocketEventListenter* o) { o->onConnected(); });
}

void SocketListener::onDisconnected(int code) {
    DisconnectDetector::getInstance()->stop();
    std::string key;
    // At most one table is open; its game is where the next connection goes.
    if (freeController<SocketListenerTLMN>()) key = m_gameKey == "TienLenTT" ? "TienLenTT" : "TienLenDL";
    if (freeController<SocketListenerMB>()) key = "Binh";
    if (freeController<SocketListenerSAM>()) key = "Samloc";
    if (freeController<SocketListenerBaCay>()) key = "BaCay";
    if (freeController<SocketListenerDauDit>()) key = "DauDit";
    if (freeController<SocketListenerXocDiaNew>()) key = "XocXoc";
    if (freeController<SocketListenerLieng>()) key = "Lieng";
    if (freeController<SocketListenerBauCua>()) key = "BauCua";
    if (freeController<SocketListenerBaCayNguHanh>()) key = "BaCayNguHanh";
    if (freeController<SocketListenerPoker>()) key = "Poker";

    if (RoomVO::outRoomReason == RoomVO::kReasonNone)
        RoomVO::outRoomReason = RoomVO::kReasonLost;
    else if (RoomVO::outRoomReason == RoomVO::kReasonClientClosed)
        RoomVO::outRoomReason = RoomVO::kReasonNone;

    SocketEV::getInstance()->lastGameKey = key;
    eng::Director* director = eng::Director::getInstance();
    if (services()->isSingleGameMode()) {
        clearObservers();
        director->popToRootScene();
        return;
    }
    fireEvent([code](SocketEventListenter* o) { o->onDisconnected(code); });
    clearObservers();
    director->popToSceneStackLevel(kLobbyStackLevel);
}

// ---------------------------------------------------------------- packets

void SocketListener::onReceived(CPacket* packet) {
    if (!packet) return;
    // The header fields are filled already; the body is read through copies.
    CPacket& p = *packet;
    switch (p.commandId) {
        case 0:
            onHello();
            return;
        case 1:
            onLoginResult(p);
            return;
        case 37:
            onServerClosing(p);
            return;
        case 50:
            onPing(p);
            return;
        case 68:
            showKey("c_m3021");
            return;
        case 1001:
            onPlayerInfo(p);
            return;
        case 1003: {
            const bool byteValue = SocketEV::getInstance()->isTLMN() || SocketEV::getInstance()->isBinh();
            CmdReceiveDailyGiftSuccess gift(p.getData(), p.getCapacity(), byteValue);
            readPacket(p, gift);
            return;
        }
        case 1004:
            onGameConfig(p);
            return;
        case 1006: {
            CmdReceiveUpdateTopUser top(p.getData(), p.getCapacity());
            readPacket(p, top);
            return;
        }
        case 1007:
            onUserScore(p);
            return;
        case 1015:
            onBetConfig(p);
            return;
        case 1020:
            onGoldFromMiniGame(p);
            return;
        case 2004:
            onServerNotice(p);
            return;
        case 3009:
            onLeftTable();
            return;
        case 3201:
            ENG_LOGI("SocketListener: CMD_IS_PLAYING");
            onPlayingElsewhere();
            return;
        case 8400:
            onLobbyChat(p);
            return;
        case 8405:
            onLobbyChatHistory(p);
            return;
        case 8612:
            onJackpotTotal(p);
            return;
        case 8726:
            onNotices(p);
            return;
        default:
            break;
    }
    if (onMiniGame(p)) return;
    onPayment(p);
}

void SocketListener::onHello() {
    // The hello's payload (a server name) means nothing to the client.
    std::string token = UserVO::getToken();
    if (UserVO::isDev) token = "___" + std::to_string(eng::random().next() % 100000 + 1);
    CmdSendLogin login(token);
    login.putData();
    SocketEV::getInstance()->send(&login);
}

void SocketListener::onLoginResult(const CPacket& packet) {
    SocketEV* socket = SocketEV::getInstance();
    services()->stopWaitingScreen();
    switch (packet.errorCode) {
        case 0: {
            eng::SettingsStore* settings = eng::SettingsStore::getInstance();
            CmdSendGetPlayerInfo info(settings->getStringForKey(UserVO::kKeyUserName, ""),
                                      settings->getIntegerForKey(UserVO::kKeyAvatarId, 1));
            info.putData();
            socket->send(&info);
            const std::string game = socket->getGameId();
            const bool miniGame = socket->isMiniGame();
            if (!miniGame && game != "BauCua") sendEmpty(1004);
            if (game == "Minipoker") {
                services()->startWaitingScreen(kSocketCoverTimeout);
                sendEmpty(8723, 200);
            } else {
                MiniGameController* mini = MiniGameController::getInstance();
                mini->sendReqGameInfo(mini->getGameId());
            }
            if (!miniGame) services()->startWaitingScreen(0);
            services()->reloadChatPhrases();
            return;
        }
        case 1:
            socket->disconnect();
            UserVO::logout();
            showKey("c_m1012");
            return;
        case 2:
            showKey("c_m1013");
            socket->disconnect();
            return;
        default:
            showKey("c_m1014");
            socket->disconnect();
            return;
    }
}

void SocketListener::onPlayerInfo(CPacket& packet) {
    CmdReceiveGetPlayerInfo info(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, info)) return;
    UserVO::userId = info.userId;
    UserVO::name = info.displayName;
    UserVO::avatarURL = info.avatarURL;
    UserVO::setGold(info.gold);
    UserVO::coin = info.coin;
    UserVO::exp = static_cast<int>(info.exp);
    UserVO::winCount = info.winCount;
    UserVO::loseCount = info.loseCount;
    eng::SettingsStore* settings = eng::SettingsStore::getInstance();
    if (settings->getStringForKey(UserVO::kKeyUserName, "").empty()) {
        settings->setStringForKey(UserVO::kKeyUserName, info.displayName);
        settings->setIntegerForKey(UserVO::kKeyAvatarId, 1);
    }
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
    if (SocketEV::getInstance()->isMiniGame()) MiniGameController::getInstance()->sendChatHistory();
}

void SocketListener::onGameConfig(CPacket& packet) {
    CmdReceiveGameConfig config(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, config)) return;
    services()->stopWaitingScreen();
    services()->loadSocketConfig(config.json);
    applyGameConfig(config.json);
    fireEvent([](SocketEventListenter* o) { o->onGetConfig(); });
}

void SocketListener::applyGameConfig(const std::string& json) {
    rapidjson::Document doc;
    // A broken text changes nothing here; the lobby still hears that the answer came.
    if (!VOJson::parse(json, doc, kWho)) return;
    const rapidjson::Value* channel = VOJson::object(doc, "Channel");
    if (!channel) return;
    RoomVO::maxChanel = VOJson::getInt(*channel, "maxChannel", RoomVO::maxChanel);
    RoomVO::maxLeaf = VOJson::getInt(*channel, "maxLeaf", RoomVO::maxLeaf);
    RoomVO::maxRoomPerChannel = VOJson::getInt(*channel, "maxRoomPerChannel", RoomVO::maxRoomPerChannel);
    RoomVO::maxUserPerChannel = VOJson::getInt(*channel, "maxUserPerChannel", RoomVO::maxUserPerChannel);
    RoomVO::limitUser = VOJson::getInt(*channel, "limitUser", RoomVO::limitUser);
    RoomVO::updateTableTime = VOJson::getInt(*channel, "updateTableTime", RoomVO::updateTableTime);
    RoomVO::updateTopUserTime = VOJson::getInt(*channel, "updateTopUserTime", RoomVO::updateTopUserTime);
    RoomVO::timeCreateTableDelay =
        VOJson::getInt(*channel, "timeCreateTableDelay", RoomVO::timeCreateTableDelay);
    RoomVO::clearAllChanel();

    const rapidjson::Value* chankenh = VOJson::object(doc, "chankenh");
    // Every channel is a member of "Channel", so there are never more than it has members.
    const int count = std::min<int64_t>(RoomVO::maxChanel, channel->MemberCount());
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        const rapidjson::Value* c = VOJson::object(*channel, id.c_str());
        if (!c) continue;
        st_channelData data;
        data.id = i;
        data.name = VOJson::getString(*c, "name");
        data.minGold = VOJson::getInt64(*c, "minGold");
        data.maxGold = i == RoomVO::maxChanel - 1 ? -1 : VOJson::getInt64(*c, "maxGold");
        if (const rapidjson::Value* bets = VOJson::array(*c, "bets"))
            for (const auto& b : bets->GetArray()) data.bets.push_back(VOJson::asInt64(b));
        data.leafStart = VOJson::getInt(*c, "leafStart");
        data.leafEnd = VOJson::getInt(*c, "leafEnd");
        data.comission = VOJson::getInt(*c, "comission");
        data.jackpotLevel = VOJson::getInt(*c, "jackpotLevel");
        data.jackpot = VOJson::getInt64(*c, "jackpot");
        if (chankenh)
            if (const rapidjson::Value* list = VOJson::array(*chankenh, id.c_str()))
                for (const auto& v : list->GetArray()) data.chankenh.push_back(VOJson::asInt(v));
        RoomVO::channels.push_back(std::move(data));
    }
}

void SocketListener::onUserScore(CPacket& packet) {
    CmdReceiveUpdateUserScore score(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, score)) return;
    if (score.userId == UserVO::userId) {
        UserVO::setGold(score.money);
        UserVO::winCount = score.valueA;
        UserVO::loseCount = score.valueB;
        fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
    }
    services()->setChipUser(score.userId, score.money, score.valueA);
}

void SocketListener::onBetConfig(CPacket& packet) {
    CmdReceiveGetBetConfig bet(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, bet)) return;
    HuConfigVO::updateByJSON(bet.huJson);
    BetConfigVO::updateByJSON(bet.betJson);
    fireEvent([](SocketEventListenter* o) { o->onUpdateBet(); });
}

void SocketListener::onGoldFromMiniGame(CPacket& packet) {
    CmdReceiveUpdateGoldFromMiniGame gold(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, gold)) return;
    services()->setChipUser(gold.userId, gold.money, 0);
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

void SocketListener::onServerClosing(const CPacket& packet) {
    const int reason = packet.errorCode;
    RoomVO::outRoomReason = reason <= 6 ? 11 + reason : -1;
    if (reason == 3) {
        const std::string text = CFS("c_m53");
        fireEvent([&text](SocketEventListenter* o) { o->onDisconnectWithReason(text); });
    } else {
        SocketEV::getInstance()->disconnect();
        eng::Director::getInstance()->popToRootScene();
    }
    onPlayingElsewhere();
}

void SocketListener::onServerNotice(CPacket& packet) {
    CPacket body = payloadOf(packet);
    const int kind = body.buffer.getByte();
    const int64_t value = body.buffer.getLong();
    services()->stopWaitingScreen();
    if (body.readFailed()) {
        logPacketDropped(kWho, packet);
        return;
    }
    switch (kind) {
        case 1:
        case 2:
            showKey("c_m3017");
            break;
        case 3:
            showKey("c_m3016");
            break;
        case 4:
            services()->showMessageDialog(TextFormat::fill(CFS("c_m3015"), {10 - value}));
            break;
        case 5:
            showKey("c_m1023");
            break;
        case 6:
        case 7:
            showKey("c_m1022");
            break;
        case 8:
            showKey("c_m1021");
            break;
        default:
            break;
    }
}

void SocketListener::onLeftTable() {
    services()->playerOutRoom();
    freeController<SocketListenerTLMN>();
    freeController<SocketListenerMB>();
    freeController<SocketListenerSAM>();
    freeController<SocketListenerLieng>();
    freeController<SocketListenerBaCay>();
    freeController<SocketListenerDauDit>();
    freeController<SocketListenerXocDiaNew>();
    freeController<SocketListenerBauCua>();
    freeController<SocketListenerPoker>();
    services()->setMiniGameButtonsInGame(false);
    fireEvent([](SocketEventListenter* o) { o->leaveRoomSucess(); });
    eng::Director::getInstance()->popScene();
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

void SocketListener::onPlayingElsewhere() {
    // Both listeners, this one included, are freed once this delivery returns.
    SocketEV::getInstance()->actionDisconnect();
    services()->startWaitingScreen(0);
    services()->regetAccountInfo();
}

void SocketListener::onLobbyChat(CPacket& packet) {
    CmdReceiveChatAll chat(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, chat)) return;
    fireEvent([&chat](SocketEventListenter* o) { o->onPublicMessage(chat.name, chat.text, chat.value); });
}

void SocketListener::onLobbyChatHistory(CPacket& packet) {
    CmdRLobbyHistoryChat history(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, history)) return;
    for (const st_roomChatItem& item : history.items)
        fireEvent(
            [&item](SocketEventListenter* o) { o->onPublicMessage(item.name, item.text, item.userId); });
}

void SocketListener::onJackpotTotal(CPacket& packet) {
    CPacket body = payloadOf(packet);
    const int64_t total = body.buffer.getLong();
    if (body.readFailed()) {
        logPacketDropped(kWho, packet);
        return;
    }
    fireEvent([total](SocketEventListenter* o) { o->onUpdateHuTotalMoney(total); });
}

void SocketListener::onNotices(CPacket& packet) {
    CmdReceiveNotifiText notices(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, notices)) return;
    services()->addNotices(std::move(notices.messages));
}

void SocketListener::onPing(CPacket& packet) {
    CmdReceivePingPong ping(packet.getData(), packet.getCapacity());
    if (!readPacket(packet, ping)) return;
    ENG_LOGD("SocketListener: ping answered: %s", eng::logEscape(ping.text).c_str());
}

// ---------------------------------------------------------------- mini-games

bool SocketListener::onMiniGame(CPacket& p) {
    MiniGameController* mini = MiniGameController::getInstance();
    CPacket body = payloadOf(p);
    MessageBuffer& in = body.buffer;
    switch (p.commandId) {
        case 8500: {
            const int32_t seconds = in.getInt();
            const int32_t turnType = in.getInt();
            if (body.readFailed()) break;
            TaiXiuVO::turnType = turnType;
            TaiXiuVO::timeBet = seconds;
            TaiXiuVO::resetResult();
            mini->TX_setTurn(seconds, turnType);
            return true;
        }
        case 8501: {
            TX_ReceiveResultDetail result(p.getData(), p.getCapacity());
            if (!readPacket(p, result)) return true;
            // The gold first, so that observers show the new value.
            UserVO::setGold(result.gold);
            fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
            TaiXiuVO::gameResult = result.detail;
            mini->TX_canKeo(result.taiTotal, result.xiuTotal, result.extra);
            TaiXiuVO::turnType = 2;
            return true;
        }
        case 8502: {
            TX_ReceiveGameInfo info(p.getData(), p.getCapacity());
            if (!readPacket(p, info)) return true;
            if (info.hasGold) {
                UserVO::setGold(info.gold);
                fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
            }
            TaiXiuVO::gameResult.dice = info.dice;
            // The window sees the previous turn type while it handles this state.
            mini->TX_updateView(info.info, info.dice, info.balanced, info.turnType);
            TaiXiuVO::turnType = info.turnType;
            TaiXiuVO::gameInfo = info.info;
            return true;
        }
        case 8505: {
            TX_ReceiveHistoryDetails history(p.getData(), p.getCapacity());
            if (!readPacket(p, history)) return true;
            TaiXiuVO::history = std::move(history.rows);
            mini->TX_reloadHistory();
            return true;
        }
        case 8506: {
            const std::string text = in.getString();
            if (body.readFailed()) break;
            mini->TX_betFail(text);
            return true;
        }
        case 8507: {
            const int32_t seconds = in.getInt();
            const int32_t turnType = in.getInt();
            const int result = in.getByte();
            if (body.readFailed()) break;
            services()->updateTaiXiuOverView(turnType, seconds, static_cast<signed char>(result));
            return true;
        }
        case 8513: {
            TX_NotifyChatFromServer chat(p.getData(), p.getCapacity());
            if (readPacket(p, chat)) mini->receiveMessage(&chat);
            return true;
        }
        case 8514: {
            TX_ChatHistory chat(p.getData(), p.getCapacity());
            if (readPacket(p, chat)) mini->receiveChatHistory(&chat);
            return true;
        }
        case 8720: {
            MP_ReceiveRollResult roll(p.getData(), p.getCapacity());
            if (readPacket(p, roll))
                mini->MP_receiveRoll(roll.spinNumber, roll.bet, roll.type, roll.won, roll.cards, roll.text);
            return true;
        }
        case 8721: {
            MP_ReceiveHistory history(p.getData(), p.getCapacity());
            if (readPacket(p, history)) mini->MP_receiveHistory(std::move(history.rows));
            return true;
        }
        case 8722: {
            const int n = in.getShort();
            std::vector<int64_t> jackpots;
            if (body.readFailed() || n < 0 || n > (in.getSize() - in.getPosition()) / 8) break;
            for (int i = 0; i < n; ++i) jackpots.push_back(in.getLong());
            mini->MP_updateJackpot(std::move(jackpots));
            return true;
        }
        case 8723: {
            MP_ReceiveBetConfig config(p.getData(), p.getCapacity());
            if (readPacket(p, config)) mini->MP_receiveConfig(std::move(config.rows));
            return true;
        }
        case 8724: {
            const int code = in.getByte();
            if (body.readFailed()) break;
            mini->MP_receiveRollFailed(static_cast<char>(code));
            return true;
        }
        case 8725: {
            MP_ReceiveRank rank(p.getData(), p.getCapacity());
            if (readPacket(p, rank)) mini->MP_receiveUpdateRank(std::move(rank.rows));
            return true;
        }
        default:
            return false;
    }
    logPacketDropped(kWho, p);
    return true;
}

// ---------------------------------------------------------------- payments

bool SocketListener::onPayment(CPacket& p) {
    std::string message;
    int64_t gold = 0;
    bool read = false;
    switch (p.commandId) {
        case 8888: {
            CmdReceivePayCard r(p.getData(), p.getCapacity());
            read = r.readData();
            message = r.message;
            gold = r.gold;
            break;
        }
        case 8889: {
            CmdReceiveGiftCode r(p.getData(), p.getCapacity());
            read = r.readData();
            message = r.message;
            gold = r.gold;
            break;
        }
        case 8900: {
            CmdReceiveChangeAward r(p.getData(), p.getCapacity());
            read = r.readData();
            message = r.message;
            gold = r.gold;
            break;
        }
        case 8901: {
            CmdReceiveTranferGold r(p.getData(), p.getCapacity());
            read = r.readData();
            message = r.message;
            gold = r.gold;
            break;
        }
        case 8902: {
            services()->stopWaitingScreen();
            CmdReceiveCashAction r(p.getData(), p.getCapacity());
            if (!readPacket(p, r)) return true;
            // A refusal shows the server's words like the other money actions.
            if (p.errorCode != 0 || r.status != 0) {
                services()->showMessageDialog(r.message);
                return true;
            }
            UserVO::setGold(r.gold);
            UserVO::setKGold(r.safeGold);
            UserVO::setAmout(r.amount);
            fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
            services()->showMessageDialog(r.message);
            return true;
        }
        default:
            return false;
    }
    services()->stopWaitingScreen();
    if (!read) {
        logPacketDropped(kWho, p);
        return true;
    }
    services()->showMessageDialog(message);
    if (p.errorCode == 0) {
        UserVO::setGold(gold);
        fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
    }
    return true;
}
