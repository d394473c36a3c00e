/*
 * Holds the player's account as class-wide values and passes a few of them through the settings
 * store. Server objects either replace values (updateByJSON) or add to them (updateMoney), and
 * both leave a field alone when its member is missing or mistyped. Experience drives the level:
 * addExp() changes exp, then checkUpLevel() derives the level from it and tells the host about a
 * rise.
 */
#include "com/security/model/UserVO.h"

#include <limits>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/FriendVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/OwnerVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/DisconnectDetector.h"
#include "engine/base/SettingsStore.h"

int UserVO::userId = 0;
std::string UserVO::name;
int UserVO::avatarId = 0;
std::string UserVO::avatarURL;
std::string UserVO::deviceId;
std::string UserVO::gcmToken;
int64_t UserVO::gold = 0;
int64_t UserVO::kgold = 0;
int64_t UserVO::amout = 0;
int UserVO::dlogin = 0;
bool UserVO::dreceive = true;
int UserVO::loginType = 3;
bool UserVO::enableDT = false;
std::string UserVO::currentGameId;
bool UserVO::isReconnect = false;
int64_t UserVO::coin = 0;
int UserVO::exp = 0;
int UserVO::winCount = 0;
int UserVO::loseCount = 0;
bool UserVO::isDev = false;
std::string UserVO::ip = "127.0.0.1";
std::string UserVO::accessCode;
int UserVO::os = 0;

int UserVO::level = 0;
int UserVO::sun = 0;
int UserVO::sunLimit = 0;
int UserVO::energy = 0;
int UserVO::energyTime = 0;
int UserVO::unitTime = 60;
int UserVO::VIPNum = 0;
int UserVO::expireVIPTime = 0;
int UserVO::land = 0;
int UserVO::maxTreeNum = 2;
int UserVO::numLand = 10;
int UserVO::upLevelNumber = 0;
int UserVO::startLevel = -1;
int UserVO::friendPoint = 0;
int UserVO::giftNumDay = 0;
int UserVO::id_goldMiner = 11;
int64_t UserVO::userScore = 0;
int UserVO::dailyGift = 0;
std::string UserVO::accName;
std::string UserVO::url;
std::string UserVO::token;

namespace {
eng::SettingsStore& settings() {
    return *eng::SettingsStore::getInstance();
}

// A sum that stops at the ends of the type instead of wrapping.
template <typename T>
T addClamped(T a, T b) {
    T out;
    // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
    // passed. For int, 2147483647 + 1 stays 2147483647.
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}

void copyInt(const rapidjson::Value& v, const char* key, int& field) {
    // The current value serves as the default, which is what keeps the field when the member
    // cannot be read.
    field = VOJson::getInt(v, key, field);
}

void addInt(const rapidjson::Value& v, const char* key, int& field) {
    const rapidjson::Value* m = VOJson::member(v, key);
    // Unlike copyInt(), this treats the member as a difference, so a negative number lowers the
    // field.
    if (m && m->IsInt()) field = addClamped(field, m->GetInt());
}

void addInt64(const rapidjson::Value& v, const char* key, int64_t& field) {
    const rapidjson::Value* m = VOJson::member(v, key);
    if (m && m->IsInt64()) field = addClamped<int64_t>(field, m->GetInt64());
}
}  // namespace

std::string UserVO::getToken() {
    return settings().getStringForKey(kKeyToken, "");
}

void UserVO::setToken(const std::string& t) {
    settings().setStringForKey(kKeyToken, t);
}

std::string UserVO::getUserName2() {
    // With nothing stored, the answer follows whatever name holds at the time of the call.
    return settings().getStringForKey(kKeyUserName, name);
}

int UserVO::getAvatarId() {
    return settings().getIntegerForKey(kKeyAvatarId, kDefaultAvatarId);
}

std::string UserVO::getNotificationToken() {
    // The store is read while the member is empty; once a token has been loaded, later calls
    // answer from memory.
    if (gcmToken.empty()) gcmToken = settings().getStringForKey(kKeyGcmToken, "");
    return gcmToken;
}

void UserVO::setNotificationToken(const std::string& t) {
    settings().setStringForKey(kKeyGcmToken, t);
}

bool UserVO::isSendNotiTokenCompleted() {
    return settings().getBoolForKey(kKeyGcmTokenSent, false);
}

void UserVO::setNotiTokenIsSended(bool b) {
    settings().setBoolForKey(kKeyGcmTokenSent, b);
}

void UserVO::logout() {
    // An empty token is stored rather than the key removed, so getToken() answers "" as if none
    // had ever been set.
    setToken("");
    NewsVO::logout();
    EmailVO::logout();
    avatarURL.clear();
    enableDT = false;
    DisconnectDetector::getInstance()->stop();
}

void UserVO::setLand(int n) {
    // Caps the land at 17 before the two sizes are derived from it. An n of 20 gives land 17,
    // maxTreeNum 2*17+2 = 36 and numLand 2*(17+8) = 50; an n of 3 gives 8 and 22.
    land = n > 17 ? 17 : n;
    maxTreeNum = 2 * land + 2;
    numLand = 2 * (land + 8);
}

void UserVO::updateByJSON(const rapidjson::Value& v) {
    if (!v.IsObject()) return;
    copyInt(v, "land", land);
    copyInt(v, "userId", userId);
    gold = VOJson::getInt64(v, "gold", gold);
    coin = VOJson::getInt64(v, "coin", coin);
    copyInt(v, "exp", exp);
    copyInt(v, "sun", sun);
    copyInt(v, "sunLimit", sunLimit);
    copyInt(v, "energy", energy);
    copyInt(v, "energyTime", energyTime);
    copyInt(v, "energyLimit", unitTime);
    copyInt(v, "expVT", VIPNum);
    copyInt(v, "vipTime", expireVIPTime);
    // Must come after exp is copied. The level is set directly here, so it may also fall, and the
    // host gets no call as it would from checkUpLevel().
    level = ConfigLoader::getLevelByExp(exp);
}

void UserVO::updateMoney(const rapidjson::Value& v) {
    if (!v.IsObject()) return;
    // The sums go through addClamped(), so a huge amount stops at the end of the type instead of
    // wrapping.
    addInt64(v, "coin", coin);
    addInt64(v, "gold", gold);
    addInt(v, "sun", sun);
    addInt(v, "sunLimit", sunLimit);
}

void UserVO::addExp(int n) {
    exp = addClamped(exp, n);
    checkUpLevel();
}

void UserVO::checkUpLevel() {
    const int reached = ConfigLoader::getLevelByExp(exp);
    // An equal or lower result changes nothing, so the host is called once per rise, even when one
    // gain spans several levels.
    if (reached <= level) return;
    // Stored before the host call, which passes the new level on.
    level = reached;
    ModelLocator::getInstance()->callOutCommon(5, 2, level, "");
}

void UserVO::updateAvatar() {
    const st_FriendObj row = FriendVO::getUser(userId);
    // An id of 0 or one that differs from userId counts as not found, and the present name and
    // avatar link are kept.
    if (row.id == 0 || row.id != userId) return;
    name = row.displayName;
    avatarURL = row.avatarUrl;
}

bool UserVO::isMy() {
    return userId == OwnerVO::userId;
}
