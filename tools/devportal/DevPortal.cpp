/*
 * Serves HTTP on loopback from a table of exact method and path pairs, with the configuration as
 * the one route it installs itself. The constructor wires the server, start binds it and runs it
 * on m_thread, and stop ends and joins that thread. GETs and POSTs that pass the body length check
 * land in serve, which records the request and looks up a fault and a handler under m_mutex, then
 * answers with the lock released. That mutex also covers the configuration text and key, so all of
 * these can change while the server runs.
 */
#include "DevPortal.h"

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ConnectionThreads.h"
#include "com/security/model/ModuleSettings.h"

namespace devportal {

namespace {

const char* const kConfigPath = "/index.php";

// Every game key a lobby or a table may ask a server for.
const char* const kGameKeys[] = {"TienLenDL", "TienLenTT", "Samloc", "Binh",   "Poker",        "Lieng",
                                 "BaCay",     "BauCua",    "XocXoc", "XocDia", "BaCayNguHanh", "DauDit",
                                 "GS",        "Chan",      "Tala",   "TaiXiu", "Minipoker",    "MiniGame"};

// XORs the data with the key repeated over it, so a second pass with the same key restores it.
// With a 3-byte key, the byte at index 4 meets key[1]. The early return keeps an empty key from
// causing a modulo by zero.
void xorScramble(std::string& data, const std::string& key) {
    if (key.empty()) return;
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

}  // namespace

DevPortal::DevPortal(PortalOptions options) : m_options(std::move(options)), m_server(new httplib::Server()) {
    m_configKey = m_options.configKey;
    // The library takes ownership of the queue and deletes it, hence the bare new.
    m_server->new_task_queue = [] { return new ConnectionThreads(kMaxConnectionThreads); };
    m_server->set_payload_max_length(kMaxBody);
    // The library would read (and drop) a body over the cap before refusing it: refuse on the
    // announced length instead, before any of the body is read.
    m_server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_header("Content-Length")) return httplib::Server::HandlerResponse::Unhandled;
        const std::string text = req.get_header_value("Content-Length");
        char* end = nullptr;
        const unsigned long long length = std::strtoull(text.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps the value, and it stops quietly at the first
        // non-digit, so both are checked apart: "-1" and "12x" get the 413 just like a length over
        // the cap.
        if (!text.empty() && *end == '\0' && text[0] != '-' && length <= kMaxBody)
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 413;
        // The body stays unread, and on a kept connection its bytes would be taken for the next
        // request.
        res.set_header("Connection", "close");
        res.set_content("body over " + std::to_string(kMaxBody) + " bytes refused", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    // Idle keep-alive connections let go of their thread soon.
    m_server->set_keep_alive_timeout(1);
    m_server->set_read_timeout(5);
    m_server->set_socket_options([this](int sock) {
        int one = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // start needs the descriptor to raise the backlog; the library runs this callback while
        // binding.
        m_listenFd = sock;
    });
    // One catch-all pattern per method leaves the matching to serve, so routes can be added later
    // and unknown paths are still counted.
    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        serve("GET", req.path, req, res);
    });
    m_server->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        serve("POST", req.path, req, res);
    });
    addGet(kConfigPath,
           [this](const httplib::Request& req, httplib::Response& res) { serveConfig(req, res); });
}

DevPortal::~DevPortal() {
    stop();
}

bool DevPortal::start(uint16_t port) {
    if (m_thread.joinable()) return false;
    int bound = -1;
    if (port == 0)
        bound = m_server->bind_to_any_port("127.0.0.1");
    else if (m_server->bind_to_port("127.0.0.1", port))
        bound = port;
    if (bound <= 0) return false;
    // The library listens with a backlog of a few; a burst of connects needs the system's.
    if (m_listenFd >= 0) ::listen(m_listenFd, SOMAXCONN);
    // The port has to be stored before the thread starts, since host() puts it into the
    // configuration that the first request may ask for.
    m_port = static_cast<uint16_t>(bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only reaches a server that runs, so wait until it does (bounded).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return m_server->is_running();
}

// Does nothing before start or on a second call, so the destructor can call it regardless. The
// join matters there, because the server's threads use this object.
void DevPortal::stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

std::string DevPortal::host() const {
    return "127.0.0.1:" + std::to_string(m_port.load());
}

void DevPortal::addGet(const std::string& path, RouteHandler handler) {
    install(Route{"GET", path, std::move(handler)});
}

void DevPortal::addPost(const std::string& path, RouteHandler handler) {
    install(Route{"POST", path, std::move(handler)});
}

void DevPortal::install(const Route& route) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Route& r : m_routes) {
        if (r.method == route.method && r.path == route.path) {
            // Replacing in place keeps each method and path pair unique and lets a later addGet on
            // kConfigPath override the built-in answer. A request already being served keeps the
            // handler copy it took.
            r.handler = route.handler;
            return;
        }
    }
    m_routes.push_back(route);
}

std::string DevPortal::configJson() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_configSet ? m_configJson : defaultConfig(host(), m_options);
}

void DevPortal::setConfigJson(const std::string& json) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configJson = json;
    m_configSet = true;
}

void DevPortal::setConfigKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configKey = key;
}

// Faults go by path alone, so one hits both GET and POST, and serve lets it win over a route.
void DevPortal::setFault(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fault == Fault::None)
        m_faults.erase(path);
    else
        m_faults[path] = fault;
}

void DevPortal::setKeptRequestBounds(size_t count, size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxKeptRequests = count;
    m_maxKeptQueryBytes = bytes;
}

std::vector<SeenRequest> DevPortal::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<SeenRequest>(m_seen.begin(), m_seen.end());
}

// Trimming m_seen leaves m_pathCounts alone, so the count includes requests no longer kept, as
// well as faulted and unrouted ones.
size_t DevPortal::countRequests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_pathCounts.find(path);
    return it == m_pathCounts.end() ? 0 : it->second;
}

void DevPortal::serve(const std::string& method, const std::string& path, const httplib::Request& req,
                      httplib::Response& res) {
    Fault fault = Fault::None;
    RouteHandler handler;
    {
        // The lock must end before the handler runs: serveConfig locks m_mutex itself, and one
        // thread must not lock a std::mutex twice.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string query;
        const size_t q = req.target.find('?');
        if (q != std::string::npos) query = req.target.substr(q + 1);
        ++m_pathCounts[path];
        // Added up here because `query` is moved from on the next line.
        m_seenBytes += path.size() + query.size();
        m_seen.push_back(SeenRequest{method, path, std::move(query)});
        // Drops the oldest until both bounds hold. A request bigger than the byte bound goes too:
        // with a bound of 100, one of 120 bytes leaves the log empty.
        while (!m_seen.empty() && (m_seen.size() > m_maxKeptRequests || m_seenBytes > m_maxKeptQueryBytes)) {
            m_seenBytes -= m_seen.front().path.size() + m_seen.front().query.size();
            m_seen.pop_front();
        }
        auto f = m_faults.find(path);
        if (f != m_faults.end()) fault = f->second;
        for (const Route& r : m_routes)
            if (r.method == method && r.path == path) handler = r.handler;
    }
    switch (fault) {
        case Fault::ServerError:
            res.status = 500;
            res.set_content("internal error", "text/plain");
            return;
        case Fault::Garbage:
            res.status = 200;
            res.set_content("<html>not what you asked for</html>", "text/html");
            return;
        case Fault::Truncated: {
            res.status = 200;
            const size_t announced = 4096;
            // The first call, at offset 0, sends 2048 of the 4096 announced bytes; the next comes
            // with offset 2048 and returns false, so the client sees the body break off halfway.
            res.set_content_provider(announced, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;  // drop the connection
                                         const std::string half(2048, '{');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
            return;
        }
        case Fault::None:
            break;
    }
    if (!handler) {
        // Said aloud: a request the portal does not serve is a screen left without its answer.
        std::fprintf(stderr, "devportal: no route for %s %s\n", method.c_str(), path.c_str());
        res.status = 404;
        res.set_content("no such route", "text/plain");
        return;
    }
    handler(req, res);
}

void DevPortal::serveConfig(const httplib::Request&, httplib::Response& res) {
    std::string body = configJson();
    std::string key;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        key = m_configKey.empty() ? std::string(ModuleSettings::kConfigKey) : m_configKey;
    }
    xorScramble(body, key);
    res.status = 200;
    res.set_content(body, "application/octet-stream");
}

// Builds the JSON from its arguments alone and locks nothing, as configJson holds m_mutex around
// the call. Links are made from `host` so that they lead back to this portal.
std::string DevPortal::defaultConfig(const std::string& host, const PortalOptions& options) {
    rapidjson::Document d;
    d.SetObject();
    auto& a = d.GetAllocator();
    // Copies the text into the document's allocator, because many of the strings passed in are
    // temporaries. Literals given straight to AddMember are merely referenced, which works as they
    // outlive the document.
    auto str = [&a](const std::string& s) { return rapidjson::Value(s.c_str(), a); };
    auto ints = [&a](std::initializer_list<int> values) {
        rapidjson::Value v(rapidjson::kArrayType);
        for (int x : values) v.PushBack(x, a);
        return v;
    };

    rapidjson::Value servers(rapidjson::kObjectType);
    rapidjson::Value taiXiu(rapidjson::kObjectType);
    rapidjson::Value miniPoker(rapidjson::kObjectType);
    taiXiu.AddMember("GameList", 1, a);
    miniPoker.AddMember("GameList", 1, a);
    for (const char* game : kGameKeys) {
        // A game listed in gamePorts gets its own port and the others share gamePort. The port
        // goes in the last field, after the address and a 0.
        auto it = options.gamePorts.find(game);
        const uint16_t port = it != options.gamePorts.end() ? it->second : options.gamePort;
        servers.AddMember(str(game), str("127.0.0.1:0:" + std::to_string(port)), a);
        taiXiu.AddMember(str(game), rapidjson::Value(1), a);
        miniPoker.AddMember(str(game), rapidjson::Value(1), a);
    }
    taiXiu.AddMember("Tut", "Đặt cửa Tài hoặc Xỉu trước khi hết giờ.", a);
    taiXiu.AddMember("Time", ints({50, 15}), a);
    rapidjson::Value miniGame(rapidjson::kObjectType);
    // AddMember moves a value and leaves its source null, so each part must be complete before it
    // is attached, inner ones first.
    miniGame.AddMember("TaiXiu", taiXiu, a);
    miniGame.AddMember("Minipoker", miniPoker, a);
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("news", rapidjson::Value(rapidjson::kObjectType), a);
    info.AddMember("server", servers, a);
    info.AddMember("MiniGame", miniGame, a);
    d.AddMember("info", info, a);

    rapidjson::Value version(rapidjson::kObjectType);
    version.AddMember("v", 1, a);
    version.AddMember("s", str("http://" + host + "/store"), a);
    d.AddMember("v", version, a);
    rapidjson::Value notice(rapidjson::kObjectType);
    notice.AddMember("m", 0, a);
    notice.AddMember("msg", "", a);
    notice.AddMember("l", "", a);
    d.AddMember("m", notice, a);

    d.AddMember("pd", str(host), a);
    d.AddMember("ad", str(host), a);
    d.AddMember("md", str(host), a);
    // The %s is sent as it stands; nothing here fills it in.
    d.AddMember("apid", str("http://" + host + "/notice.php?sk=%s"), a);
    d.AddMember("p", 1, a);
    d.AddMember("er", 1, a);
    d.AddMember("g1", 10, a);
    d.AddMember("g0", 200, a);
    d.AddMember("daily_gift", ints({1000, 2000, 3000, 4000, 5000, 6000, 10000}), a);
    d.AddMember("gk_trans_min", 10000, a);
    d.AddMember("gk_fee", "0%", a);
    d.AddMember("app_id", "com.dravik.card", a);
    d.AddMember("fb_app_id", "100000000000000", a);
    d.AddMember("fb_url", str("http://" + host + "/page"), a);
    d.AddMember("dis_iap", 0, a);
    d.AddMember("phone", "19000000", a);
    d.AddMember("cskh_id", 1, a);
    d.AddMember("tranfer_gold", 1, a);
    // Without a backup host the portal names itself.
    d.AddMember("bip", str(options.backupHost.empty() ? host : options.backupHost), a);
    d.AddMember("off_sk", 0, a);
    d.AddMember("off_e", 1, a);
    d.AddMember("off_dt", 0, a);
    d.AddMember("enable_loginfb", 1, a);
    d.AddMember("auto_chattx", 0, a);
    d.AddMember("off_chattx", 1, a);
    d.AddMember("sims", str("http://" + host + "/help/"), a);
    d.AddMember("dt_limit", 0, a);
    d.AddMember("iap", ints({10000, 50000, 100000}), a);
    d.AddMember("iap_usd", ints({1, 5, 10}), a);
    d.AddMember("off_hd", 0, a);
    d.AddMember("tranfer_note", "Phí chuyển vàng 2%.", a);
    d.AddMember("off_gamelist", 0, a);
    d.AddMember("pay_note", "", a);
    rapidjson::Value amounts(rapidjson::kArrayType);
    for (int vendor : {1, 2, 3}) {
        // PushBack moves the entry away, so each pass needs a new one.
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", vendor, a);
        entry.AddMember("amount", ints({10000, 20000, 50000, 100000}), a);
        amounts.PushBack(entry, a);
    }
    d.AddMember("pay_amount", amounts, a);
    d.AddMember("pay_new", 0, a);

    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    d.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}

}  // namespace devportal
