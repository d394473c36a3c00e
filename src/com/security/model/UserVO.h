#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>

// The signed-in player, class-wide, and the few values kept across restarts in the
// engine's settings store.
class UserVO {
public:
    UserVO() {}

    // Stored-setting keys.
    static constexpr const char* kKeyUserName = "kUserName";
    static constexpr const char* kKeyAvatarId = "kAvatarID";
    static constexpr const char* kKeyToken = "kToken";
    static constexpr const char* kKeyGcmToken = "gcmToken";
    static constexpr const char* kKeyGcmTokenSent = "gcmToken_isSended";
    static constexpr const char* kKeyBackupIp = "IP_BACKUP_DYNAMIC_KEY";
    static constexpr const char* kKeyNotifyId = "NOTIFY_ID_KEY_%d_%d";  // user id, notice id
    static constexpr const char* kKeyMessage = "messkey_%d";
    static constexpr int kDefaultAvatarId = 3;

    static int userId;
    static std::string name;
    static int avatarId;
    static std::string avatarURL;
    static std::string deviceId;  // "__" + the host's device id
    static std::string gcmToken;  // push-notification token
    static int64_t gold;
    static int64_t kgold;              // kept in the safe box
    static int64_t amout;              // amount of the last safe-box action
    static int dlogin;                 // day index of the consecutive-login reward
    static bool dreceive;              // today's daily gift already taken
    static int loginType;              // 2 marks a social-network account
    static bool enableDT;              // exchange allowed
    static std::string currentGameId;  // game the player must return to
    static bool isReconnect;           // rejoin a game at the next connection
    static int64_t coin;
    static int exp;
    static int winCount;
    static int loseCount;
    static bool isDev;              // developer mode; never set
    static std::string ip;          // developer server, used only with isDev
    static std::string accessCode;  // sent by the host-call batcher
    static int os;                  // platform number sent by the batcher

    // Older feature set, read by nothing in the running client.
    static int level;
    static int sun;
    static int sunLimit;
    static int energy;
    static int energyTime;
    static int unitTime;
    static int VIPNum;
    static int expireVIPTime;
    static int land;
    static int maxTreeNum;
    static int numLand;
    static int upLevelNumber;
    static int startLevel;
    static int friendPoint;
    static int giftNumDay;
    static int id_goldMiner;
    static int64_t userScore;
    static int dailyGift;
    static std::string accName;
    static std::string url;
    static std::string token;  // not the session token; see getToken()

    static int64_t getGold() { return gold; }
    static void setGold(int64_t g) { gold = g; }
    static void addGold(int64_t d) { gold += d; }
    static int64_t getKGold() { return kgold; }
    static void setKGold(int64_t g) { kgold = g; }
    static int64_t getAmout() { return amout; }
    static void setAmout(int64_t n) { amout = n; }
    static int getDLogin() { return dlogin; }
    static void setDLogin(int n) { dlogin = n; }
    static bool getDreceive() { return dreceive; }
    static void setDreceive(bool b) { dreceive = b; }

    // The session token stored under "kToken" ("" when none).
    static std::string getToken();
    static void setToken(const std::string& t);
    // The stored display name, defaulting to the current `name`.
    static std::string getUserName2();
    // The stored avatar number, default 3.
    static int getAvatarId();
    // The push token: the member, loaded from the stored "gcmToken" while it is empty.
    static std::string getNotificationToken();
    // Stores the push token; the member is left as it is.
    static void setNotificationToken(const std::string& t);
    static bool isSendNotiTokenCompleted();
    static void setNotiTokenIsSended(bool b);
    static void updateOS() { os = 1; }

    // Forgets the session: token, news and mail, avatar link, exchange flag; stops the
    // disconnect detector.
    static void logout();

    // Older feature set: nothing in the running client calls these.
    static void setLand(int n);
    static int getEnergyLimit() { return 500; }
    static bool isTestAcc() { return userId < 100; }
    // Copies the account members an object carries; a missing or mistyped one keeps its value.
    static void updateByJSON(const rapidjson::Value& v);
    // Adds the "coin", "gold", "sun" and "sunLimit" an object carries.
    static void updateMoney(const rapidjson::Value& v);
    // Adds experience, then checkUpLevel().
    static void addExp(int n);
    // A level above the current one is kept and reported to the host (call 5).
    static void checkUpLevel();
    // Name and avatar link from the friend list, when the user is listed there.
    static void updateAvatar();
    // The user is the farm's owner.
    static bool isMy();
};
