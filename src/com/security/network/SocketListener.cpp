/*
 * Turns the connection events and packets of the one socket into changes of the static player,
 * room and bet values, then tells the observing screens and the screen port. After a connect it
 * sends an empty hello, answers the server's hello with the login, and asks for player data once
 * the login succeeds. A packet goes first to the dispatcher's own command table and then to the
 * table shared by all dispatchers. Handlers may close the connection, which drops this listener,
 * so code that follows a close uses no members. Observers may come and go while they are being
 * notified.
 */
#include "com/security/network/SocketListener.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/HuConfigVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/TextFormat.h"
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
#include "com/security/network/CommandIds.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kWho = "SocketListener";
constexpr int kLobbyStackLevel = 2;
constexpr int kSocketCoverTimeout = 10;

// Every dispatcher alive, so that an observer that goes away can leave them all.
std::vector<SocketListener*>& liveDispatchers() {
    // Built on first use, so a dispatcher or observer made during static initialisation still
    // finds a valid list.
    static std::vector<SocketListener*> live;
    return live;
}

// Asked for anew at each use and dereferenced without a test, so a port must be installed before
// any event arrives.
ScreenPort* services() {
    return ScreenPort::get();
}

// The dispatcher whose onReceived() is running, null otherwise. The destructor resets it, which is
// how onReceived() learns that a handler freed the object.
SocketListener* g_delivering = nullptr;

std::vector<SocketListener::TableCloser>& tableGames() {
    static std::vector<SocketListener::TableCloser> games;
    return games;
}

std::string CFS(const char* key) {
    return services()->text(key);
}

void showKey(const char* key) {
    services()->showMessageDialog(CFS(key));
}

// Sends a command that consists of its header alone. The packet can live on the stack because
// send() leaves it with the caller.
void sendEmpty(int command, int capacity = 1000) {
    CPacket p(capacity);
    p.commandId = static_cast<int16_t>(command);
    SocketEV::getInstance()->send(&p);
}

}  // namespace

SocketListener::SocketListener() {
    liveDispatchers().push_back(this);
    registerLobbyCommands();
}

// Leaves the live list first of all, so forgetObserver() cannot reach a dispatcher that is gone.
SocketListener::~SocketListener() {
    auto& live = liveDispatchers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_delivering == this) g_delivering = nullptr;
}

// Handlers of features outside the lobby. The table is static, so what they register outlives any
// single dispatcher and serves the next connection too.
CommandRouter& SocketListener::commands() {
    static CommandRouter router("SocketListener");
    return router;
}

SocketListener* SocketListener::delivering() {
    return g_delivering;
}

void SocketListener::notifyPlayerInfo() {
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

// freeOpenTable() calls each entry without testing it, so an empty closer is turned away here.
// Duplicates are kept and would be asked twice.
void SocketListener::addTableGame(TableCloser closer) {
    if (closer) tableGames().push_back(std::move(closer));
}

void SocketListener::clearTableGames() {
    tableGames().clear();
}

// Returns the key of the table that was freed, or an empty string when no game had one open.
// Should several closers answer, the last non-empty key wins.
std::string SocketListener::freeOpenTable(const std::string& socketGameKey) {
    std::string key;
    // At most one table is open; every game is asked so none is left behind.
    for (const TableCloser& closer : tableGames()) {
        std::string freed = closer(socketGameKey);
        if (!freed.empty()) key = std::move(freed);
    }
    return key;
}

// Null both when no lobby listener is installed and when the installed one is of another type, so
// callers must test the result.
SocketListener* SocketListener::getCurrent() {
    return dynamic_cast<SocketListener*>(SocketEV::getInstance()->getListener());
}

void SocketListener::forgetObserver(SocketEventListenter* observer) {
    // An observer may be registered more than once, and each removal takes one entry, hence the
    // inner loop: [A, B, A] needs two rounds to lose A. During a notification the entry becomes
    // null, so the search moves on and the loop still ends.
    for (SocketListener* d : liveDispatchers())
        while (std::find(d->m_observers.begin(), d->m_observers.end(), observer) != d->m_observers.end())
            d->removeEventListener(observer);
}

// Adding the same observer twice is allowed: it is then told twice, and needs two removals.
void SocketListener::addListener(SocketEventListenter* o) {
    if (o) m_observers.push_back(o);
}

void SocketListener::removeEventListener(SocketEventListenter* o) {
    auto it = std::find(m_observers.begin(), m_observers.end(), o);
    if (it == m_observers.end()) return;
    // Erasing during a notification would shift the entries under the index in fireEvent(). With
    // [A, B, C] and A removing itself at index 0, B would slide into slot 0 and index 1 would read
    // C, so B would miss the event.
    if (m_firing > 0)
        *it = nullptr;  // compacted once the notification is over
    else
        m_observers.erase(it);
}

// A snapshot without the entries emptied during a notification; later additions and removals do
// not show in it.
std::vector<SocketEventListenter*> SocketListener::getObservers() const {
    std::vector<SocketEventListenter*> out;
    for (SocketEventListenter* o : m_observers)
        if (o) out.push_back(o);
    return out;
}

// Calls notify for each observer in order of registration. Handlers may add or remove observers
// and may start another notification, so it walks by index: a push_back can move the vector's
// storage and would break iterators.
template <typename Fn>
void SocketListener::fireEvent(Fn notify) {
    ++m_firing;
    // Observers added by a notification hear from the next one on.
    const size_t count = m_observers.size();
    // Each slot is read only when its turn comes, so an observer removed earlier in the same round
    // is skipped.
    for (size_t i = 0; i < count && i < m_observers.size(); ++i)
        if (SocketEventListenter* o = m_observers[i]) notify(o);
    // Notifications can nest, so this is a depth and not a flag. Only the outermost one compacts
    // the list; an inner one doing so would shift the entries the outer loop is still walking.
    --m_firing;
    if (m_firing == 0) compactObservers();
}

// Follows the same rule as a single removal: during a notification the slots are emptied but the
// size stays, and the remaining observers of that round hear nothing.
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
        // The reason is stored before the close. disconnect() drops the listeners without telling
        // them, so the message is shown from here and nothing after the close touches a member.
        RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
        socket->disconnect();
        showKey("c_m1015");
        return;
    }
    // Kept as a copy because the socket's own game id can be changed or cleared before
    // onDisconnected() or onLeftTable() needs to name the table's game.
    m_gameKey = socket->getGameId();
    DisconnectDetector::getInstance()->start();
    // Controller 0, command 0 and no body. The login is not sent here: it waits for the server's
    // hello, which reaches onHello().
    CPacket hello(20);
    hello.controllerId = 0;
    hello.commandId = 0;
    socket->send(&hello);
    fireEvent([](SocketEventListenter* o) { o->onConnected(); });
}

void SocketListener::onDisconnected(int code) {
    // Pairs with the start in onFinishConnect(), and comes before the table and the screens are
    // taken down.
    DisconnectDetector::getInstance()->stop();
    // The open table's game is where the next connection goes.
    const std::string key = freeOpenTable(m_gameKey);

    // Settles the reason for leaving: none becomes lost, and a close by the client becomes none,
    // since the player needs no explanation for it. Another reason stored earlier is kept. The
    // chain must stay an else-if, or the second test could act on the result of the first.
    if (RoomVO::outRoomReason == RoomVO::kReasonNone)
        RoomVO::outRoomReason = RoomVO::kReasonLost;
    else if (RoomVO::outRoomReason == RoomVO::kReasonClientClosed)
        RoomVO::outRoomReason = RoomVO::kReasonNone;

    // Overwritten on each loss, so it is empty when no table was open.
    SocketEV::getInstance()->lastGameKey = key;
    eng::Director* director = eng::Director::getInstance();
    // In single-game mode the observers are dropped untold and the scenes go back to the root.
    // Otherwise they hear of the loss first and are dropped before the scenes are popped.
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

void SocketListener::registerLobbyCommands() {
    using namespace CommandIds;
    // The handlers capture this, which holds because they sit in the dispatcher's own table and
    // not in the shared one. A handler that ignores its packet needs only the fact that the
    // command came.
    CommandRouter& r = m_commands;
    r.add(this, kHello, [this](CPacket&) { onHello(); });
    r.add(this, kLogin, [this](CPacket& p) { onLoginResult(p); });
    r.add(this, kServerClosing, [this](CPacket& p) { onServerClosing(p); });
    r.add(this, CmdReceivePingPong::kCommand, [this](CPacket& p) { onPing(p); });
    r.add(this, kLoggedInElsewhere, [](CPacket&) { showKey("c_m3021"); });
    r.add(this, CmdReceiveGetPlayerInfo::kCommand, [this](CPacket& p) { onPlayerInfo(p); });
    r.add(this, CmdReceiveDailyGiftSuccess::kCommand, [this](CPacket& p) { onDailyGift(p); });
    r.add(this, CmdReceiveGameConfig::kCommand, [this](CPacket& p) { onGameConfig(p); });
    r.add(this, CmdReceiveUpdateTopUser::kCommand, [this](CPacket& p) { onTopUsers(p); });
    r.add(this, CmdReceiveUpdateUserScore::kCommand, [this](CPacket& p) { onUserScore(p); });
    r.add(this, CmdReceiveGetBetConfig::kCommand, [this](CPacket& p) { onBetConfig(p); });
    r.add(this, CmdReceiveUpdateGoldFromMiniGame::kCommand, [this](CPacket& p) { onGoldFromMiniGame(p); });
    r.add(this, kServerNotice, [this](CPacket& p) { onServerNotice(p); });
    r.add(this, kLeftTable, [this](CPacket&) { onLeftTable(); });
    r.add(this, kPlayingElsewhere, [this](CPacket&) {
        ENG_LOGI("SocketListener: CMD_IS_PLAYING");
        onPlayingElsewhere();
    });
    r.add(this, CmdReceiveChatAll::kCommand, [this](CPacket& p) { onLobbyChat(p); });
    r.add(this, CmdRLobbyHistoryChat::kCommand, [this](CPacket& p) { onLobbyChatHistory(p); });
    r.add(this, kJackpotTotal, [this](CPacket& p) { onJackpotTotal(p); });
    r.add(this, CmdReceiveNotifiText::kCommand, [this](CPacket& p) { onNotices(p); });
    // The receivers of the four answers that share their shape.
    for (int money : {CmdReceivePayCard::kCommand, CmdReceiveGiftCode::kCommand,
                      CmdReceiveChangeAward::kCommand, CmdReceiveTranferGold::kCommand})
        r.add(this, static_cast<uint16_t>(money), [this](CPacket& p) { onMoneyAnswer(p); });
    r.add(this, CmdReceiveCashAction::kCommand, [this](CPacket& p) { onCashAction(p); });
}

void SocketListener::onReceived(CPacket* packet) {
    if (!packet) return;
    // The header fields are filled already; the body is read through copies.
    CPacket& p = *packet;
    // Remembered so that a delivery started from inside another one gives the mark back to the
    // outer dispatcher when it ends.
    SocketListener* outer = g_delivering;
    g_delivering = this;
    // The id is stored signed while the tables are keyed by unsigned values: command 40000 is held
    // as -25536, and the cast makes it 40000 again.
    const auto command = static_cast<uint16_t>(p.commandId);
    if (m_commands.has(command)) {
        // The handler may end this dispatcher's life. The test that follows reads only the global
        // mark before anything else, so no member of a freed object is touched.
        m_commands.deliver(p);
        // A feature may follow a lobby command (the mini-games after the login, for one).
        if (g_delivering == this && commands().has(command)) commands().deliver(p);
    } else {
        // No has() test here: a command that nobody registered is left for the shared router to
        // deal with.
        commands().deliver(p);
    }
    // Uses only a local and a global, so it is valid even if a handler freed this dispatcher. In
    // that case the mark is already null and stays so.
    if (g_delivering == this) g_delivering = outer;
}

void SocketListener::onDailyGift(CPacket& p) {
    // The body's layout depends on the game of the connection, so the reader has to be told which
    // form to expect before it reads.
    const bool byteValue = SocketEV::getInstance()->isTLMN() || SocketEV::getInstance()->isBinh();
    CmdReceiveDailyGiftSuccess gift(p.getData(), p.getCapacity(), byteValue);
    readOrLogDropped(kWho, p, gift);
}

void SocketListener::onTopUsers(CPacket& p) {
    CmdReceiveUpdateTopUser top(p.getData(), p.getCapacity());
    readOrLogDropped(kWho, p, top);
}

void SocketListener::onHello() {
    // The hello's payload (a server name) means nothing to the client.
    std::string token = UserVO::getToken();
    // A development build logs in under a made-up token instead of the stored one. If next() gives
    // 123456, the remainder is 23456 and the token becomes "___23457".
    if (UserVO::isDev) token = "___" + std::to_string(eng::random().next() % 100000 + 1);
    CmdSendLogin login(token);
    // The body has to be written before send(), which frames the packet as it stands.
    login.putData();
    SocketEV::getInstance()->send(&login);
}

void SocketListener::onLoginResult(const CPacket& packet) {
    SocketEV* socket = SocketEV::getInstance();
    // Taken down whatever the result, since the cover put up by connect() has no time-out. The
    // success path puts up another one where more answers are awaited.
    services()->stopWaitingScreen();
    switch (packet.errorCode) {
        case 0: {
            eng::SettingsStore* settings = eng::SettingsStore::getInstance();
            // Sends the name and avatar saved on this device. On a first run these are an empty
            // name and avatar 1, and onPlayerInfo() then saves the name the server gives.
            CmdSendGetPlayerInfo info(settings->getStringForKey(UserVO::kKeyUserName, ""),
                                      settings->getIntegerForKey(UserVO::kKeyAvatarId, 1));
            info.putData();
            socket->send(&info);
            const std::string game = socket->getGameId();
            const bool miniGame = socket->isMiniGame();
            // BauCua is not among the ids isMiniGame() accepts, so it is excluded by name. The
            // other table games ask for their configuration, and onGameConfig() takes the cover
            // down when it arrives.
            if (!miniGame && game != "BauCua") sendEmpty(CommandIds::kGameConfig);
            // The mini-games ask for their own state once the login is through (see commands()).
            if (game == "Minipoker") {
                services()->startWaitingScreen(kSocketCoverTimeout);
                sendEmpty(CommandIds::kMiniPokerBetConfig, 200);
            }
            if (!miniGame) services()->startWaitingScreen(0);
            services()->reloadChatPhrases();
            return;
        }
        // The one refusal that also logs the account out; results 2 and above close the connection
        // but leave the account as it is. Each refusal ends in a close, so these branches return
        // without using members.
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
    // The values are stored only once the whole body has been read, so a short packet leaves the
    // player's data unchanged.
    if (!readOrLogDropped(kWho, packet, info)) return;
    UserVO::userId = info.userId;
    UserVO::name = info.displayName;
    UserVO::avatarURL = info.avatarURL;
    UserVO::setGold(info.gold);
    UserVO::coin = info.coin;
    UserVO::exp = static_cast<int>(info.exp);
    UserVO::winCount = info.winCount;
    UserVO::loseCount = info.loseCount;
    eng::SettingsStore* settings = eng::SettingsStore::getInstance();
    // Only a device without a saved name takes over the server's display name; a name already
    // saved is kept and sent again at the next login.
    if (settings->getStringForKey(UserVO::kKeyUserName, "").empty()) {
        settings->setStringForKey(UserVO::kKeyUserName, info.displayName);
        settings->setIntegerForKey(UserVO::kKeyAvatarId, 1);
    }
    // Fired last, so observers that read UserVO see all the new values together.
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

void SocketListener::onGameConfig(CPacket& packet) {
    CmdReceiveGameConfig config(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, config)) return;
    services()->stopWaitingScreen();
    // Both consumers get the text before the observers are told, so a screen reacting to
    // onGetConfig() can already read the new channels.
    services()->loadSocketConfig(config.json);
    applyGameConfig(config.json);
    fireEvent([](SocketEventListenter* o) { o->onGetConfig(); });
}

void SocketListener::applyGameConfig(const std::string& json) {
    rapidjson::Document doc;
    // A broken text changes nothing here; the lobby still hears that the answer came.
    if (!VOJson::parse(json, doc, kWho)) return;
    const rapidjson::Value* channel = VOJson::object(doc, "Channel");
    // Without a "Channel" object the earlier settings and channel list stay in force, because
    // nothing has been changed up to here.
    if (!channel) return;
    // Each setting falls back to its present value, so a configuration that names only some of
    // them leaves the others as they were.
    RoomVO::maxChanel = VOJson::getInt(*channel, "maxChannel", RoomVO::maxChanel);
    RoomVO::maxLeaf = VOJson::getInt(*channel, "maxLeaf", RoomVO::maxLeaf);
    RoomVO::maxRoomPerChannel = VOJson::getInt(*channel, "maxRoomPerChannel", RoomVO::maxRoomPerChannel);
    RoomVO::maxUserPerChannel = VOJson::getInt(*channel, "maxUserPerChannel", RoomVO::maxUserPerChannel);
    RoomVO::limitUser = VOJson::getInt(*channel, "limitUser", RoomVO::limitUser);
    RoomVO::updateTableTime = VOJson::getInt(*channel, "updateTableTime", RoomVO::updateTableTime);
    RoomVO::updateTopUserTime = VOJson::getInt(*channel, "updateTopUserTime", RoomVO::updateTopUserTime);
    RoomVO::timeCreateTableDelay =
        VOJson::getInt(*channel, "timeCreateTableDelay", RoomVO::timeCreateTableDelay);
    // Emptied only after the text has parsed and "Channel" was found, and before the loop appends.
    // Without this a second configuration would add its channels to the first.
    RoomVO::clearAllChanel();

    const rapidjson::Value* chankenh = VOJson::object(doc, "chankenh");
    // Every channel is a member of "Channel", so there are never more than it has members.
    const int count = std::min<int64_t>(RoomVO::maxChanel, channel->MemberCount());
    // The bound keeps a huge maxChannel from running the loop needlessly: 1000000 with 12 members
    // gives 12 rounds. A zero or negative maxChannel gives none, and the list stays empty.
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        const rapidjson::Value* c = VOJson::object(*channel, id.c_str());
        // Gaps are skipped, so a position in the list need not equal the channel's id: with only
        // "0" and "2" present, channel 2 sits at position 1. Look channels up by id.
        if (!c) continue;
        st_channelData data;
        data.id = i;
        data.name = VOJson::getString(*c, "name");
        data.minGold = VOJson::getInt64(*c, "minGold");
        // The last channel gets -1 whatever the text says. With maxChannel 4 that is channel 3,
        // while channels 0 to 2 take their maxGold from the text.
        data.maxGold = i == RoomVO::maxChanel - 1 ? -1 : VOJson::getInt64(*c, "maxGold");
        if (const rapidjson::Value* bets = VOJson::array(*c, "bets"))
            for (const auto& b : bets->GetArray()) data.bets.push_back(VOJson::asInt64(b));
        data.leafStart = VOJson::getInt(*c, "leafStart");
        data.leafEnd = VOJson::getInt(*c, "leafEnd");
        data.comission = VOJson::getInt(*c, "comission");
        data.jackpotLevel = VOJson::getInt(*c, "jackpotLevel");
        data.jackpot = VOJson::getInt64(*c, "jackpot");
        // These values come from a separate top-level object keyed by the same channel number. If
        // it or the entry is absent, the channel keeps an empty list.
        if (chankenh)
            if (const rapidjson::Value* list = VOJson::array(*chankenh, id.c_str()))
                for (const auto& v : list->GetArray()) data.chankenh.push_back(VOJson::asInt(v));
        RoomVO::channels.push_back(std::move(data));
    }
}

void SocketListener::onUserScore(CPacket& packet) {
    CmdReceiveUpdateUserScore score(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, score)) return;
    // The score may belong to any player. Only the user's own changes UserVO and notifies the
    // observers, while the screen port is told in both cases.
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
    if (!readOrLogDropped(kWho, packet, bet)) return;
    // Both tables are updated before the event, so an observer never sees one new and the other
    // old.
    HuConfigVO::updateByJSON(bet.huJson);
    BetConfigVO::updateByJSON(bet.betJson);
    fireEvent([](SocketEventListenter* o) { o->onUpdateBet(); });
}

void SocketListener::onGoldFromMiniGame(CPacket& packet) {
    CmdReceiveUpdateGoldFromMiniGame gold(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, gold)) return;
    services()->setChipUser(gold.userId, gold.money, 0);
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

void SocketListener::onServerClosing(const CPacket& packet) {
    const int reason = packet.errorCode;
    // Reasons up to 6 are moved up by 11, so 0 becomes 11 and 3 becomes 14; 7 and above become -1.
    // It is stored before any screen is told or popped.
    RoomVO::outRoomReason = reason <= 6 ? 11 + reason : -1;
    // For reason 3 the observers show the text and no scene is popped here. They must be told
    // before onPlayingElsewhere(), which drops the listeners. For other reasons the connection is
    // closed at once and the scenes go back to the root.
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
    // The byte comes first and the long after it, in the order of the body. Both are read for each
    // kind although only kind 4 uses the value, so a notice without the long is logged and
    // dropped.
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
            // The text receives what is left of ten: a value of 3 puts 7 into it.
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
        // An unknown kind shows no message, but the waiting cover is already gone by then.
        default:
            break;
    }
}

void SocketListener::onLeftTable() {
    services()->playerOutRoom();
    // The returned key is not needed here, unlike after a loss: the connection stays open and
    // lastGameKey is left alone.
    freeOpenTable(m_gameKey);
    services()->setMiniGameButtonsInGame(false);
    fireEvent([](SocketEventListenter* o) { o->leaveRoomSucess(); });
    eng::Director::getInstance()->popScene();
    // A second round of its own, after the pop: an observer that left the list in the meantime is
    // not called.
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
}

// Also the common end of onServerClosing(), which may have closed the connection already.
// actionDisconnect() fits both cases because it works in any state, and it clears the socket's
// game id as well.
void SocketListener::onPlayingElsewhere() {
    // Both listeners, this one included, are freed once this delivery returns.
    SocketEV::getInstance()->actionDisconnect();
    services()->startWaitingScreen(0);
    services()->regetAccountInfo();
}

void SocketListener::onLobbyChat(CPacket& packet) {
    CmdReceiveChatAll chat(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, chat)) return;
    // Capturing by reference is enough here because fireEvent() calls the observers before it
    // returns, while chat is still alive.
    fireEvent([&chat](SocketEventListenter* o) { o->onPublicMessage(chat.name, chat.text, chat.value); });
}

void SocketListener::onLobbyChatHistory(CPacket& packet) {
    CmdRLobbyHistoryChat history(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, history)) return;
    // One notification per stored line, in the order received. The third argument is the line's
    // user id here, whereas a live chat line passes its own value field.
    for (const st_roomChatItem& item : history.items)
        fireEvent(
            [&item](SocketEventListenter* o) { o->onPublicMessage(item.name, item.text, item.userId); });
}

void SocketListener::onJackpotTotal(CPacket& packet) {
    CPacket body = payloadOf(packet);
    const int64_t total = body.buffer.getLong();
    // Checked before the event, so a body too short to hold the total never reaches the observers
    // as a number.
    if (body.readFailed()) {
        logPacketDropped(kWho, packet);
        return;
    }
    fireEvent([total](SocketEventListenter* o) { o->onUpdateHuTotalMoney(total); });
}

void SocketListener::onNotices(CPacket& packet) {
    CmdReceiveNotifiText notices(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, notices)) return;
    // The list is moved because the local reader is not used again.
    services()->addNotices(std::move(notices.messages));
}

void SocketListener::onPing(CPacket& packet) {
    CmdReceivePingPong ping(packet.getData(), packet.getCapacity());
    if (!readOrLogDropped(kWho, packet, ping)) return;
    // Logging is all that is needed, since the socket manager rewinds the keep-alive for each
    // packet it delivers. The text comes from the server and is escaped before it enters the log.
    ENG_LOGD("SocketListener: ping answered: %s", eng::logEscape(ping.text).c_str());
}

// ---------------------------------------------------------------- money-action answers

void SocketListener::onMoneyAnswer(CPacket& p) {
    std::string message;
    int64_t gold = 0;
    bool read = false;
    // The four answers share their shape: a message and the new gold.
    auto take = [&](auto&& r) {
        // The reader is a temporary that ends with the call, so its message and gold are copied
        // out. They count only when read is true.
        read = r.readData();
        message = r.message;
        gold = r.gold;
    };
    // A further answer of this shape needs a case here as well as its id in the list in
    // registerLobbyCommands(); with the id alone it would end in the default branch and the cover
    // would stay up.
    switch (p.commandId) {
        case CmdReceivePayCard::kCommand:
            take(CmdReceivePayCard(p.getData(), p.getCapacity()));
            break;
        case CmdReceiveGiftCode::kCommand:
            take(CmdReceiveGiftCode(p.getData(), p.getCapacity()));
            break;
        case CmdReceiveChangeAward::kCommand:
            take(CmdReceiveChangeAward(p.getData(), p.getCapacity()));
            break;
        case CmdReceiveTranferGold::kCommand:
            take(CmdReceiveTranferGold(p.getData(), p.getCapacity()));
            break;
        default:
            return;
    }
    // Comes before the check of the read, so a malformed answer does not leave the player behind
    // the cover.
    services()->stopWaitingScreen();
    if (!read) {
        logPacketDropped(kWho, p);
        return;
    }
    services()->showMessageDialog(message);
    // The message is shown for a refusal too, but the gold is taken over only when the header
    // reports no error.
    if (p.errorCode == 0) {
        UserVO::setGold(gold);
        fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
    }
}

void SocketListener::onCashAction(CPacket& p) {
    services()->stopWaitingScreen();
    // The result has two parts, the header's error code and the body's status, and both must be 0.
    // With error 0 and status 2 the message is shown and the balances stay as they were.
    CmdReceiveCashAction r(p.getData(), p.getCapacity());
    if (!readOrLogDropped(kWho, p, r)) return;
    // A refusal shows the server's words like the other money actions.
    if (p.errorCode != 0 || r.status != 0) {
        services()->showMessageDialog(r.message);
        return;
    }
    // The three balances are set before the single notification, so observers never read a mix of
    // old and new.
    UserVO::setGold(r.gold);
    UserVO::setKGold(r.safeGold);
    UserVO::setAmout(r.amount);
    fireEvent([](SocketEventListenter* o) { o->updatePlayerInfo(); });
    services()->showMessageDialog(r.message);
}

eng::Node* SocketListener::getLayerInRunningScene(int tag) const {
    // The toolkit's SceneCommon keeps its interface layer under tag 2; found by its type name,
    // since the network layer does not see the toolkit.
    constexpr int kInterfaceLayerTag = 2;
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // The comparison is by exact type name, so a scene that reports another name gives null even
    // if it derives from SceneCommon. Callers also get null when no scene runs, or when the
    // interface layer or the wanted child is absent.
    if (!running || std::strcmp(running->typeName(), "SceneCommon") != 0) return nullptr;
    eng::Node* gui = running->getChildByTag(kInterfaceLayerTag);
    return gui ? gui->getChildByTag(tag) : nullptr;
}
