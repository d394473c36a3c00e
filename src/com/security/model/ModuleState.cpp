/*
 * Registers what the application needs at start-up and puts the class-wide values back for tests.
 * registerStartup empties the feature dispatcher and the table list before filling them, so it can
 * run more than once. resetForTests works in stages: the connection, the open tables and their
 * scene factories, the singletons and installed hooks, then the plain values through resetValues
 * and resetLobby, and finally registerStartup again. The start values are repeated here by hand,
 * so a new static field in a value object needs its own line here or it carries over from one test
 * to the next.
 */
#include "com/security/model/ModuleState.h"

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/FriendVO.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/HuConfigVO.h"
#include "com/security/model/MessageVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/OpenALSound.h"
#include "com/security/model/OwnerVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/RankVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiCallBatcher.h"
#include "com/security/network/ApiEmail.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/chan/SocketListenerChan.h"
#include "games/daudit/SocketListenerDauDit.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerData.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/xocdia/SocketListenerXocDia.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/LoadingLayer.h"
#include "lobby/LobbyConnection.h"
#include "minigames/MiniGameButton.h"
#include "minigames/MiniGameButtonListGame.h"
#include "minigames/MiniGameCommands.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniPokerGameList.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "minigames/taixiu/TX_Dices.h"
#include "ui/AnimationUtil.h"
#include "ui/ChatTextItem.h"
#include "ui/SocketSend.h"
#include "ui/WaitingScreen.h"

namespace {

// The fold over the comma operator calls registerTable() on the listed types from left to right,
// so the order of the template arguments is the order of registration.
template <class... Games>
void registerTables() {
    (Games::registerTable(), ...);
}

// Same fold as registerTables. The type list given here has to match the one in registerStartup: a
// game added there but not here would keep its open table across a reset.
template <class... Games>
void freeTables() {
    (Games::closeTable(""), ...);
}

// The start values below are those the value objects' definitions give.
void resetUser() {
    // These fields are static, so nothing but these assignments brings them back. Several start at
    // something other than zero (loginType 3, dreceive true, unitTime 60, maxTreeNum 2, numLand
    // 10, startLevel -1, id_goldMiner 11); a default changed in the definition must be changed
    // here too, or tests begin from another state than a fresh process.
    UserVO::userId = 0;
    UserVO::name.clear();
    UserVO::avatarId = 0;
    UserVO::avatarURL.clear();
    UserVO::deviceId.clear();
    UserVO::gcmToken.clear();
    UserVO::gold = 0;
    UserVO::kgold = 0;
    UserVO::amout = 0;
    UserVO::dlogin = 0;
    UserVO::dreceive = true;
    UserVO::loginType = 3;
    UserVO::enableDT = false;
    UserVO::currentGameId.clear();
    UserVO::isReconnect = false;
    UserVO::coin = 0;
    UserVO::exp = 0;
    UserVO::winCount = 0;
    UserVO::loseCount = 0;
    UserVO::isDev = false;
    UserVO::ip = "127.0.0.1";
    UserVO::accessCode.clear();
    UserVO::os = 0;
    UserVO::level = 0;
    UserVO::sun = 0;
    UserVO::sunLimit = 0;
    UserVO::energy = 0;
    UserVO::energyTime = 0;
    UserVO::unitTime = 60;
    UserVO::VIPNum = 0;
    UserVO::expireVIPTime = 0;
    UserVO::land = 0;
    UserVO::maxTreeNum = 2;
    UserVO::numLand = 10;
    UserVO::upLevelNumber = 0;
    UserVO::startLevel = -1;
    UserVO::friendPoint = 0;
    UserVO::giftNumDay = 0;
    UserVO::id_goldMiner = 11;
    UserVO::userScore = 0;
    UserVO::dailyGift = 0;
    UserVO::accName.clear();
    UserVO::url.clear();
    UserVO::token.clear();
}

// The limits are plain numbers that a running session may have replaced, so they are written back
// one by one before the channels themselves are cleared.
void resetRoom() {
    RoomVO::outRoomReason = RoomVO::kReasonNone;
    RoomVO::maxChanel = 6;
    RoomVO::maxLeaf = 34;
    RoomVO::maxRoomPerChannel = 100;
    RoomVO::maxUserPerChannel = 450;
    RoomVO::limitUser = 400;
    RoomVO::updateTableTime = 5;
    RoomVO::updateTopUserTime = 5;
    RoomVO::timeCreateTableDelay = 10;
    RoomVO::clearAllChanel();
}

// Has to run after the singletons are destroyed, so that a value changed during their teardown is
// also set back.
void resetValues() {
    resetUser();
    resetRoom();
    PaymentVO::domain.clear();
    PaymentVO::listCard.clear();
    PaymentVO::listVendor.clear();
    PaymentVO::listAward.clear();
    PaymentVO::listAwardSelect.clear();
    PaymentVO::vendor_reward.clear();
    PaymentVO::listEventReward.clear();
    PaymentVO::listAmount.clear();
    BetConfigVO::bet.clear();
    BetConfigVO::status.clear();
    BetConfigVO::releaseStatus.clear();
    BetConfigVO::minbuy.clear();
    BetConfigVO::maxbuy.clear();
    BetConfigVO::version = 0;
    HuConfigVO::content.clear();
    // The text in content and the parsed document are emptied together, so neither outlives the
    // other.
    HuConfigVO::document.SetNull();
    EmailVO::emailData.clear();
    EmailVO::isRequestListEmail = false;
    NewsVO::notifyData.clear();
    NewsVO::notifyIds.clear();
    NewsVO::event_rewards.clear();
    NewsVO::isRequestListNotify = false;
    FriendVO::friends.clear();
    FriendVO::IS_FRIEND_OF_ADMIN = false;
    OwnerVO::reset();
    ChatTextItem::chatSample.clear();
    TX_Dices::dicePos.clear();
    HistoryVO::data.clear();
    RankVO::clearRankArr();
    TaiXiuVO::resetToStart();
    // Hosts return to the built-in constants, so an address replaced during one test does not
    // direct the requests of the next.
    ApiAuthen::domain = ModuleSettings::kPortalAccountHost;
    ApiPortal::domain = ModuleSettings::kPortalServicesHost;
    ApiPortal::domainApi.clear();
    ApiCallBatcher::landingHost = ModuleSettings::kMobileLandingHost;
    ApiEmail::headerLayout = nullptr;
    TLMNLogic::CurrentArrangeMode = 0;
    SAMLogic::CurrentArrangeMode = 0;
    // Closing the sound system runs OpenAL calls that can add to this count, which is why it is
    // zeroed after that. sourceCounter is left alone because a sound subtracts its own source when
    // it is destroyed; zeroing it here as well could drive it below zero.
    OpenALSound::errorCount = 0;
    LoadingLayer::isLoadPackInGame = false;
}

// Leaves the lobby without a connection and without a poker buy-in handler. The handler comes back
// when registerStartup runs, so this step must come before it.
void resetLobby() {
    LobbyConnection::install(nullptr);
    GameListLayer::isQuitGame = false;
    GameListLayer::gameName.clear();
    BetListLayout::titlePath.clear();
    BetListLayout::setPokerBuyIn(nullptr);
}

}  // namespace

void ModuleState::registerStartup() {
    CommandRouter& features = SocketListener::commands();
    // Emptied first, so commands from an earlier registration cannot stay beside the new ones.
    features.clear();
    MiniGameCommands::registerIn(features);
    SocketListener::clearTableGames();
    registerTables<SocketListenerTLMN, SocketListenerMB, SocketListenerSAM, SocketListenerBaCay,
                   SocketListenerDauDit, SocketListenerXocDiaNew, SocketListenerLieng, SocketListenerBauCua,
                   SocketListenerBaCayNguHanh, SocketListenerPoker, SocketListenerChan,
                   SocketListenerXocDia>();
    // The lobby gets the popup as a function pointer. Setting it again overwrites the old one, so
    // no clearing is needed first.
    BetListLayout::setPokerBuyIn(&PokerBuyChipPopup::openFromLobby);
}

void ModuleState::resetForTests() {
    // The connection first: its listeners may reach everything below.
    SocketEV::destroyInstance();
    DisconnectDetector::destroyInstance();
    // Tables are closed while the singletons they might use still exist, and before the scene
    // factories are put back.
    freeTables<SocketListenerTLMN, SocketListenerMB, SocketListenerSAM, SocketListenerBaCay,
               SocketListenerDauDit, SocketListenerXocDiaNew, SocketListenerLieng, SocketListenerBauCua,
               SocketListenerBaCayNguHanh, SocketListenerPoker, SocketListenerChan, SocketListenerXocDia>();
    SocketListenerTLMN::resetSceneFactory();
    SocketListenerMB::resetSceneFactory();
    SocketListenerLieng::resetSceneFactory();
    SocketListenerBaCay::resetSceneFactory();
    SocketListenerDauDit::resetSceneFactory();
    SocketListenerSAM::resetSceneFactory();
    TLMNLogic::CurrentArrangeMode = 0;
    SocketListenerBauCua::resetSceneFactory();
    SocketListenerXocDiaNew::resetSceneFactory();
    SocketListenerPoker::resetSceneFactory();
    PokerData::pokerGold = 0;
    SocketListenerXocDia::resetSceneFactory();
    SocketListenerBaCayNguHanh::resetSceneFactory();
    MiniGameController::destroyInstance();
    MiniGameButton::destroyInstance();
    MiniGameButtonListGame::destroyInstance();
    MiniPokerButton::destroyInstance();
    MiniPokerGameList::destroyInstance();
    SoundManager::destroySoundSystem();
    // Observers and recorders installed by a test may refer to that test's local objects, so they
    // are removed before another test can trigger them.
    SoundManager::setPlayObserver(nullptr);
    SocketSend::setRecorder(nullptr);
    AnimationUtil::destroyInstance();
    WaitingScreen::destroyInstance();
    MessageVO::destroyInstance();
    ConfigLoader::destroyInstance();
    ScreenPort::install(nullptr);
    resetValues();
    resetLobby();
    // Last, because resetLobby has just removed the poker buy-in handler and the dispatcher must
    // be filled for the next test.
    registerStartup();
}
