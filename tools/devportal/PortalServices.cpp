/*
 * Plays the portal's account, event, mail, award, payment, cash and notice services for
 * development, with accounts held in memory. A request is parsed from the raw query, checked for
 * its signature where the service asks for one, matched to an account by its "sk" token, and then
 * picks an action by "method"; the answer is always JSON of the reply() form, apart from the
 * banner picture. One mutex guards all the state, and checkSigned() and dailyGift() lock it
 * themselves, so they must be called before a handler takes it. Routes that can touch gold run
 * inside withSharedAccount(), which copies one account from a shared store and back.
 */
#include "PortalServices.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "DevPortal.h"
#include "LobbyPages.h"
#include "SharedAccount.h"
#include "com/security/model/ModuleSettings.h"

namespace devportal {

namespace {

using rapidjson::Document;
using rapidjson::Value;

std::string write(const Value& v) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    v.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}

// {"ec": ec, "msg": msg, "da": da}; `da` is moved out.
void reply(httplib::Response& res, int ec, const std::string& msg, Document* da = nullptr) {
    // A refusal also goes out with status 200; the client tells it by "ec". The deep copy puts
    // `da` into the memory of `d`, so the answer does not depend on the caller's document.
    Document d;
    d.SetObject();
    auto& a = d.GetAllocator();
    d.AddMember("ec", ec, a);
    d.AddMember("msg", Value(msg.c_str(), a), a);
    if (da) {
        Value copy(*da, a);
        d.AddMember("da", copy, a);
    }
    res.status = 200;
    res.set_content(write(d), "application/json");
}

void replyUnknownMethod(httplib::Response& res) {
    reply(res, -100, "Không rõ yêu cầu.");
}

// The usual success answer of a gold change: {"<key>": gold}.
void replyGold(httplib::Response& res, int ec, const std::string& msg, const char* key, int64_t gold) {
    // StringRef keeps only the pointer, so `key` must outlive the answer; the callers pass
    // literals.
    Document da;
    da.SetObject();
    da.AddMember(rapidjson::StringRef(key), gold, da.GetAllocator());
    reply(res, ec, msg, &da);
}

// A decimal number of a parameter; false when it is not one.
bool number(const std::map<std::string, std::string>& params, const char* key, int64_t& out) {
    auto it = params.find(key);
    if (it == params.end() || it->second.empty()) return false;
    char* end = nullptr;
    // The whole text has to be used up: "12x" is refused and "-5" is accepted, so callers check
    // the range themselves. On failure `out` is left as it was.
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = v;
    return true;
}

// JSON from a client: parsed without recursion, and refused when nested deeper than a client
// ever writes (the scan stops at the first level past the cap).
constexpr int kMaxJsonDepth = 64;

// Brackets inside strings are not counted, and the character after a backslash is skipped so that
// an escaped quote does not end the string. 64 nested arrays pass and the 65th "[" is refused
// before the parser runs. Unbalanced brackets are left for the parser to reject.
bool parseClientJson(const std::string& text, Document& doc) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !doc.HasParseError();
}

// A missing parameter and an empty one look the same here; a caller that needs the difference asks
// count(), as batch() does.
std::string param(const std::map<std::string, std::string>& params, const char* key) {
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x3f becomes "3f"; MD5's 16 bytes give 32
        // lowercase digits.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// The payment catalogue handed out with every login.
const char* const kPaymentConf =
    R"({"list":[{"p":10000,"g":12000},{"p":20000,"g":24000}],)"
    R"("vendor":[{"t":1,"n":"Viettel"},{"t":2,"n":"Mobifone"}],)"
    R"("award":[{"id":1,"p":50000,"g":60000}],"vendor_reward":[{"t":1,"n":"Viettel"}],)"
    R"("event_reward":{"1":1000,"2":2000}})";

}  // namespace

// An empty argument selects the application key of ModuleSettings. The same key signs every
// checked request, so the client has to sign with it too.
PortalServices::PortalServices(std::string applicationKey)
    : m_key(applicationKey.empty() ? std::string(ModuleSettings::kApplicationKey)
                                   : std::move(applicationKey)) {}

// The handlers keep `this`, so these services must outlive the portal's run. The routes not
// wrapped by `route` change no account: "/mobile" only keeps what it was sent, the notices only
// look up the session, and the jackpot list and the banner are made from constants.
void PortalServices::install(DevPortal& portal) {
    using httplib::Request;
    using httplib::Response;
    using Member = void (PortalServices::*)(const Request&, Response&);
    // Turns a member function into a handler that runs with the shared account loaded. The inner
    // lambda may hold references to the request and the answer because withSharedAccount() calls
    // it before returning.
    auto route = [this](Member member) {
        return [this, member](const Request& q, Response& r) {
            withSharedAccount([&] { (this->*member)(q, r); });
        };
    };
    portal.addGet("/uKjMHMbKzl", route(&PortalServices::account));
    portal.addGet("/uFsLrOzldo", route(&PortalServices::events));
    portal.addGet("/DHryPimd5D", route(&PortalServices::mail));
    portal.addGet("/nngtqi4maV", route(&PortalServices::awards));
    portal.addGet("/htgaJizucX", route(&PortalServices::payment));
    portal.addGet("/paaxKloxhW", route(&PortalServices::cash));
    portal.addPost("/mobile", [this](const Request& q, Response& r) { batch(q, r); });
    portal.addGet("/api/top_hu_bai.php", [](const Request&, Response& r) {
        Document da;
        da.SetObject();
        auto& al = da.GetAllocator();
        Value history(rapidjson::kArrayType);
        for (int i = 0; i < kJackpotWins; ++i) {
            Value row(rapidjson::kObjectType);
            // The remainder keeps the day at two digits however many rows there are. The other
            // columns cycle too: bets go 1000, 2000, 3000 and again 1000, and the games alternate
            // starting with "Lieng".
            row.AddMember("time", Value(("2026-12-2" + std::to_string(i % 10) + " 20:00").c_str(), al), al);
            row.AddMember("dname", Value(("Cao thủ " + std::to_string(i + 1)).c_str(), al), al);
            row.AddMember("bet", 1000 * (i % 3 + 1), al);
            row.AddMember("money", static_cast<int64_t>(2500000000LL + i), al);
            row.AddMember("totalMoney", static_cast<int64_t>(kJackpotTotal), al);
            row.AddMember("game", Value(i % 2 ? "Poker" : "Lieng", al), al);
            row.AddMember("idx", i + 1, al);
            history.PushBack(row, al);
        }
        da.AddMember("history", history, al);
        reply(r, 0, "", &da);
    });
    portal.addGet("/kAqVEVyRuf", [this](const Request& q, Response& r) { notices(q, r); });
    portal.addGet("/static/banner.jpg", [](const Request&, Response& r) {
        // The bytes are a PNG whatever the path ends in, and the content type says so.
        const std::vector<char> png = LobbyPages::makePng(kBannerWidth, kBannerHeight);
        r.status = 200;
        r.set_content(std::string(png.begin(), png.end()), "image/png");
    });
}

// ---- accounts ------------------------------------------------------------------------------

void PortalServices::shareAccount(const std::string& username,
                                  std::shared_ptr<devaccount::SharedAccount> store) {
    // Only the link is stored here. The balances are copied at the next wrapped request, and an
    // account with this name must exist by then: without one the request runs as usual and the
    // record keeps its values.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sharedName = username;
    m_shared = std::move(store);
}

void PortalServices::withSharedAccount(const std::function<void()>& route) {
    std::shared_ptr<devaccount::SharedAccount> store;
    {
        // The pointer is copied and the mutex released at once, because the route locks the same
        // mutex itself. The copy also keeps the store alive if another one is shared meanwhile.
        std::lock_guard<std::mutex> lock(m_mutex);
        store = m_shared;
    }
    if (!store) return route();
    // The file's lock is held over the whole request, so a table's gold cannot land between the
    // read and the write.
    bool ran = false;
    // The account is filled from the record, the route works on it in memory, and the result goes
    // back into the record. This happens whoever makes the request, so gold that another user
    // transfers to the shared account reaches the store as well.
    const bool done = store->update([&](devaccount::AccountRecord& record) {
        {
            // This lock ends before route() is called; holding it there would deadlock with the
            // lock the service takes.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (DevAccount* a = byName(m_sharedName)) {
                a->gold = record.gold;
                a->safe = record.safe;
                m_giftTaken[a->userId] = record.giftTaken;
                m_exchanges[a->userId] = record.exchanges;
            }
        }
        route();
        ran = true;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Looked up again, since the mutex was free in between and the route may have added
        // accounts.
        if (DevAccount* a = byName(m_sharedName)) {
            // The history gets the signed change: 5000 before and 3000 after adds "-2000 at the
            // portal". The line must be made before record.gold is overwritten. A request that
            // leaves the gold alone adds no line, but its other fields are still written back.
            if (a->gold != record.gold)
                record.history.push_back(std::to_string(a->gold - record.gold) + " at the portal");
            record.gold = a->gold;
            record.safe = a->safe;
            record.giftTaken = m_giftTaken[a->userId];
            record.exchanges = m_exchanges[a->userId];
        }
    });
    if (!done) std::fprintf(stderr, "devportal: the shared account file cannot be used\n");
    // If the store never called back, the request is still answered, from the balances in memory.
    // `ran` keeps a route that has already run from running twice, which would pay or charge
    // again.
    if (!ran) route();
}

// Names are not compared with those present: of two equal ones byName() finds the earlier. The id
// returned is the one the other calls take.
int PortalServices::addAccount(const std::string& username, const std::string& password, int64_t gold,
                               int64_t safe) {
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount a;
    a.userId = m_nextUserId++;
    a.username = username;
    a.password = password;
    a.displayName = username;
    a.gold = gold;
    a.safe = safe;
    m_accounts.push_back(a);
    return a.userId;
}

// Returns a copy made under the lock, so the caller sees a fixed state and not later changes. An
// unknown id gives a default DevAccount, as does an unknown name in accountByName().
DevAccount PortalServices::account(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DevAccount& a : m_accounts)
        if (a.userId == userId) return a;
    return DevAccount();
}

DevAccount PortalServices::accountByName(const std::string& username) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DevAccount& a : m_accounts)
        if (a.username == username) return a;
    return DevAccount();
}

void PortalServices::setCurrentGame(int userId, const std::string& gameKey) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (DevAccount* a = byId(userId)) a->currentGame = gameKey;
}

void PortalServices::expireSessions() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty token matches no session, so the next request with an old "sk" is answered with -7
    // and the client has to log in again.
    for (DevAccount& a : m_accounts) a.token.clear();
}

int PortalServices::badSignatures() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_badSignatures;
}

void PortalServices::setKeptBatchBounds(size_t count, size_t bytes) {
    // Nothing is dropped here; the new bounds take effect when the next batch arrives.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxKeptBatches = count;
    m_maxKeptBatchBytes = bytes;
}

std::vector<std::string> PortalServices::batches() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_batches.begin(), m_batches.end());
}

// The caller holds m_mutex, here and in byName() and byId(), and must go on holding it while it
// uses the pointer. The test for an empty token matters because accounts that are logged out all
// have one, and a request without "sk" would match the first of them.
DevAccount* PortalServices::bySession(const std::string& token) {
    if (token.empty()) return nullptr;
    for (DevAccount& a : m_accounts)
        if (a.token == token) return &a;
    return nullptr;
}

// On null the refusal has already been written to `res`, so the caller just returns.
DevAccount* PortalServices::sessionAccount(const Params& params, httplib::Response& res) {
    DevAccount* a = bySession(param(params, "sk"));
    if (a == nullptr) reply(res, -7, "Phiên đăng nhập đã hết hạn.");
    return a;
}

DevAccount* PortalServices::byName(const std::string& username) {
    for (DevAccount& a : m_accounts)
        if (a.username == username) return &a;
    return nullptr;
}

DevAccount* PortalServices::byId(int userId) {
    for (DevAccount& a : m_accounts)
        if (a.userId == userId) return &a;
    return nullptr;
}

// The counter moves on with each token, so none is given twice: user 5 with the counter at 12 gets
// "devsk5x12". The new token replaces the old one, which leaves an account one live session, that
// of its last login.
std::string PortalServices::newToken(DevAccount& a) {
    a.token = "devsk" + std::to_string(a.userId) + "x" + std::to_string(m_nextToken++);
    return a.token;
}

// The "da" of login, register and get_info, returned as text. The caller holds m_mutex and has set
// the token already, as it is part of the answer.
std::string PortalServices::sessionAnswer(const DevAccount& a) const {
    Document da;
    da.SetObject();
    auto& al = da.GetAllocator();
    Value info(rapidjson::kObjectType);
    info.AddMember("avtId", a.avatarId, al);
    info.AddMember("displayName", Value(a.displayName.c_str(), al), al);
    info.AddMember("gold", static_cast<int64_t>(a.gold), al);
    info.AddMember("goldkeeper", static_cast<int64_t>(a.safe), al);
    info.AddMember("avtUrl", "", al);
    info.AddMember("enableDT", true, al);
    info.AddMember("dlogin", 1, al);
    // Today's gift, once taken, is not offered again on the next read of the account.
    const auto daily = m_dailyTaken.find(a.userId);
    // Uses the iterator because this method is const and operator[] would add an entry; no entry
    // counts as not taken.
    info.AddMember("dreceive", daily != m_dailyTaken.end() && daily->second, al);
    info.AddMember("type", a.loginType, al);
    info.AddMember("cid", Value(a.currentGame.c_str(), al), al);
    Value session(rapidjson::kObjectType);
    session.AddMember("user_id", a.userId, al);
    session.AddMember("token", Value(a.token.c_str(), al), al);
    da.AddMember("user_info", info, al);
    da.AddMember("session", session, al);
    da.AddMember("noti_ids", Value(rapidjson::kArrayType), al);
    da.AddMember("event_rewards", Value(rapidjson::kObjectType), al);
    Value news(rapidjson::kArrayType);
    Value welcome(rapidjson::kObjectType);
    welcome.AddMember("id", 1, al);
    welcome.AddMember("status", 0, al);
    news.PushBack(welcome, al);
    da.AddMember("news", news, al);
    // The catalogue goes in as a string holding JSON, not as a nested object, so the client has to
    // parse it a second time.
    da.AddMember("conf", Value(kPaymentConf, al), al);
    da.AddMember("in", a.loginType == 2 ? 1 : 0, al);
    return write(da);
}

// ---- signature -----------------------------------------------------------------------------

std::string PortalServices::urlDecode(const std::string& text) {
    // "a%41+b" becomes "aA b". A percent sign without two hex digits after it is kept as it
    // stands, so decoding never fails.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::map<std::string, std::string> PortalServices::parseQuery(const std::string& query) {
    std::map<std::string, std::string> out;
    size_t pos = 0;
    // The loop ends because `pos` moves past the last "&" or the end each time. Empty pairs are
    // skipped and a name without "=" gets an empty value: "a=1&&b&a=2" gives a = "1" and b = "".
    while (pos <= query.size()) {
        size_t end = query.find('&', pos);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(pos, end - pos);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            // Split before decoding, so an encoded "&" or "=" stays part of the name or value.
            const std::string key = urlDecode(pair.substr(0, eq));
            // The first of a repeated key counts.
            out.emplace(key, eq == std::string::npos ? std::string() : urlDecode(pair.substr(eq + 1)));
        }
        pos = end + 1;
    }
    return out;
}

// The map sorts by name, so the order in the query does not matter. For b=2 and a=1 with the key K
// the hashed text is "a=1b=2k=K", with nothing between the pairs. The values are the decoded ones,
// and "sig" is left out since it cannot cover itself.
std::string PortalServices::signatureOf(const std::map<std::string, std::string>& params,
                                        const std::string& key) {
    std::map<std::string, std::string> all = params;
    all.erase("sig");
    all["k"] = key;
    std::string text;
    for (const auto& [k, v] : all) text += k + "=" + v;
    return md5Hex(text);
}

// Call it without holding m_mutex, which it takes to count a refusal. False means the refusal is
// already in `res`.
bool PortalServices::checkSigned(const httplib::Request& req, httplib::Response& res, Params& params) {
    const size_t q = req.target.find('?');
    params = parseQuery(q == std::string::npos ? std::string() : req.target.substr(q + 1));
    const std::string sig = param(params, "sig");
    // A request that brings its own "k" is refused, because signatureOf() puts the key in that
    // place and the client's value would go unsigned.
    if (sig.empty() || params.count("k") != 0 || sig != signatureOf(params, m_key)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_badSignatures;
        }
        reply(res, -1, "Chữ ký không hợp lệ.");
        return false;
    }
    return true;
}

// ---- services ------------------------------------------------------------------------------

void PortalServices::account(const httplib::Request& req, httplib::Response& res) {
    Params p;
    // The signature comes before the lock, as checkSigned() may need the same mutex.
    if (!checkSigned(req, res, p)) return;
    const std::string method = param(p, "method");
    std::lock_guard<std::mutex> lock(m_mutex);
    auto session = [&](DevAccount& a) {
        Document da;
        // The text is parsed back into a document so that reply() nests it as an object and not as
        // a quoted string.
        da.Parse(sessionAnswer(a).c_str());
        reply(res, 0, "", &da);
    };
    if (method == "login") {
        const std::string type = param(p, "type");
        if (type == "2") {
            const std::string social = param(p, "token");
            if (social.empty()) return reply(res, -24, "Đăng nhập mạng xã hội thất bại.");
            // A social login is known by its token alone: "abc" belongs to the account "fb_abc",
            // made at the first login and found again at later ones.
            DevAccount* a = byName("fb_" + social);
            if (a == nullptr) {
                DevAccount made;
                made.userId = m_nextUserId++;
                made.username = "fb_" + social;
                made.displayName = made.username;
                made.loginType = 2;
                made.gold = 100000;
                m_accounts.push_back(made);
                // The pointer has to be that of the stored element; `made` is only a local copy,
                // and a token set on it would be lost.
                a = &m_accounts.back();
            }
            a->gcm = param(p, "gcm");
            newToken(*a);
            return session(*a);
        }
        DevAccount* a = byName(param(p, "username"));
        // Accounts made by a social login have no password. Without the test for an empty one, a
        // login that names such an account and sends no password would match.
        if (a == nullptr || a->password.empty() || a->password != param(p, "password"))
            return reply(res, -2, "Sai tên đăng nhập hoặc mật khẩu.");
        a->gcm = param(p, "gcm");
        newToken(*a);
        return session(*a);
    }
    if (method == "register") {
        const std::string username = param(p, "username");
        // The length is counted in bytes, so a single accented letter can pass as two. All checks
        // come before an id is used up.
        if (username.size() < 2 || param(p, "password").empty())
            return reply(res, -3, "Thông tin không hợp lệ.");
        if (byName(username) != nullptr) return reply(res, -23, "Tên đăng nhập đã tồn tại.");
        DevAccount made;
        made.userId = m_nextUserId++;
        made.username = username;
        made.password = param(p, "password");
        made.displayName = username;
        made.loginType = 1;
        made.gold = 100000;
        made.gcm = param(p, "gcm");
        m_accounts.push_back(made);
        newToken(m_accounts.back());
        return session(m_accounts.back());
    }
    // Login and register are handled above because they have no session yet. Everything below
    // needs one, so an unknown method without a valid "sk" is answered with -7 and not with -100.
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    if (method == "get_info") return session(*a);
    if (method == "logout") {
        a->token.clear();
        return reply(res, 0, "");
    }
    if (method == "update_gcm") {
        a->gcm = param(p, "gcm");
        return reply(res, 0, "");
    }
    if (method == "change_password") {
        if (param(p, "curPass") != a->password) return reply(res, -4, "Mật khẩu hiện tại không đúng.");
        if (param(p, "newPass").empty()) return reply(res, -3, "Mật khẩu mới không hợp lệ.");
        a->password = param(p, "newPass");
        Document da;
        // A new password also means a new token: the old one stops working, and the client must go
        // on with the string sent in "da". SetString with an allocator copies the text, which it
        // must, as the returned string is gone after this line.
        da.SetString(newToken(*a).c_str(), da.GetAllocator());
        return reply(res, 0, "Đổi mật khẩu thành công.", &da);
    }
    replyUnknownMethod(res);
}

void PortalServices::events(const httplib::Request& req, httplib::Response& res) {
    {
        // Today's gift is a plain GET on the same path, without a signature.
        const size_t q = req.target.find('?');
        const Params plain = parseQuery(q == std::string::npos ? std::string() : req.target.substr(q + 1));
        // dailyGift() takes m_mutex itself, so this call has to stay ahead of the locks in this
        // method.
        if (param(plain, "method") == "take_daily_gift") return dailyGift(plain, res);
        if (param(plain, "method") == "hu_detail") {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (sessionAccount(plain, res) == nullptr) return;
            // The jackpot total travels as decimal text in "msg", and the answer has no "da".
            return reply(res, 0, std::to_string(kJackpotTotal));
        }
    }
    Params p;
    if (!checkSigned(req, res, p)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    if (param(p, "method") == "event_reward") {
        int64_t action = 0;
        if (!number(p, "action_id", action) || (action != 1 && action != 2))
            return reply(res, -2, "Sự kiện không tồn tại.");
        // Each user can take each of the two actions once. The mark is set under the same lock as
        // the check, so two requests at once cannot both be paid.
        std::vector<int>& taken = m_eventsTaken[a->userId];
        for (int t : taken)
            if (t == action) return reply(res, -3, "Bạn đã nhận thưởng sự kiện này.");
        taken.push_back(static_cast<int>(action));
        a->gold += kEventGold;
        return replyGold(res, 0, "Nhận thưởng thành công.", "cgold", a->gold);
    }
    if (param(p, "method") != "use_giftcode") return replyUnknownMethod(res);
    // The code is checked before the mark, so a wrong code gets -2 even from a user who has used
    // the gift already. For the shared account the mark is copied to the store as well, which
    // makes the gift a single one across its users.
    if (param(p, "gcode") != kGiftCode) return reply(res, -2, "Mã quà tặng không đúng.");
    if (m_giftTaken[a->userId]) return reply(res, -3, "Mã quà tặng đã được dùng.");
    m_giftTaken[a->userId] = true;
    a->gold += kGiftGold;
    replyGold(res, 0, "Nhận quà thành công.", "cgold", a->gold);
}

void PortalServices::mail(const httplib::Request& req, httplib::Response& res) {
    Params p;
    if (!checkSigned(req, res, p)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    // A reference to the stored list, which operator[] creates empty for a user with no marks yet.
    const std::vector<int>& read = m_readMails[a->userId];
    // A mail that has been read shows -1, any other its standing status. Mail 1 therefore goes
    // from 0 to -1 once opened, while the card mail shows -1 from the start.
    auto status = [&read](int id, int standing) {
        for (int r : read)
            if (r == id) return -1;
        return standing;
    };
    const std::string method = param(p, "method");
    if (method == "get_news") {
        Document da;
        da.SetArray();
        auto& al = da.GetAllocator();
        const struct {
            int id;
            const char* title;
            int standing;
        } mails[] = {{1, "Chào mừng", 0}, {kCardMailId, "Quà tân thủ", -1}};
        for (const auto& m : mails) {
            Value row(rapidjson::kObjectType);
            row.AddMember("id", m.id, al);
            row.AddMember("title", Value(m.title, al), al);
            row.AddMember("status", status(m.id, m.standing), al);
            da.PushBack(row, al);
        }
        return reply(res, 0, "", &da);
    }
    if (method == "get_news_detail") {
        int64_t id = 0;
        if (!number(p, "new_id", id) || id < 1 || id > kCardMailId)
            return reply(res, -2, "Thư không tồn tại.");
        std::vector<int>& marks = m_readMails[a->userId];
        // `marks` is the list that status() looks through. Asked with a standing of 0, it returns
        // 0 only for a mail not yet marked, so opening a mail twice records it once.
        if (status(static_cast<int>(id), 0) == 0) marks.push_back(static_cast<int>(id));
        Document da;
        da.SetObject();
        auto& al = da.GetAllocator();
        const bool card = id == kCardMailId;
        da.AddMember("id", static_cast<int>(id), al);
        da.AddMember("type", card ? 2 : 1, al);
        da.AddMember("desc", Value(card ? "Thẻ cào tặng bạn, nạp ngay." : "Nội dung thư.", al), al);
        da.AddMember("pin", Value(card ? kMailPin : "", al), al);
        da.AddMember("seri", Value(card ? kMailSerial : "", al), al);
        da.AddMember("vendor", card ? kMailVendor : 0, al);
        // Opening the mail has just marked it as read, so the detail reports -1 without asking
        // again.
        da.AddMember("status", -1, al);
        return reply(res, 0, "", &da);
    }
    replyUnknownMethod(res);
}

std::vector<int> PortalServices::readMails(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Uses find() because the method is const; a user who never opened a mail gets an empty list.
    auto it = m_readMails.find(userId);
    return it == m_readMails.end() ? std::vector<int>() : it->second;
}

void PortalServices::awards(const httplib::Request& req, httplib::Response& res) {
    Params p;
    if (!checkSigned(req, res, p)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    const std::string method = param(p, "method");
    if (method == "history") {
        Document standing;
        standing.Parse(
            R"({"id":1,"item_id":1,"vendor_id":1,"pin":"123456789012","serial":"SE0001","status":1,)"
            R"("created_time":"2026-01-01 10:00","modified_time":"2026-01-01 10:05","expire":"2027-01-01"})");
        Document da;
        da.SetArray();
        auto& al = da.GetAllocator();
        // Later exchanges first, each with the card it delivered.
        const std::vector<int>& done = m_exchanges[a->userId];
        // Counts down without letting the unsigned index pass below 0: the test comes before the
        // decrement. With two exchanges the rows are id 3 with DEVPIN2, id 2 with DEVPIN1, and
        // last the fixed row with id 1. Ids start at 2 here to leave 1 to that row.
        for (size_t i = done.size(); i-- > 0;) {
            const std::string n = std::to_string(i + 1);
            Value row(rapidjson::kObjectType);
            row.AddMember("id", static_cast<int>(i + 2), al);
            row.AddMember("item_id", done[i], al);
            row.AddMember("vendor_id", 1, al);
            row.AddMember("pin", Value(("DEVPIN" + n).c_str(), al), al);
            row.AddMember("serial", Value(("DEVSER" + n).c_str(), al), al);
            row.AddMember("status", 1, al);
            row.AddMember("created_time",
                          Value(("2026-12-0" + std::to_string(i % 9 + 1) + " 09:00").c_str(), al), al);
            da.PushBack(row, al);
        }
        // The fixed row belongs to the allocator of `standing`, so it is copied into that of `da`
        // before being added.
        Value copy(standing, al);
        da.PushBack(copy, al);
        return reply(res, 0, "", &da);
    }
    if (method == "change_award") {
        int64_t award = 0;
        if (!number(p, "award_id", award) || award != kAwardId)
            return reply(res, -2, "Phần thưởng không tồn tại.");
        if (a->gold < kAwardGold) return reply(res, -3, "Không đủ vàng.");
        // The price is taken and the exchange recorded under one lock, after all the checks, so a
        // refusal changes nothing. The order of the list matters: history() numbers the cards by
        // their position in it.
        a->gold -= kAwardGold;
        m_exchanges[a->userId].push_back(static_cast<int>(award));
        return replyGold(res, 0, "Đổi thưởng thành công.", "g", a->gold);
    }
    replyUnknownMethod(res);
}

void PortalServices::payment(const httplib::Request& req, httplib::Response& res) {
    Params p;
    if (!checkSigned(req, res, p)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    const std::string method = param(p, "method");
    if (method == "tranfer_gold") {
        int64_t gold = 0;
        int64_t uid = 0;
        // Zero and negative amounts are refused here, because a negative one would pass the
        // balance test below and draw gold from the receiver.
        if (!number(p, "g", gold) || gold <= 0 || !number(p, "uid", uid))
            return reply(res, -2, "Số vàng không hợp lệ.");
        DevAccount* to = byId(static_cast<int>(uid));
        // Sending to oneself is refused with the same answer as an unknown receiver.
        if (to == nullptr || to == a) return reply(res, -3, "Người nhận không tồn tại.");
        if (a->gold < gold) return reply(res, -4, "Không đủ vàng.");
        // Both balances change under one lock, so the sum of the two stays the same and no other
        // request sees the gold missing. The answer holds the sender's balance only.
        a->gold -= gold;
        to->gold += gold;
        return replyGold(res, 0, "Chuyển vàng thành công.", "g", a->gold);
    }
    if (method == "pay_card") {
        // Any card with both numbers filled in is accepted and worth the same; the one refused pin
        // lets a client meet the failure.
        if (param(p, "pin").empty() || param(p, "seri").empty() || param(p, "pin") == kRefusedPin)
            return reply(res, -2, "Thẻ không hợp lệ.");
        a->gold += kCardGold;
        // The card top-up counts 1 as success.
        return replyGold(res, 1, "Nạp thẻ thành công.", "g", a->gold);
    }
    if (method == "iap") {
        if (param(p, "iapToken").empty() || param(p, "sku").empty())
            return reply(res, -2, "Giao dịch không hợp lệ.");
        // The receipt is only required to be present. The same one sent twice is credited twice.
        a->gold += kIapGold;
        return replyGold(res, 0, "Mua gói thành công.", "g", a->gold);
    }
    replyUnknownMethod(res);
}

void PortalServices::cash(const httplib::Request& req, httplib::Response& res) {
    // This service reads the query without a signature; the session token alone picks the account.
    const size_t q = req.target.find('?');
    const Params p = parseQuery(q == std::string::npos ? std::string() : req.target.substr(q + 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    int64_t amount = 0;
    // Must be above zero: a negative cash_in would pass the balance test and move gold out of the
    // safe instead.
    if (!number(p, "amount", amount) || amount <= 0) return reply(res, -2, "Số vàng không hợp lệ.");
    const std::string method = param(p, "method");
    if (method == "cash_in") {
        if (a->gold < amount) return reply(res, -3, "Không đủ vàng.");
        a->gold -= amount;
        a->safe += amount;
    } else if (method == "cash_out") {
        if (a->safe < amount) return reply(res, -3, "Két sắt không đủ vàng.");
        a->safe -= amount;
        a->gold += amount;
    } else {
        return replyUnknownMethod(res);
    }
    Document da;
    da.SetObject();
    // Both balances are sent, "cgold" for the gold at hand and "kgold" for the safe, as either
    // action changes the two together. With 500 at hand and 0 in the safe, cash_in of 200 answers
    // 300 and 200.
    da.AddMember("cgold", static_cast<int64_t>(a->gold), da.GetAllocator());
    da.AddMember("kgold", static_cast<int64_t>(a->safe), da.GetAllocator());
    reply(res, 0, "Thành công.", &da);
}

void PortalServices::dailyGift(const Params& p, httplib::Response& res) {
    // Locks for itself, since events() calls it before taking the mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    DevAccount* a = sessionAccount(p, res);
    if (a == nullptr) return;
    if (m_dailyTaken[a->userId]) return reply(res, -3, "Hôm nay bạn đã nhận quà.");
    // The same mark feeds "dreceive" in sessionAnswer(), so the next get_info shows the gift as
    // taken.
    m_dailyTaken[a->userId] = true;
    a->gold += kDailyGold;
    replyGold(res, 0, "Nhận quà hằng ngày thành công.", "cgold", a->gold);
}

void PortalServices::notices(const httplib::Request& req, httplib::Response& res) {
    const size_t q = req.target.find('?');
    const Params p = parseQuery(q == std::string::npos ? std::string() : req.target.substr(q + 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only a valid session is needed; the notices are the same for every user.
    if (sessionAccount(p, res) == nullptr) return;
    const std::string method = param(p, "method");
    if (method == "get_notify") {
        Document da;
        da.SetArray();
        auto& al = da.GetAllocator();
        for (int i = 0; i < kNotices; ++i) {
            Value row(rapidjson::kObjectType);
            // Ids start at 11, so the row titled 1 has id 11. The detail below relies on this when
            // it takes id - 10 as the number and refuses ids outside 11 to 10 + kNotices.
            row.AddMember("id", 11 + i, al);
            row.AddMember("title", Value(("Thông báo số " + std::to_string(i + 1)).c_str(), al), al);
            da.PushBack(row, al);
        }
        return reply(res, 0, "", &da);
    }
    if (method == "get_notify_detail") {
        int64_t id = 0;
        if (!number(p, "notify_id", id) || id < 11 || id >= 11 + kNotices)
            return reply(res, -2, "Thông báo không tồn tại.");
        Document da;
        da.SetObject();
        auto& al = da.GetAllocator();
        da.AddMember("id", static_cast<int>(id), al);
        // Numbered as the list titles them.
        da.AddMember("desc", Value(("Nội dung thông báo số " + std::to_string(id - 10) + ".").c_str(), al),
                     al);
        // Only notice 13 carries a link and an "fid"; the others answer with an empty link and
        // "-1".
        da.AddMember("link", Value(id == 13 ? "http://127.0.0.1/su-kien" : "", al), al);
        da.AddMember("fid", Value(id == 13 ? "4242" : "-1", al), al);
        return reply(res, 0, "", &da);
    }
    replyUnknownMethod(res);
}

void PortalServices::batch(const httplib::Request& req, httplib::Response& res) {
    // The body is a form in the same encoding as a query, so the same parser reads it. Neither a
    // signature nor a session is asked for; "u" and "r" need only be present, even if empty.
    const Params form = parseQuery(req.body);
    Document calls;
    if (!parseClientJson(param(form, "p"), calls) || !calls.IsArray() || form.count("u") == 0 ||
        form.count("r") == 0)
        return reply(res, -2, "Dữ liệu không hợp lệ.");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The text is kept as the client wrote it, after decoding the form, and not as the parsed
        // document.
        m_batches.push_back(param(form, "p"));
        m_batchBytes += m_batches.back().size();
        // The new batch is added first and the oldest then go until both bounds hold. A batch
        // larger than the byte bound by itself therefore removes all the others and finally
        // itself, and the test for an empty list ends the loop. m_batchBytes has to be lowered
        // before the entry is popped, while its size can still be read.
        while (!m_batches.empty() &&
               (m_batches.size() > m_maxKeptBatches || m_batchBytes > m_maxKeptBatchBytes)) {
            m_batchBytes -= m_batches.front().size();
            m_batches.pop_front();
        }
    }
    reply(res, 0, "");
}

}  // namespace devportal
