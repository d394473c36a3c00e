#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devaccount {
class SharedAccount;
}

namespace devportal {

class DevPortal;

// One row of a served top-gold list.
struct DevRank {
    int userId = 0;
    std::string name;
    int64_t gold = 0;
    int avatarId = 0;
    std::string avatarPath;  // "" none; else a path of this portal ("/avatar/ok.png")
};

// The plain pages of the portal web host the lobby reads: the top-gold list of one game
// ("/api/top_gold_user.php", "data"), the overall one ("/cms/production/top_gold.php", "row"),
// the notice poll ("/notice.php") and avatars: "/avatar/ok.png" (a real picture),
// "/avatar/broken.png" (bytes no decoder reads), "/avatar/slow.png" (held until released) and
// any other "/avatar/..." a 404. Every operation may be called from any thread.
class LobbyPages {
public:
    static constexpr int kAvatarSide = 64;
    // A held answer gives up after this long, so a test that forgets to release never hangs.
    static constexpr int kSlowLimitMs = 5000;

    LobbyPages();
    ~LobbyPages();

    // Adds the routes; the pages must outlive the portal's run.
    void install(DevPortal& portal);

    void setRanks(std::vector<DevRank> ranks);
    // The row of `userId` shows the gold of the account both dev servers share, and the rows
    // go by gold, the richest first.
    void shareAccount(int userId, std::shared_ptr<devaccount::SharedAccount> store);
    // Lets the held avatar answer go.
    void releaseSlow();

    // A PNG of w x h pixels in two colours (a circle on a square), for the served avatar.
    static std::vector<char> makePng(int w, int h);

private:
    // The rows to serve (under the lock).
    std::vector<DevRank> ranks() const;
    std::string topGame(const std::string& host) const;
    std::string topGold(const std::string& host) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_slowReleased = false;
    std::vector<DevRank> m_ranks;
    int m_sharedUser = 0;
    std::shared_ptr<devaccount::SharedAccount> m_shared;
};

}  // namespace devportal
