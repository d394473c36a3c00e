/*
 * Fetches the remote configuration over real loopback sockets from two local DevPortal servers,
 * one as primary host and one as backup. The loader asks the primary, turns once to a backup when
 * that answer is unusable, and then reports a single bool to Receiver with itself as sender.
 * Answers arrive through pump, which waits on the HTTP client and dispatches responses in the
 * test's own thread until the receiver has been called. Tests then compare the loader's state with
 * the requests each portal has seen.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>

#include "ConfigFixture.h"
#include "DevPortal.h"
#include "com/security/model/UserVO.h"

namespace {

// The caller of loadRemoteConfig: counts answers.
class Receiver : public eng::Ref {
public:
    void onConfig(eng::Node* node, void* data) {
        ++calls;
        // The data points to a bool telling whether a configuration was accepted. Its value is
        // copied here, so the receiver keeps no pointer into the caller.
        ok = *static_cast<bool*>(data);
        sender = node;
    }
    int calls = 0;
    bool ok = false;
    eng::Node* sender = nullptr;
};

// The receiver is reference counted, so the handle ends with release instead of delete. A handle
// declared in a test body is gone before TearDown runs.
struct ReceiverHandle {
    Receiver* r = new Receiver();
    ~ReceiverHandle() { r->release(); }
    Receiver* operator->() const { return r; }
};

// A loopback port nothing listens on.
uint16_t closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // The port in addr is still 0, so the system picks a free one and getsockname reads it back.
    // Without a listen call, connecting to that port is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class ConfigFetchTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        portal_ = std::make_unique<devportal::DevPortal>();
        backup_ = std::make_unique<devportal::DevPortal>();
        ASSERT_TRUE(portal_->start());
        ASSERT_TRUE(backup_->start());
    }

    void TearDown() override {
        ConfigTest::TearDown();  // no answer in flight after this
        portal_.reset();
        backup_.reset();
    }

    void fetch(const std::string& primaryHost, ReceiverHandle& receiver) {
        ConfigLoader* loader = ConfigLoader::getInstance();
        // The hosts must be set before the load starts. The backup given here is the built-in one,
        // and a usable host stored in the settings takes precedence over it.
        loader->setConfigHosts(primaryHost, backup_->host());
        loader->loadRemoteConfig(receiver.r, callfuncND_selector(Receiver::onConfig));
    }

    // Delivers answers until the receiver has one (bounded by real I/O time).
    static bool pump(ReceiverHandle& receiver) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        eng::HttpClient* client = eng::HttpClient::getInstance();
        // A failed first attempt does not call the receiver, so the same loop also carries the
        // retry through. The short waits let the deadline be checked again even when nothing
        // arrives.
        while (receiver->calls == 0 && std::chrono::steady_clock::now() < deadline) {
            client->waitForResponse(200);
            client->dispatchResponses();
        }
        return receiver->calls > 0;
    }

    std::unique_ptr<devportal::DevPortal> portal_;
    std::unique_ptr<devportal::DevPortal> backup_;
};

}  // namespace

TEST_F(ConfigFetchTest, FirstAnswerIsAcceptedAndLaterCallsAreAnsweredAtOnce) {
    ReceiverHandle receiver;
    fetch(portal_->host(), receiver);
    ASSERT_TRUE(pump(receiver));
    EXPECT_TRUE(receiver->ok);
    EXPECT_EQ(receiver->sender, ConfigLoader::getInstance());
    EXPECT_EQ(receiver->calls, 1);

    const std::vector<devportal::SeenRequest> seen = portal_->requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/index.php");
    EXPECT_EQ(seen[0].query, "os=1&dv=Android&v=");
    EXPECT_EQ(backup_->countRequests("/index.php"), 0u);

    ConfigLoader* loader = ConfigLoader::getInstance();
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_EQ(loader->getRemoteConfig().md, portal_->host());
    EXPECT_EQ(loader->getServerAddr("TienLenDL"), (std::vector<std::string>{"127.0.0.1", "7001"}));
    EXPECT_TRUE(loader->isGameEnabled("TaiXiu", "GameList"));
    // Accepting the answer also writes the backup host it names to the settings, here the portal
    // itself. Later tests overwrite this key before each fetch for that reason.
    EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey(UserVO::kKeyBackupIp), portal_->host());

    ReceiverHandle again;
    loader->loadRemoteConfig(again.r, callfuncND_selector(Receiver::onConfig));
    // No pump is needed: a loaded loader calls back from within loadRemoteConfig. The portal's
    // count staying at 1 shows that no second request was sent.
    EXPECT_EQ(again->calls, 1);
    EXPECT_TRUE(again->ok);
    EXPECT_EQ(portal_->countRequests("/index.php"), 1u);

    // Neither the key nor the query reaches the log.
    EXPECT_FALSE(logContains(ModuleSettings::kConfigKey));
    EXPECT_FALSE(logContains("dv=Android"));
}

TEST_F(ConfigFetchTest, AFailedFirstAnswerIsRetriedOnceOnTheBackupHost) {
    struct Row {
        const char* name;
        std::function<std::string(devportal::DevPortal&)> breakPrimary;  // returns the host to ask
    };
    // Each function spoils the primary in its own way and returns the host to ask. Together they
    // cover a refused connection, a bad status and answers that arrive but cannot be used.
    const Row rows[] = {
        {"refused", [](devportal::DevPortal&) { return "127.0.0.1:" + std::to_string(closedPort()); }},
        {"status 500",
         [](devportal::DevPortal& p) {
             p.setFault("/index.php", devportal::Fault::ServerError);
             return p.host();
         }},
        {"garbage",
         [](devportal::DevPortal& p) {
             p.setFault("/index.php", devportal::Fault::Garbage);
             return p.host();
         }},
        {"wrong key",
         [](devportal::DevPortal& p) {
             p.setConfigKey("WrongKey00000000");
             return p.host();
         }},
        {"brace then broken JSON",
         [](devportal::DevPortal& p) {
             // Begins like a proper object, so a look at the first character would accept it; the
             // full parse has to turn it down.
             p.setConfigJson("{\"pd\":\"x\",\"ad\":");
             return p.host();
         }},
        {"truncated",
         [](devportal::DevPortal& p) {
             p.setFault("/index.php", devportal::Fault::Truncated);
             return p.host();
         }},
        {"empty",
         [](devportal::DevPortal& p) {
             p.setConfigJson("");
             return p.host();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A loader that is already loaded would answer at once without a request, so each row
        // needs a new one.
        ConfigLoader::destroyInstance();
        // The last row's answer stored its backup host; this row retries on the built-in one.
        eng::SettingsStore::getInstance()->setStringForKey(UserVO::kKeyBackupIp, "");
        // New portals carry no fault, key or request count over from the row before, which is why
        // the backup can be expected to show exactly one request.
        portal_ = std::make_unique<devportal::DevPortal>();
        backup_ = std::make_unique<devportal::DevPortal>();
        ASSERT_TRUE(portal_->start());
        ASSERT_TRUE(backup_->start());

        ReceiverHandle receiver;
        fetch(row.breakPrimary(*portal_), receiver);
        ASSERT_TRUE(pump(receiver));
        EXPECT_TRUE(receiver->ok);
        EXPECT_EQ(backup_->countRequests("/index.php"), 1u);
        EXPECT_EQ(ConfigLoader::getInstance()->getAttemptCount(), 2);
        EXPECT_TRUE(ConfigLoader::getInstance()->isLoaded());
        // The pd value names the portal that served it, so this proves the accepted answer came
        // from the backup.
        EXPECT_EQ(ConfigLoader::getInstance()->getRemoteConfig().pd, backup_->host());
        // The waiting cover shown for the retry is gone once it is answered.
        EXPECT_NE(WaitingScreen::getInstance(), nullptr);
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
    }
    // The log is kept across the rows, so seven rows with one failed first attempt each give seven
    // lines.
    EXPECT_EQ(countLogs("remote configuration attempt 1 failed"), 7u);
}

TEST_F(ConfigFetchTest, TwoFailedAnswersReportFalse) {
    // The two portals fail differently, one by status and one by key, and the receiver still hears
    // once, after the second attempt.
    portal_->setFault("/index.php", devportal::Fault::ServerError);
    backup_->setConfigKey("WrongKey00000000");
    ReceiverHandle receiver;
    fetch(portal_->host(), receiver);
    ASSERT_TRUE(pump(receiver));
    EXPECT_FALSE(receiver->ok);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(portal_->countRequests("/index.php"), 1u);
    EXPECT_EQ(backup_->countRequests("/index.php"), 1u);
    EXPECT_FALSE(ConfigLoader::getInstance()->isLoaded());
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    EXPECT_TRUE(logContains("remote configuration attempt 2 failed"));
}

TEST_F(ConfigFetchTest, TheRetryGoesToTheStoredBackupHostWhenThereIsOne) {
    devportal::DevPortal stored;
    ASSERT_TRUE(stored.start());
    struct Row {
        std::string storedValue;
        devportal::DevPortal* expected;
    };
    // A plain stored host is used for the retry. An empty value, or one with a path and query
    // attached, falls back to the built-in backup.
    const Row rows[] = {{stored.host(), &stored}, {"", backup_.get()}, {"evil.host/path?x=", backup_.get()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.storedValue);
        ConfigLoader::destroyInstance();
        // The portals live through all three rows, so each row is judged by the difference in
        // counts, not by the totals.
        const size_t storedBefore = stored.countRequests("/index.php");
        const size_t backupBefore = backup_->countRequests("/index.php");
        eng::SettingsStore::getInstance()->setStringForKey(UserVO::kKeyBackupIp, row.storedValue);
        portal_->setFault("/index.php", devportal::Fault::ServerError);

        ReceiverHandle receiver;
        fetch(portal_->host(), receiver);
        ASSERT_TRUE(pump(receiver));
        EXPECT_TRUE(receiver->ok);
        EXPECT_EQ(stored.countRequests("/index.php") - storedBefore, row.expected == &stored ? 1u : 0u);
        EXPECT_EQ(backup_->countRequests("/index.php") - backupBefore,
                  row.expected == backup_.get() ? 1u : 0u);
    }
}

TEST_F(ConfigFetchTest, ALoaderDroppedMidFlightAnswersNobody) {
    ReceiverHandle receiver;
    fetch(portal_->host(), receiver);
    // The request is already on its way. Its response still has to be dispatched, which brings the
    // pending count to 0, but the receiver must not be called. The receiver stays alive so that a
    // stray call would be counted, and pump would not do here because it waits for one.
    ConfigLoader::destroyInstance();
    eng::HttpClient* client = eng::HttpClient::getInstance();
    ASSERT_TRUE(client->waitForResponse(10000));
    client->dispatchResponses();
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(client->getPendingCount(), 0u);
}
