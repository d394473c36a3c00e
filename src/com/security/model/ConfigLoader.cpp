/*
 * Fetches the remote configuration over HTTP, unscrambles and parses it, and keeps the result for
 * the getters, next to the message table and the game configuration. loadRemoteConfig sends a
 * request whose answer arrives in onLoadRemoteConfigComplete; that ends in applyRemoteConfig and
 * answer(true), or in onAttemptFailed, which tries a second host before answer(false). m_fetching,
 * m_attempts, m_target and m_selector describe that single exchange. Accepted values are also
 * copied into PaymentVO, ApiAuthen and ApiPortal. JSON is parsed into a local document first and
 * deep-copied into the members, so a broken text leaves the earlier values in place.
 */
#include "com/security/model/ConfigLoader.h"

#include <cstdlib>

#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortal.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

namespace {

const char* const kMessageTable = "localizationquorbel";

// True only for the number 1.
bool readFlag(const rapidjson::Value& root, const char* key) {
    return VOJson::getInt(root, key) == 1;
}

// A key the server must send: read as "" when it does not, and said so in the log.
std::string readRequired(const rapidjson::Value& root, const char* key) {
    const rapidjson::Value* v = VOJson::member(root, key);
    // A value of another type, such as the number 5, is treated like a missing key.
    if (!v || !v->IsString()) {
        ENG_LOGW("ConfigLoader: remote configuration lacks a text under \"%s\": using \"\"", key);
        return std::string();
    }
    return std::string(v->GetString(), v->GetStringLength());
}

// Entries of another type read 0, so lists read side by side keep their rows.
std::vector<int> readIntList(const rapidjson::Value& root, const char* key) {
    std::vector<int> out;
    const rapidjson::Value* v = VOJson::member(root, key);
    if (!v || !v->IsArray()) return out;
    out.reserve(v->Size());
    // [5, "x", 7] gives 5, 0, 7: the row count stays the same and the last entry keeps index 2.
    for (const rapidjson::Value& e : v->GetArray()) out.push_back(e.IsInt() ? e.GetInt() : 0);
    return out;
}

// A host as it may stand in a URL: letters, digits, '.', '-', ':' and IPv6 brackets.
bool isPlainHost(const std::string& host) {
    if (host.empty()) return false;
    // '/', '?', '@' and '%' fail here, so a stored text cannot alter the path or query of the URL
    // it is pasted into by sendConfigRequest.
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool isPort(const std::string& text) {
    // Five digits at most keep value at 99999 or below, so the sum cannot overflow an int.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // "0" and "65536" fail; "00080" passes, as leading zeros only count towards the length.
    return value >= 1 && value <= 65535;
}

}  // namespace

ConfigLoader* ConfigLoader::s_instance = nullptr;

ConfigLoader* ConfigLoader::getInstance() {
    if (!s_instance) {
        // The pointer is stored before init() runs, so a getInstance() call made during init gets
        // this same object. The reference taken here is given up by release() in destroyInstance.
        s_instance = new ConfigLoader();
        s_instance->init();
    }
    return s_instance;
}

void ConfigLoader::destroyInstance() {
    if (!s_instance) return;
    // The static is cleared before the old loader is wound down, so a getInstance() call from here
    // on builds a new one.
    ConfigLoader* old = s_instance;
    s_instance = nullptr;
    // An answer still in flight reaches nobody.
    old->m_fetching = false;
    old->m_target.reset();
    old->m_selector = nullptr;
    old->release();
}

ConfigLoader::ConfigLoader()
    : m_portalHost(ModuleSettings::kPortalWebHost), m_backupHost(ModuleSettings::kBackupConfigHost) {}

ConfigLoader::~ConfigLoader() = default;

void ConfigLoader::setConfigHosts(const std::string& portalHost, const std::string& backupHost) {
    m_portalHost = portalHost;
    m_backupHost = backupHost;
}

// ---- remote configuration -------------------------------------------------------------------

void ConfigLoader::loadRemoteConfig(eng::Ref* target, eng::SEL_CallFuncND selector) {
    // With a configuration already accepted, the selector runs before this method returns, so the
    // caller must be ready for the answer when it calls.
    if (m_loaded) {
        bool ok = true;
        // Holds the target for the length of the call, in case the selector drops the last other
        // reference to it.
        eng::RefPtr<eng::Ref> keep(target);
        if (target && selector) (target->*selector)(this, &ok);
        return;
    }
    // A second caller during a fetch takes over the one answer.
    m_target.reset(target);
    m_selector = selector;
    if (m_fetching) return;

    m_fetching = true;
    // These two hold only until an answer is accepted: takeValues overwrites both, and a missing
    // key then reads 0, not 10 or 200.
    m_values.g1 = 10;
    m_values.g0 = 200;
    // Zero makes sendConfigRequest choose the portal host.
    m_attempts = 0;
    sendConfigRequest();
}

// m_attempts counts the requests already sent: at 0 the portal host is used, at 1 the stored
// backup host, or the built-in one when the stored text does not pass isPlainHost.
void ConfigLoader::sendConfigRequest() {
    std::string host = m_portalHost;
    if (m_attempts > 0) {
        // applyRemoteConfig stores "bip" as received, so the text is checked here, before use.
        const std::string stored =
            eng::SettingsStore::getInstance()->getStringForKey(UserVO::kKeyBackupIp, "");
        if (isPlainHost(stored)) {
            host = stored;
        } else {
            // An empty text only means that no backup host is stored, so it is not logged.
            if (!stored.empty())
                ENG_LOGW("ConfigLoader: stored backup host is not a host: using the built-in one");
            host = m_backupHost;
        }
    }
    // The version code is escaped because it lands in the query.
    const std::string url = "http://" + host + "/index.php?os=1&dv=Android&v=" +
                            eng::HttpClient::escape(ModelLocator::getVersionCode());

    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news");
    request->setResponseCallback(this, httpresponse_selector(ConfigLoader::onLoadRemoteConfigComplete));
    // Counted before sending, so that onAttemptFailed sees 1 for the first request and 2 for the
    // retry.
    ++m_attempts;
    ENG_LOGI("ConfigLoader: remote configuration request %d: %s", m_attempts,
             eng::HttpClient::urlForLog(url).c_str());
    eng::HttpClient::getInstance()->send(request);
}

void ConfigLoader::onLoadRemoteConfigComplete(eng::HttpClient* client, eng::HttpResponse* response) {
    (void)client;
    if (!m_fetching) return;  // the instance was dropped mid-flight
    if (!response || !response->isSucceed()) {
        // Code 0 stands for a missing response or one without a status, and is logged as "no
        // answer".
        const int code = response ? response->getResponseCode() : 0;
        onAttemptFailed(code ? "HTTP status" : "no answer");
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    // Checked before the body is copied and unscrambled; a body of exactly kMaxConfigBytes still
    // passes.
    if (body.size() > kMaxConfigBytes) {
        onAttemptFailed("answer over the size cap");
        return;
    }
    // A copy is needed because decryptionFunc works in place and the response data is const.
    std::string text(body.begin(), body.end());
    decryptionFunc(&text[0], text.size(), ModuleSettings::kConfigKey);
    // The text ends at its first NUL, as a C string would.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    // Text unscrambled with another key will rarely start with '{', so this catches a key mismatch
    // before the parser runs. Leading white space or a top-level array is turned down as well.
    if (text.empty() || text[0] != '{') {
        onAttemptFailed("not a configuration (wrong key?)");
        return;
    }
    if (!applyRemoteConfig(text)) {
        onAttemptFailed("broken JSON");
        return;
    }
    // applyRemoteConfig has already set m_loaded and the values, so the selector can read them
    // straight away.
    answer(true);
}

void ConfigLoader::onAttemptFailed(const char* why) {
    ENG_LOGW("ConfigLoader: remote configuration attempt %d failed: %s", m_attempts, why);
    // Only the first failure leads to another request. The waiting screen is started for that
    // retry alone, and answer() stops it when m_attempts is above 1.
    if (m_attempts == 1) {
        ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
        sendConfigRequest();
        return;
    }
    answer(false);
}

void ConfigLoader::answer(bool ok) {
    if (m_attempts > 1) ScreenPort::get()->stopWaitingScreen();
    // The exchange is closed and the callback moved to locals before the selector runs. The
    // selector may therefore call loadRemoteConfig again, and a new target set there is not wiped
    // afterwards.
    m_fetching = false;
    eng::RefPtr<eng::Ref> target = m_target;
    const eng::SEL_CallFuncND selector = m_selector;
    m_target.reset();
    m_selector = nullptr;
    ENG_LOGI("ConfigLoader: remote configuration %s", ok ? "accepted" : "not available");
    // ok is a parameter of this call, so the bool* handed out must not be kept by the receiver.
    if (target && selector) (target.get()->*selector)(this, &ok);
}

bool ConfigLoader::applyRemoteConfig(const std::string& json) {
    rapidjson::Document doc;
    // Parsing fills a local document; until it has succeeded and proved to be an object, no member
    // is touched.
    if (!parseJson(json, kMaxConfigBytes, doc, "remote configuration")) return false;
    if (!doc.IsObject()) {
        ENG_LOGW("ConfigLoader: remote configuration is not an object");
        return false;
    }
    // From here on loadRemoteConfig answers true without a request, while a direct call of this
    // method can still replace the values.
    m_loaded = true;
    takeValues(doc);
    // A missing backup host keeps the one stored before.
    if (!m_values.bip.empty())
        eng::SettingsStore::getInstance()->setStringForKey(UserVO::kKeyBackupIp, m_values.bip);
    return true;
}

// Copies everything wanted out of root, which belongs to the caller and is gone once
// applyRemoteConfig returns.
void ConfigLoader::takeValues(const rapidjson::Value& root) {
    const rapidjson::Value* info = VOJson::member(root, "info");
    const rapidjson::Value* news = info ? VOJson::member(*info, "news") : nullptr;
    const rapidjson::Value* servers = info ? VOJson::member(*info, "server") : nullptr;
    const rapidjson::Value* miniGame = info ? VOJson::member(*info, "MiniGame") : nullptr;
    // A section of the wrong type is passed as null, which empties the slot, so getNews() then
    // answers null and not the object of an earlier answer.
    keep(m_news, news && news->IsObject() ? news : nullptr);
    const rapidjson::Value* version = VOJson::member(root, "v");
    keep(m_version, version && version->IsObject() ? version : nullptr);
    const rapidjson::Value* maintain = VOJson::member(root, "m");
    keep(m_maintain, maintain && maintain->IsObject() ? maintain : nullptr);
    keep(m_servers, servers && servers->IsObject() ? servers : nullptr);
    keep(m_miniGame, miniGame && miniGame->IsObject() ? miniGame : nullptr);

    RemoteConfig& c = m_values;
    // The keys from here to "off_e" are assigned on every answer: a missing one replaces an
    // earlier value with "", 0, false or an empty list.
    c.pd = readRequired(root, "pd");
    c.ad = readRequired(root, "ad");
    c.md = readRequired(root, "md");
    c.apid = readRequired(root, "apid");
    c.p = VOJson::getInt(root, "p");
    c.er = VOJson::getInt(root, "er");
    c.g1 = VOJson::getInt(root, "g1");
    c.g0 = VOJson::getInt(root, "g0");
    c.daily_gift = readIntList(root, "daily_gift");
    c.gk_trans_min = VOJson::getInt(root, "gk_trans_min");
    c.gk_fee = readRequired(root, "gk_fee");
    c.app_id = readRequired(root, "app_id");
    c.fb_app_id = readRequired(root, "fb_app_id");
    c.fb_url = readRequired(root, "fb_url");
    c.dis_iap = VOJson::getInt(root, "dis_iap");
    c.phone = readRequired(root, "phone");
    c.cskh_id = VOJson::getInt(root, "cskh_id");
    c.tranfer_gold = readFlag(root, "tranfer_gold");
    c.bip = readRequired(root, "bip");
    c.off_sk = readFlag(root, "off_sk");
    c.off_e = readFlag(root, "off_e");
    // Optional keys: tested first, so an absent one keeps what it held.
    if (VOJson::member(root, "off_dt")) c.off_dt = VOJson::getInt(root, "off_dt");
    // Presence alone decides: a key that is there with the wrong type still overwrites the earlier
    // value.
    if (VOJson::member(root, "enable_loginfb")) c.enable_loginfb = VOJson::getInt(root, "enable_loginfb");
    if (VOJson::member(root, "auto_chattx")) c.auto_chattx = readFlag(root, "auto_chattx");
    if (VOJson::member(root, "off_chattx")) c.off_chattx = readFlag(root, "off_chattx");
    if (VOJson::member(root, "sims")) c.sims = VOJson::getString(root, "sims");
    c.dt_limit = VOJson::getInt(root, "dt_limit");
    // Both lists keep a row for each entry sent, so index i can be matched between them.
    c.iap = readIntList(root, "iap");
    c.iap_usd = readIntList(root, "iap_usd");
    c.off_hd = VOJson::getInt(root, "off_hd");
    if (VOJson::member(root, "tranfer_note")) c.tranfer_note = VOJson::getString(root, "tranfer_note");
    if (VOJson::member(root, "off_gamelist")) c.off_gamelist = readFlag(root, "off_gamelist");
    if (VOJson::member(root, "pay_note")) c.pay_note = VOJson::getString(root, "pay_note");
    const rapidjson::Value* amounts = VOJson::member(root, "pay_amount");
    // Anything but an array is not passed on.
    if (amounts && amounts->IsArray()) PaymentVO::parseAmout(*amounts);
    if (VOJson::member(root, "pay_new")) c.pay_new = readFlag(root, "pay_new");

    // The hosts are copied even when empty, so these classes follow the latest accepted answer.
    PaymentVO::domain = c.pd;
    ApiAuthen::domain = c.ad;
    ApiPortal::domain = c.md;
    ApiPortal::domainApi = c.apid;
}

// ---- kept objects -----------------------------------------------------------------------------

void ConfigLoader::keep(rapidjson::Document& slot, const rapidjson::Value* value) {
    // The copy lives in the allocator of fresh, and Swap exchanges allocators along with the
    // values. The old content is thus freed with fresh at the end, where copying into the slot
    // itself would let its pool grow with every reload. A null value leaves fresh a JSON null,
    // which kept() reports as nullptr. Pointers into the old content are invalid after the swap.
    rapidjson::Document fresh;
    if (value) fresh.CopyFrom(*value, fresh.GetAllocator());
    slot.Swap(fresh);
}

std::vector<std::string> ConfigLoader::getServerAddr(const std::string& gameKey) const {
    const std::vector<std::string> unavailable = {"", ""};
    const rapidjson::Value* servers = getServers();
    const rapidjson::Value* value = servers ? VOJson::member(*servers, gameKey.c_str()) : nullptr;
    if (!value || !value->IsString()) return unavailable;

    std::vector<std::string> pieces;
    const std::string text(value->GetString(), value->GetStringLength());
    size_t start = 0;
    // Splits at every colon: "host:x:8080" gives "host", "x", "8080". A trailing colon adds an
    // empty last piece, and an empty text gives no pieces.
    while (!text.empty()) {
        const size_t colon = text.find(':', start);
        pieces.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // "__" is a server under maintenance whatever follows it.
    if (!pieces.empty() && pieces[0] == "__") return {"__", pieces.size() >= 3 ? pieces[2] : std::string()};
    // The size test comes first, so pieces[0] and pieces[2] are read only when they exist. The
    // middle piece and any after the third are ignored.
    if (pieces.size() < 3 || pieces[0].empty() || !isPort(pieces[2])) {
        ENG_LOGW("ConfigLoader: server of %s is not host:x:port: not available",
                 eng::logEscape(gameKey).c_str());
        return unavailable;
    }
    return {pieces[0], pieces[2]};
}

bool ConfigLoader::isGameEnabled(const std::string& game, const std::string& place) const {
    const rapidjson::Value* miniGame = getMiniGame();
    const rapidjson::Value* entry = miniGame ? VOJson::member(*miniGame, game.c_str()) : nullptr;
    const rapidjson::Value* value = entry ? VOJson::member(*entry, place.c_str()) : nullptr;
    // Only a JSON number counts: 1 and 0.5 enable the game, while 0, true and "1" do not.
    return value && value->IsNumber() && value->GetDouble() != 0.0;
}

std::string ConfigLoader::getTut(const std::string& game) const {
    const rapidjson::Value* miniGame = getMiniGame();
    const rapidjson::Value* entry = miniGame ? VOJson::member(*miniGame, game.c_str()) : nullptr;
    return entry ? VOJson::getString(*entry, "Tut") : std::string();
}

bool ConfigLoader::mustUpdate() const {
    const rapidjson::Value* version = getVersionInfo();
    if (!version) return false;
    const std::string host = ModelLocator::getVersionCode();
    // atoi reads the leading digits and gives 0 for a text without any. Code "105" against "v" 106
    // asks for an update, 106 against 106 does not.
    return std::atoi(host.c_str()) < VOJson::getInt(*version, "v");
}

std::string ConfigLoader::getServerAddress() const {
    const rapidjson::Value* version = getVersionInfo();
    return version ? VOJson::getString(*version, "s") : std::string();
}

int ConfigLoader::getMaintainMode() const {
    const rapidjson::Value* maintain = getMaintain();
    // 0 covers both a missing "m" section and a section without a number under "m".
    return maintain ? VOJson::getInt(*maintain, "m") : 0;
}

std::string ConfigLoader::getMaintainMessage() const {
    const rapidjson::Value* maintain = getMaintain();
    return maintain ? VOJson::getString(*maintain, "msg") : std::string();
}

std::string ConfigLoader::getMaintainUrl() const {
    const rapidjson::Value* maintain = getMaintain();
    return maintain ? VOJson::getString(*maintain, "l") : std::string();
}

bool ConfigLoader::loadSocketConfig(const std::string& json) {
    rapidjson::Document doc;
    if (!parseJson(json, kMaxSocketConfigBytes, doc, "game configuration")) return false;
    if (!doc.IsObject()) {
        ENG_LOGW("ConfigLoader: game configuration is not an object");
        return false;
    }
    // Each slot is replaced even when its key is missing, and then reads as null. Unlike in
    // takeValues, the type is not checked, so readers must test it.
    keep(m_channel, VOJson::member(doc, "Channel"));
    keep(m_chankenh, VOJson::member(doc, "chankenh"));
    keep(m_shopVI, VOJson::member(doc, "Shop_VI"));
    return true;
}

// ---- message table ------------------------------------------------------------------------------

bool ConfigLoader::loadLookupData() {
    // Lets each missing key be logged once more against the new table.
    m_missingKeys.clear();
    rapidjson::Document table;
    // Starts as an empty object, so the swap and the member count below work whichever branch is
    // taken.
    table.SetObject();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    bool ok = false;
    if (files->fullPathForFilename(kMessageTable).empty()) {
        ENG_LOGE("ConfigLoader: message table missing: %s", kMessageTable);
    } else {
        std::string text;
        files->getScrambledFileData(kMessageTable, text);
        rapidjson::Document doc;
        if (!text.empty() && text[0] != '{') {
            // Plain JSON starts with '{'; anything else was scrambled with another password.
            ENG_LOGE(
                "ConfigLoader: message table unreadable: not JSON after unscrambling (resource password?)");
        } else if (!parseJson(text, kMaxConfigBytes, doc, "message table")) {
            ENG_LOGE(
                "ConfigLoader: message table unreadable: bad JSON after unscrambling (resource password?)");
        } else {
            const rapidjson::Value* client = VOJson::member(doc, "ConfigClient");
            if (client && client->IsObject()) {
                // Copied into the allocator of table, because doc ends with this block.
                table.CopyFrom(*client, table.GetAllocator());
                ok = true;
            } else {
                ENG_LOGE("ConfigLoader: message table has no object \"ConfigClient\"");
            }
        }
    }
    // Swapped after a failure too: the earlier texts are then gone and CFS answers with the keys.
    m_messages.Swap(table);
    if (ok) ENG_LOGI("ConfigLoader: message table loaded: %u texts", m_messages.MemberCount());
    return ok;
}

std::string ConfigLoader::CFS(const std::string& key) {
    // Before the first loadLookupData the table is a JSON null, and member lookup needs an object.
    const rapidjson::Value* text = m_messages.IsObject() ? VOJson::member(m_messages, key.c_str()) : nullptr;
    if (text && text->IsString()) return std::string(text->GetString(), text->GetStringLength());
    // insert() reports true only the first time a key is added, which limits the log to one line
    // per key.
    if (m_missingKeys.insert(key).second)
        ENG_LOGW("ConfigLoader: no text for message key: %s", eng::logEscape(key).c_str());
    return key;
}

double ConfigLoader::CFI(const std::string& key) const {
    const rapidjson::Value* value = m_messages.IsObject() ? VOJson::member(m_messages, key.c_str()) : nullptr;
    return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

// ---- helpers ------------------------------------------------------------------------------------

void ConfigLoader::setSDVersion(bool sd) {
    // Flag and scale are set together so that isSDVersion() and getUIScale() agree.
    m_sd = sd;
    m_uiScale = sd ? 0.5f : 1.0f;
}

void ConfigLoader::decryptionFunc(char* buffer, size_t length, const std::string& key) {
    // An empty key would make the modulo below divide by zero.
    if (!buffer || key.empty()) return;
    // XOR undoes itself, so the same call scrambles and unscrambles. With a key of three bytes,
    // buffer bytes 0, 3 and 6 use key[0] and byte 4 uses key[1]. The length is explicit because
    // scrambled data may contain NUL bytes.
    for (size_t i = 0; i < length; ++i) buffer[i] = static_cast<char>(buffer[i] ^ key[i % key.size()]);
}

void ConfigLoader::decryptionFunc2(std::string& text) {
    std::string copy = text;
    decryptionFunc(&copy[0], copy.size(), std::string());
    text.swap(copy);
}

void ConfigLoader::decryptionFunc2(char* text, size_t length) {
    decryptionFunc(text, length, std::string());
}

// Shared entry to the parser: cap is the caller's size limit and what names the text in the log.
// who stays alive through the call, as parse gets only its character pointer.
bool ConfigLoader::parseJson(const std::string& text, size_t cap, rapidjson::Document& doc,
                             const char* what) {
    const std::string who = std::string("ConfigLoader: ") + what;
    return VOJson::parse(text, doc, who.c_str(), cap);
}
