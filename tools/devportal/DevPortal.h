#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devportal {

// What the served configuration points at. Every host is loopback.
struct PortalOptions {
    // Port of every game server in "info"."server"; a game listed in gamePorts uses its own.
    uint16_t gamePort = 7001;
    std::map<std::string, uint16_t> gamePorts;
    // "bip" of the configuration; empty: this portal itself.
    std::string backupHost;
    // Key the configuration is scrambled with; empty: the build's configuration key.
    std::string configKey;
};

// A broken answer a route gives instead of its own, for tests of the failure paths.
enum class Fault {
    None,
    ServerError,  // status 500
    Garbage,      // status 200, bytes that are no scrambled configuration
    Truncated,    // status 200, the connection closes halfway through the announced body
};

// A request the portal saw (the query is kept for tests; it is never logged).
struct SeenRequest {
    std::string method;
    std::string path;
    std::string query;
};

using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// The portal for development and tests: an HTTP server on 127.0.0.1 that serves "/index.php"
// (the remote configuration, scrambled with the configuration key). Other services add their own
// routes with addGet/addPost. Every public operation may be called from any thread.
//
// Each connection has a thread of its own, so an idle or slow client stalls only itself; a body
// longer than kMaxBody is refused with 413 before it is read.
class DevPortal {
public:
    static constexpr size_t kMaxBody = 1024 * 1024;
    static constexpr size_t kMaxConnectionThreads = 2048;
    // The requests kept for requests(): the oldest go first past either bound (countRequests()
    // still counts every request).
    static constexpr size_t kMaxKeptRequests = 4096;
    static constexpr size_t kMaxKeptQueryBytes = 4u * 1024u * 1024u;
    // Other bounds than those (tests reach them with fewer requests).
    void setKeptRequestBounds(size_t count, size_t bytes);

    explicit DevPortal(PortalOptions options = PortalOptions());
    ~DevPortal();
    DevPortal(const DevPortal&) = delete;
    DevPortal& operator=(const DevPortal&) = delete;

    // Port 0 picks a free one. Routes may be added before or after the start.
    bool start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return m_port; }
    // "127.0.0.1:<port>", as a host of the configuration.
    std::string host() const;

    void addGet(const std::string& path, RouteHandler handler);
    void addPost(const std::string& path, RouteHandler handler);

    // The plain configuration served by "/index.php". Until set, the default one: every key with
    // a dev value, every API host this portal, every game server on loopback.
    std::string configJson() const;
    void setConfigJson(const std::string& json);
    // Key of the scrambling; "" restores the build's key.
    void setConfigKey(const std::string& key);

    // Every later request of `path` gets the fault until it is set back to Fault::None.
    void setFault(const std::string& path, Fault fault);

    // The requests kept, oldest first.
    std::vector<SeenRequest> requests() const;
    size_t countRequests(const std::string& path) const;

    // The default configuration for a portal at `host`.
    static std::string defaultConfig(const std::string& host, const PortalOptions& options);

private:
    struct Route {
        std::string method;
        std::string path;
        RouteHandler handler;
    };

    void install(const Route& route);
    void serve(const std::string& method, const std::string& path, const httplib::Request& req,
               httplib::Response& res);
    void serveConfig(const httplib::Request& req, httplib::Response& res);

    PortalOptions m_options;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<uint16_t> m_port{0};
    std::atomic<int> m_listenFd{-1};

    mutable std::mutex m_mutex;
    std::vector<Route> m_routes;
    std::map<std::string, Fault> m_faults;
    std::deque<SeenRequest> m_seen;
    size_t m_seenBytes = 0;
    size_t m_maxKeptRequests = kMaxKeptRequests;
    size_t m_maxKeptQueryBytes = kMaxKeptQueryBytes;
    std::map<std::string, size_t> m_pathCounts;  // every request seen, kept or not
    std::string m_configJson;
    bool m_configSet = false;
    std::string m_configKey;
};

}  // namespace devportal
