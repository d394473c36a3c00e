/*
 * Stores one account record as text and orders access to it with flock. A LockedFile lives through
 * the whole of init, read or update, so reading, deciding and writing happen under one lock. init
 * has to come first, since the other calls fail on a file that holds no record. encode and decode
 * must agree on the format, and addGold makes its change through update like other callers.
 */
#include "SharedAccount.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <sstream>

namespace devaccount {

namespace {

// An open, locked file; unlocked and closed when it goes.
class LockedFile {
public:
    LockedFile(const std::string& path, int lockKind) {
        // Each object opens the file anew and flock belongs to that open, so threads of one
        // process exclude each other as well.
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) return;
        while (::flock(m_fd, lockKind) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
        }
    }
    ~LockedFile() {
        if (m_fd >= 0) ::close(m_fd);  // closing drops the lock
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool ok() const { return m_fd >= 0; }

    bool readAll(std::string& out) const {
        out.clear();
        if (::lseek(m_fd, 0, SEEK_SET) != 0) return false;
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            out.append(buf, static_cast<size_t>(n));
            if (out.size() > SharedAccount::kMaxFileBytes) return false;
        }
    }

    bool writeAll(const std::string& text) const {
        // Emptying first keeps a shorter text from leaving an old tail. pwrite names its own
        // offset because readAll left the file position at the old end.
        if (::ftruncate(m_fd, 0) != 0) return false;
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n =
                ::pwrite(m_fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

private:
    int m_fd = -1;
};

bool readInt64(std::istream& in, int64_t& out) {
    long long v = 0;
    if (!(in >> v)) return false;
    out = v;
    return true;
}

// update skips the write when this returns true, so a field added to AccountRecord has to be
// compared here or its changes are lost.
bool sameRecord(const AccountRecord& a, const AccountRecord& b) {
    return a.gold == b.gold && a.safe == b.safe && a.giftTaken == b.giftTaken && a.exchanges == b.exchanges &&
           a.history == b.history;
}

}  // namespace

SharedAccount::SharedAccount(std::string path) : m_path(std::move(path)) {}

// Gold 500, safe 20, gift taken and exchanges 7 and 9 give "account 500 20 1" and "exchanges 2 7
// 9".
std::string SharedAccount::encode(const AccountRecord& r) {
    std::ostringstream out;
    out << "account " << r.gold << ' ' << r.safe << ' ' << (r.giftTaken ? 1 : 0) << '\n';
    out << "exchanges " << r.exchanges.size();
    for (int id : r.exchanges) out << ' ' << id;
    out << '\n';
    for (const std::string& line : r.history) out << "history " << line << '\n';
    return out.str();
}

bool SharedAccount::decode(const std::string& text, AccountRecord& out) {
    std::istringstream in(text);
    std::string word;
    AccountRecord r;
    int gift = 0;
    if (!(in >> word) || word != "account" || !readInt64(in, r.gold) || !readInt64(in, r.safe) ||
        !(in >> gift))
        return false;
    r.giftTaken = gift != 0;
    size_t count = 0;
    if (!(in >> word) || word != "exchanges" || !(in >> count) || count > kMaxExchanges) return false;
    for (size_t i = 0; i < count; ++i) {
        int id = 0;
        if (!(in >> id)) return false;
        r.exchanges.push_back(id);
    }
    std::string line;
    // Eats the rest of the exchanges line, so the loop starts at the first history line.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.rfind("history ", 0) != 0) return false;
        r.history.push_back(line.substr(8));
    }
    if (r.gold < 0 || r.safe < 0) return false;
    out = std::move(r);
    return true;
}

bool SharedAccount::init(const AccountRecord& start) {
    LockedFile f(m_path, LOCK_EX);
    std::string text;
    if (!f.ok() || !f.readAll(text)) return false;
    AccountRecord existing;
    // A file just created is empty, does not decode and so gets `start`; a second server waiting
    // for the lock then finds that record and keeps it.
    if (decode(text, existing)) return true;
    return f.writeAll(encode(start));
}

bool SharedAccount::read(AccountRecord& out) const {
    LockedFile f(m_path, LOCK_SH);
    std::string text;
    return f.ok() && f.readAll(text) && decode(text, out);
}

bool SharedAccount::update(const std::function<void(AccountRecord&)>& change) {
    LockedFile f(m_path, LOCK_EX);
    std::string text;
    AccountRecord r;
    if (!f.ok() || !f.readAll(text) || !decode(text, r)) return false;
    const AccountRecord before = r;
    // `change` must not call read or update on the same file: they would wait for the lock held
    // here.
    change(r);
    if (r.gold < 0) r.gold = 0;
    if (r.safe < 0) r.safe = 0;
    // Only the newest lines are kept; a line never carries a line break.
    for (std::string& line : r.history)
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
    if (r.history.size() > kMaxHistory)
        r.history.erase(r.history.begin(), r.history.end() - static_cast<std::ptrdiff_t>(kMaxHistory));
    // decode refuses more than kMaxExchanges ids, so a longer list would make the file unreadable.
    // Of 203 ids the oldest 3 go.
    if (r.exchanges.size() > kMaxExchanges)
        r.exchanges.erase(r.exchanges.begin(),
                          r.exchanges.end() - static_cast<std::ptrdiff_t>(kMaxExchanges));
    if (sameRecord(before, r)) return true;
    return f.writeAll(encode(r));
}

int64_t SharedAccount::addGold(int64_t delta, const std::string& what) {
    int64_t after = 0;
    update([&](AccountRecord& r) {
        // Tested before adding, since signed overflow is undefined: at max - 5, adding 10 stops at
        // max. A negative delta cannot overflow, because decode lets no negative gold through.
        if (delta > 0 && r.gold > std::numeric_limits<int64_t>::max() - delta)
            r.gold = std::numeric_limits<int64_t>::max();
        else
            r.gold += delta;
        // Clamped here too, because update's own clamp comes after `after` is taken. The history
        // keeps the delta asked for: 30 gold and -50 give 0 and a line starting with -50.
        if (r.gold < 0) r.gold = 0;
        r.history.push_back(std::to_string(delta) + " " + what);
        after = r.gold;
    });
    return after;
}

}  // namespace devaccount
