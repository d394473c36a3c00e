#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// The values of the remote configuration, one member per key, named as the key. Numbers absent
// or of another type read 0, flags are true only for the number 1, texts read "".
struct RemoteConfig {
    std::string pd;    // payment API host
    std::string ad;    // account API host
    std::string md;    // portal API host
    std::string apid;  // notice-list URL format, one %s for the session token
    int p = 0;
    int er = 0;
    int g1 = 10;
    int g0 = 200;
    std::vector<int> daily_gift;
    int gk_trans_min = 0;
    std::string gk_fee;
    std::string app_id;
    std::string fb_app_id;
    std::string fb_url;
    int dis_iap = 0;
    std::string phone;
    int cskh_id = 0;
    bool tranfer_gold = false;
    std::string bip;
    bool off_sk = false;
    bool off_e = false;
    int off_dt = 0;
    int enable_loginfb = 0;
    bool auto_chattx = false;
    bool off_chattx = false;
    std::string sims;
    int dt_limit = 0;
    std::vector<int> iap;
    std::vector<int> iap_usd;
    int off_hd = 0;
    std::string tranfer_note;
    bool off_gamelist = false;
    std::string pay_note;
    bool pay_new = false;
};

// What the module is told from outside its code: the remote configuration fetched at start-up,
// the message table "localizationquorbel" and the game configuration of command 1004.
// One instance for the process; GL thread only.
class ConfigLoader : public eng::Node {
public:
    static ConfigLoader* getInstance();
    // Drops the instance and everything it holds (tests start clean).
    static void destroyInstance();

    // Fetches the remote configuration: the portal web host, then once the backup host. The
    // selector gets this loader and a bool* (true: accepted). Once a configuration has been
    // accepted it is answered at once with true and nothing is fetched.
    void loadRemoteConfig(eng::Ref* target, eng::SEL_CallFuncND selector);
    // Takes a plain configuration text as an accepted answer (the fetch calls it after
    // unscrambling; tests and dev tools call it directly). False, and nothing changes, when the
    // text is not a JSON object.
    bool applyRemoteConfig(const std::string& json);
    bool isLoaded() const { return m_loaded; }
    int getAttemptCount() const { return m_attempts; }
    // Hosts of the first try and of the built-in retry (ModuleSettings by default; tests and the
    // dev portal point them elsewhere).
    void setConfigHosts(const std::string& portalHost, const std::string& backupHost);
    // host[:port] of the portal web host: the configuration and the plain pages (top lists, banners).
    const std::string& getPortalWebHost() const { return m_portalHost; }

    // Loads the message table; false when it is missing or unreadable (CFS then answers keys).
    bool loadLookupData();
    // Text of a message key. A key the table lacks (or any key while no table is loaded)
    // answers the key itself, logged once per key, so a screen shows something to report.
    std::string CFS(const std::string& key);
    // Number under a message key; 0 when absent or not a number.
    double CFI(const std::string& key) const;

    const RemoteConfig& getRemoteConfig() const { return m_values; }
    int enable_payment() const { return m_values.p; }
    int enable_support() const { return m_values.cskh_id; }

    // [host, port] of a game from "info"."server" ("host:x:port"). {"", ""} (not available)
    // when the game is missing, the value has fewer than three pieces or the port is not
    // 1-65535; {"__", port} when the host is "__" (maintenance).
    std::vector<std::string> getServerAddr(const std::string& gameKey) const;
    // "info"."MiniGame"[game][place] exists and is a nonzero number.
    bool isGameEnabled(const std::string& game, const std::string& place) const;
    // "info"."MiniGame"[game]."Tut"; "" when missing.
    std::string getTut(const std::string& game) const;
    // The host's version code is lower than "v"."v".
    bool mustUpdate() const;
    // "v"."s", the store link.
    std::string getServerAddress() const;
    // "m"."m", "m"."msg", "m"."l": notice mode (1 maintenance, 2 update offered), text, link.
    int getMaintainMode() const;
    std::string getMaintainMessage() const;
    std::string getMaintainUrl() const;

    // Kept sub-objects; null when the last answer had none.
    const rapidjson::Value* getNews() const { return kept(m_news); }
    const rapidjson::Value* getVersionInfo() const { return kept(m_version); }
    const rapidjson::Value* getMaintain() const { return kept(m_maintain); }
    const rapidjson::Value* getServers() const { return kept(m_servers); }
    const rapidjson::Value* getMiniGame() const { return kept(m_miniGame); }

    // Game configuration of command 1004: keeps "Channel", "chankenh" and "Shop_VI", replacing
    // the earlier ones. False (nothing replaced) when the text is not a JSON object.
    bool loadSocketConfig(const std::string& json);
    const rapidjson::Value* getChannel() const { return kept(m_channel); }
    const rapidjson::Value* getChankenh() const { return kept(m_chankenh); }
    const rapidjson::Value* getShopVI() const { return kept(m_shopVI); }

    void setSDVersion(bool sd);
    bool isSDVersion() const { return m_sd; }
    float getUIScale() const { return m_uiScale; }

    // Repeating-key XOR in place: byte i ^= key[i mod key length]; nothing when the key is empty.
    static void decryptionFunc(char* buffer, size_t length, const std::string& key);
    // The portal-answer filter: XOR with an empty key, so the text comes back unchanged.
    static void decryptionFunc2(std::string& text);
    static void decryptionFunc2(char* text, size_t length);
    static int getLevelByExp(int64_t exp) { return (void)exp, 0; }

    static constexpr size_t kMaxConfigBytes = 1024 * 1024;
    static constexpr size_t kMaxSocketConfigBytes = 256 * 1024;

private:
    ConfigLoader();
    ~ConfigLoader() override;

    void sendConfigRequest();
    void onLoadRemoteConfigComplete(eng::HttpClient* client, eng::HttpResponse* response);
    void onAttemptFailed(const char* why);
    void answer(bool ok);
    void takeValues(const rapidjson::Value& root);

    static bool parseJson(const std::string& text, size_t cap, rapidjson::Document& doc, const char* what);
    static void keep(rapidjson::Document& slot, const rapidjson::Value* value);
    static const rapidjson::Value* kept(const rapidjson::Document& slot) {
        return slot.IsNull() ? nullptr : &slot;
    }

    static ConfigLoader* s_instance;

    RemoteConfig m_values;
    rapidjson::Document m_news;
    rapidjson::Document m_version;
    rapidjson::Document m_maintain;
    rapidjson::Document m_servers;
    rapidjson::Document m_miniGame;
    rapidjson::Document m_channel;
    rapidjson::Document m_chankenh;
    rapidjson::Document m_shopVI;
    rapidjson::Document m_messages;  // the "ConfigClient" object
    std::set<std::string> m_missingKeys;

    bool m_sd = false;
    float m_uiScale = 1.0f;
    bool m_loaded = false;
    bool m_fetching = false;
    int m_attempts = 0;
    std::string m_portalHost;
    std::string m_backupHost;
    eng::RefPtr<eng::Ref> m_target;
    eng::SEL_CallFuncND m_selector = nullptr;
};
