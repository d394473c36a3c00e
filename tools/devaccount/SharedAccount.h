#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace devaccount {

// What the dev portal and the dev game server share of the dev account.
struct AccountRecord {
    int64_t gold = 0;
    int64_t safe = 0;
    bool giftTaken = false;            // the dev gift code has been used
    std::vector<int> exchanges;        // award ids of the prize exchanges, oldest first
    std::vector<std::string> history;  // gold changes, oldest first ("<delta> <what>")
};

// The dev account kept in one file that both dev servers (separate processes, many threads)
// read and write under the file's lock, so every screen shows the same gold. Loopback dev use
// only: the file is plain text.
class SharedAccount {
public:
    static constexpr size_t kMaxHistory = 200;
    static constexpr size_t kMaxExchanges = 200;
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    explicit SharedAccount(std::string path);

    const std::string& path() const { return m_path; }

    // Creates the file holding `start` unless it holds an account already.
    bool init(const AccountRecord& start);
    // Reads the record, lets `change` edit it and writes it back when it changed, all under the
    // lock. False when the file cannot be read or written (nothing is changed then).
    bool update(const std::function<void(AccountRecord&)>& change);
    // The record as it stands; false when the file cannot be read.
    bool read(AccountRecord& out) const;
    // Adds `delta` to the gold (not below 0) with a history line; the gold after it.
    int64_t addGold(int64_t delta, const std::string& what);

    static std::string encode(const AccountRecord& r);
    // False when `text` is no record.
    static bool decode(const std::string& text, AccountRecord& out);

private:
    std::string m_path;
};

}  // namespace devaccount
