#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace devaccount {
class SharedAccount;
}

namespace devportal {

class DevPortal;

// A dev account, kept in memory.
struct DevAccount {
    int userId = 0;
    std::string username;
    std::string password;
    std::string displayName;
    int avatarId = 3;
    int loginType = 3;  // 1 registered here, 2 social network, 3 password
    int64_t gold = 0;
    int64_t safe = 0;
    std::string token;  // the session token; "" when logged out
    std::string gcm;    // push-notification token
    std::string currentGame;
};

// The portal's signed services on a DevPortal: account ("uKjMHMbKzl"), events ("uFsLrOzldo"),
// mail ("DHryPimd5D"), awards ("nngtqi4maV") and payment ("htgaJizucX"), the plain safe-box GET
// ("/paaxKloxhW") and the batched host calls (POST "/mobile"). Every signed request is checked:
// a missing or wrong "sig" gets {"ec":-1}. A session token the portal does not know gets
// {"ec":-7}. Every operation may be called from any thread.
class PortalServices {
public:
    static constexpr const char* kGiftCode = "DEVGIFT";  // worth kGiftGold once per account
    static constexpr int64_t kGiftGold = 5000;
    static constexpr int64_t kCardGold = 12000;  // gold of any prepaid card
    static constexpr int64_t kIapGold = 30000;   // gold of any in-app package
    static constexpr int kAwardId = 1;           // the one prize: costs kAwardGold
    static constexpr int64_t kAwardGold = 60000;
    static constexpr int64_t kEventGold = 2000;  // each event reward (like 1, vote 2), once
    static constexpr int64_t kDailyGold = 3000;  // today's login gift, once per account
    static constexpr int kNotices = 5;           // notices 11..15; 13 links a page
    static constexpr int kBannerWidth = 600;     // "/static/banner.jpg", a real PNG
    static constexpr int kBannerHeight = 300;
    static constexpr int64_t kJackpotTotal = 123456789;   // "hu_detail"
    static constexpr int kJackpotWins = 9;                // "/api/top_hu_bai.php"
    static constexpr const char* kRefusedPin = "000000";  // a card the portal refuses
    static constexpr int kCardMailId = 2;                 // the mail that carries a card
    static constexpr const char* kMailPin = "MAILPIN01";
    static constexpr const char* kMailSerial = "MAILSER01";
    static constexpr int kMailVendor = 1;

    // "" uses the build's application key.
    explicit PortalServices(std::string applicationKey = std::string());

    // Adds the routes; the services must outlive the portal's run.
    void install(DevPortal& portal);

    // Adds an account (password login); its user id.
    int addAccount(const std::string& username, const std::string& password, int64_t gold = 100000,
                   int64_t safe = 0);
    // Keeps the gold, safe, gift code and exchanges of `username` in `store`, which the dev game
    // server shares: every request reads them from it first and writes them back after.
    void shareAccount(const std::string& username, std::shared_ptr<devaccount::SharedAccount> store);

    // A copy of the account (user id 0 when none).
    DevAccount account(int userId) const;
    DevAccount accountByName(const std::string& username) const;
    // The game a re-read of the account names.
    void setCurrentGame(int userId, const std::string& gameKey);
    // Forgets every session token: later requests get -7.
    void expireSessions();

    // The mails an account has read (opened their text).
    std::vector<int> readMails(int userId) const;

    // Requests refused for their signature.
    int badSignatures() const;
    // The "p" field of the batches posted, in order: the newest kMaxKeptBatches within
    // kMaxKeptBatchBytes (a flood drops the oldest).
    static constexpr size_t kMaxKeptBatches = 1024;
    static constexpr size_t kMaxKeptBatchBytes = 4u * 1024u * 1024u;
    std::vector<std::string> batches() const;
    // Other bounds than those (tests reach them with fewer requests).
    void setKeptBatchBounds(size_t count, size_t bytes);

    // The signature the portal expects for a decoded query (every pair but "sig").
    static std::string signatureOf(const std::map<std::string, std::string>& params, const std::string& key);
    // The pairs of a raw query ("&a=1&b=%20"), decoded as a PHP portal decodes them.
    static std::map<std::string, std::string> parseQuery(const std::string& query);
    static std::string urlDecode(const std::string& text);

private:
    using Params = std::map<std::string, std::string>;

    // A signed request: parses and checks; false (answer set) when refused.
    bool checkSigned(const httplib::Request& req, httplib::Response& res, Params& params);
    void account(const httplib::Request& req, httplib::Response& res);
    void events(const httplib::Request& req, httplib::Response& res);
    void mail(const httplib::Request& req, httplib::Response& res);
    void awards(const httplib::Request& req, httplib::Response& res);
    void payment(const httplib::Request& req, httplib::Response& res);
    void cash(const httplib::Request& req, httplib::Response& res);
    // The plain GETs: today's gift (on the events path) and the notices ("/kAqVEVyRuf").
    void dailyGift(const Params& p, httplib::Response& res);
    void notices(const httplib::Request& req, httplib::Response& res);
    void batch(const httplib::Request& req, httplib::Response& res);
    // Runs a route with the shared account read before and written after, under its lock.
    void withSharedAccount(const std::function<void()>& route);

    // Under the lock.
    DevAccount* bySession(const std::string& token);
    // The account of the request's session; nullptr (answer set) when it has expired.
    DevAccount* sessionAccount(const Params& params, httplib::Response& res);
    DevAccount* byName(const std::string& username);
    DevAccount* byId(int userId);
    std::string newToken(DevAccount& a);
    std::string sessionAnswer(const DevAccount& a) const;

    std::string m_key;
    std::string m_sharedName;
    std::shared_ptr<devaccount::SharedAccount> m_shared;
    mutable std::mutex m_mutex;
    std::vector<DevAccount> m_accounts;
    std::map<int, bool> m_giftTaken;
    // Exchanges after the standing history row, per account: award id and the card's number.
    std::map<int, std::vector<int>> m_exchanges;
    std::map<int, std::vector<int>> m_readMails;
    std::map<int, std::vector<int>> m_eventsTaken;
    std::map<int, bool> m_dailyTaken;
    std::deque<std::string> m_batches;
    size_t m_batchBytes = 0;
    size_t m_maxKeptBatches = kMaxKeptBatches;
    size_t m_maxKeptBatchBytes = kMaxKeptBatchBytes;
    int m_badSignatures = 0;
    int m_nextUserId = 1001;
    uint64_t m_nextToken = 1;
};

}  // namespace devportal
