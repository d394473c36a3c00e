#include "com/security/network/SocketEV.h"

#include "com/security/model/ScreenPort.h"
#include "com/security/network/DefaultSocket.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/PacketFactory.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {
constexpr size_t kReadChunk = 5000;
SocketEV* g_instance = nullptr;
}  // namespace

SocketEV* SocketEV::getInstance() {
    if (!g_instance) {
        g_instance = new SocketEV();
        eng::Director::getInstance()->getScheduler()->schedule(
            g_instance, schedule_selector(SocketEV::dispatchResponseCallbacks), 0);
    }
    return g_instance;
}

void SocketEV::destroyInstance() {
    if (!g_instance) return;
    SocketEV* s = g_instance;
    g_instance = nullptr;
    // The scheduler may let go of its reference only at its next tick: stop everything now.
    s->shutdown();
    eng::Director::getInstance()->getScheduler()->unschedule(
        schedule_selector(SocketEV::dispatchResponseCallbacks), s);
    s->release();
}

SocketEV::SocketEV() {
    m_thread = std::thread([this] { networkLoop(); });
}

SocketEV::~SocketEV() {
    shutdown();
}

void SocketEV::shutdown() {
    std::shared_ptr<CommonSocket> open;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_stop = true;
        ++m_attempt;
        m_attemptNow = m_attempt;
        open = m_socket;
    }
    m_stateChanged.notify_all();
    attemptChanged();
    if (open) open->closeSocket();
    if (m_thread.joinable()) m_thread.join();
    m_phase = Phase::Idle;
    m_mainAttempt = 0;
    m_listener.reset();
    m_clientListener.reset();
    m_retired.clear();
    clearSendQueue();
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_statusQueue.clear();
    m_receiveQueue.clear();
    m_receiveBytes = 0;
}

// ---------------------------------------------------------------- main thread

void SocketEV::connect(const std::string& host, int port) {
    showCover();
    setEndPoint(host, port);
}

void SocketEV::setEndPoint(const std::string& host, int port) {
    if (m_phase != Phase::Idle) return;
    m_requestedHost = host;
    m_requestedPort = port;
    m_phase = Phase::Connecting;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_mainAttempt = ++m_attempt;
        m_attemptNow = m_attempt;
        m_request = Request{host, port, m_mainAttempt, true};
    }
    m_stateChanged.notify_all();
}

bool SocketEV::closeCurrent() {
    if (m_phase == Phase::Idle) return false;
    m_phase = Phase::Idle;
    m_mainAttempt = 0;
    uint64_t untaken = 0;
    std::shared_ptr<CommonSocket> open;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_request.pending) untaken = m_request.attempt;
        ++m_attempt;  // the network thread sees its attempt is over
        m_attemptNow = m_attempt;
        m_request.pending = false;
        open = m_socket;
    }
    m_stateChanged.notify_all();
    attemptChanged();
    // Ends the network thread's connect or read at once.
    if (open) open->closeSocket();
    // An attempt the network thread never took up ends here, as one it dropped would.
    if (untaken) pushStatus(StatusKind::Closed, untaken);
    return true;
}

void SocketEV::disconnect() {
    if (!closeCurrent()) return;
    // Nobody hears of this close: the keep-alive must not report it as a loss later.
    DisconnectDetector::getInstance()->stop();
    clearSendQueue();
    dropListeners();
    m_gameId.clear();
}

void SocketEV::actionDisconnect() {
    closeCurrent();
    DisconnectDetector::getInstance()->stop();
    clearSendQueue();
    dropListeners();
    m_gameId.clear();
}

void SocketEV::onDisconnected(int code) {
    // A keep-alive time-out or a failed send: the socket goes too, so the next connect can start.
    closeCurrent();
    m_gameId.clear();
    clearSendQueue();
    ClientListener* lobby = m_listener.get();
    ClientListener* game = m_clientListener.get();
    // Both hear of the loss even when the first installs the pair of the next connection; a
    // replaced listener lives until the delivery returns.
    ++m_delivering;
    if (lobby) lobby->onDisconnected(code);
    if (game) game->onDisconnected(code);
    --m_delivering;
    if (!lobby && !game) hideCover();
    // A listener may have installed a new pair for the next connection: keep that one.
    if (m_listener.get() == lobby) retire(std::move(m_listener));
    if (m_clientListener.get() == game) retire(std::move(m_clientListener));
    if (m_delivering == 0) m_retired.clear();
}

void SocketEV::setListener(ClientListener* lobby, ClientListener* game) {
    if (m_listener.get() != lobby) {
        retire(std::move(m_listener));
        m_listener.reset(lobby);
    }
    if (m_clientListener.get() != game) {
        retire(std::move(m_clientListener));
        m_clientListener.reset(game);
    }
    if (m_delivering == 0) m_retired.clear();
}

void SocketEV::removeAllListener() {
    dropListeners();
    if (m_delivering == 0) m_retired.clear();
}

void SocketEV::retire(std::unique_ptr<ClientListener> listener) {
    if (listener) m_retired.push_back(std::move(listener));
}

void SocketEV::dropListeners() {
    retire(std::move(m_listener));
    retire(std::move(m_clientListener));
    if (m_delivering == 0) m_retired.clear();
}

void SocketEV::reconnect() {
    if (!isDoConnection()) return;
    std::string host = m_requestedHost;
    int port = m_requestedPort;
    closeCurrent();
    connect(host, port);
}

void SocketEV::send(CPacket* packet) {
    if (!packet) return;
    if (m_phase != Phase::Connected) {
        ENG_LOGW("SocketEV: send dropped: command %d: no connection", packet->commandId);
        return;
    }
    std::vector<char> frame = PacketFactory::packPacket(*packet);
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_sendQueue.push_back(std::move(frame));
    }
    flushSendQueue();
}

void SocketEV::flushSendQueue() {
    std::shared_ptr<CommonSocket> open;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_socketOpen && m_socketAttempt == m_mainAttempt) open = m_socket;
    }
    if (!open) {
        // Lost on the network thread; its status follows on a later frame.
        ENG_LOGW("SocketEV: send dropped: connection already closed");
        clearSendQueue();
        return;
    }
    for (;;) {
        std::vector<char> frame;
        {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            if (m_sendQueue.empty()) return;
            frame = std::move(m_sendQueue.front());
            m_sendQueue.pop_front();
        }
        const int size = static_cast<int>(frame.size());
        // A frame written in part would leave the stream cut: that counts as a failure too.
        if (open->sendData(frame.data(), size) != size) {
            ENG_LOGW("SocketEV: write failed: command frame of %d bytes", size);
            open.reset();
            onDisconnected(0);
            return;
        }
    }
}

void SocketEV::clearSendQueue() {
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_sendQueue.clear();
}

void SocketEV::dispatchResponseCallbacks(float) {
    ++m_delivering;
    bool haveStatus = false;
    Status status{StatusKind::Closed, 0};
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        if (!m_statusQueue.empty()) {
            const Status& front = m_statusQueue.front();
            // The end of the open connection waits for the packets that came before it, so what
            // the server said last (a refusal, a kick) is heard before the loss. Attempts only
            // grow, so the newest queued packet tells whether one of this connection is left.
            const bool end = front.kind == StatusKind::Lost || front.kind == StatusKind::Closed;
            const bool packetsLeft =
                !m_receiveQueue.empty() && m_receiveQueue.back().attempt == front.attempt;
            if (!(end && front.attempt == m_mainAttempt && packetsLeft)) {
                status = front;
                m_statusQueue.pop_front();
                haveStatus = true;
            }
        }
    }
    if (haveStatus) deliverStatus(status);

    CPacket packet;
    bool havePacket = false;
    size_t stale = 0;
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        while (!m_receiveQueue.empty() && !havePacket) {
            Received& r = m_receiveQueue.front();
            // Packets wait for their connection's status; those of a closed attempt are dropped.
            if (r.attempt == m_mainAttempt && m_phase != Phase::Connected) break;
            if (r.attempt == m_mainAttempt) {
                packet = std::move(r.packet);
                havePacket = true;
            } else {
                ++stale;
            }
            m_receiveBytes -= r.cost;
            m_receiveQueue.pop_front();
        }
    }
    if (havePacket || stale) m_receiveSpace.notify_all();
    if (stale) ENG_LOGD("SocketEV: %zu packets of a closed connection dropped", stale);
    if (havePacket) deliverPacket(&packet);
    --m_delivering;
    if (m_delivering == 0) m_retired.clear();
}

void SocketEV::deliverStatus(const Status& status) {
    if (status.attempt != m_mainAttempt) {
        // The end of a connection the main thread already closed: it reaches no listener.
        if ((status.kind == StatusKind::Lost || status.kind == StatusKind::Closed) &&
            m_phase == Phase::Idle && !m_listener && !m_clientListener)
            hideCover();
        return;
    }
    switch (status.kind) {
        case StatusKind::Connected: {
            m_phase = Phase::Connected;
            ENG_LOGI("SocketEV: EV_STATUS_CONNECT_SUCCESS");
            ClientListener* game = m_clientListener.get();
            if (m_listener) m_listener->onFinishConnect(true);
            if (m_clientListener && m_clientListener.get() == game && m_phase == Phase::Connected)
                m_clientListener->onFinishConnect(true);
            if (m_clientListener) lastGameKey.clear();
            break;
        }
        case StatusKind::Failed: {
            m_phase = Phase::Idle;
            m_mainAttempt = 0;
            ClientListener* game = m_clientListener.get();
            if (m_listener) m_listener->onFinishConnect(false);
            if (m_clientListener && m_clientListener.get() == game) m_clientListener->onFinishConnect(false);
            break;
        }
        case StatusKind::Lost:
        case StatusKind::Closed:
            onDisconnected(3);
            break;
    }
}

void SocketEV::deliverPacket(CPacket* packet) {
    const uint64_t attempt = m_mainAttempt;
    DisconnectDetector::getInstance()->rewind();
    ClientListener* game = m_clientListener.get();
    if (m_listener) m_listener->onReceived(packet);
    // The lobby listener may have closed the connection or installed another pair.
    if (m_clientListener && m_clientListener.get() == game && m_mainAttempt == attempt)
        m_clientListener->onReceived(packet);
}

void SocketEV::setConnectTimeout(float seconds) {
    m_connectTimeoutMs = static_cast<int>(seconds * 1000.0f);
}

void SocketEV::setSocketFactory(SocketFactory factory) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_socketFactory = std::move(factory);
}

void SocketEV::setReceiveQueueLimit(size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveLimit = bytes;
        m_receivePeak = m_receiveBytes;
    }
    m_receiveSpace.notify_all();
}

size_t SocketEV::getReceiveQueuePeak() const {
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receivePeak;
}

void SocketEV::attemptChanged() {
    // Taking the lock orders this with a waiter's check, so its wake-up is not lost.
    { std::lock_guard<std::mutex> lock(m_receiveMutex); }
    m_receiveSpace.notify_all();
}

void SocketEV::showCover() {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kNoTimeOut);
}

void SocketEV::hideCover() {
    ScreenPort::get()->stopWaitingScreen();
}

std::string SocketEV::char_2_str(const char* bytes, int n) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        s += digits[b >> 4];
        s += digits[b & 15];
        s += ' ';
    }
    return s;
}

void logPacketDropped(const char* who, const CPacket& packet) {
    ENG_LOGW("%s: packet dropped: command %d, body %d bytes", who, packet.commandId, packet.getCapacity());
}

CPacket payloadOf(const CPacket& delivered) {
    CPacket copy(delivered.getData(), delivered.getCapacity());
    copy.parseHeader();
    return copy;
}

// ---------------------------------------------------------------- network thread

void SocketEV::pushStatus(StatusKind kind, uint64_t attempt) {
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_statusQueue.push_back(Status{kind, attempt});
}

bool SocketEV::queueReceived(CPacket&& packet, uint64_t attempt) {
    const size_t cost = static_cast<size_t>(packet.getCapacity()) + kReceivedPacketOverhead;
    std::unique_lock<std::mutex> lock(m_receiveMutex);
    // While the queue is full nothing more is read: the server's sends stall in its TCP window.
    m_receiveSpace.wait(lock, [&] {
        return m_receiveBytes == 0 || m_receiveBytes + cost <= m_receiveLimit || m_attemptNow != attempt;
    });
    if (m_attemptNow != attempt) return false;
    m_receiveQueue.push_back(Received{attempt, cost, std::move(packet)});
    m_receiveBytes += cost;
    if (m_receiveBytes > m_receivePeak) m_receivePeak = m_receiveBytes;
    return true;
}

std::shared_ptr<CommonSocket> SocketEV::makeSocket() {
    SocketFactory factory;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        factory = m_socketFactory;
    }
    if (factory) return factory(this);
    return std::make_shared<DefaultSocket>(this, m_connectTimeoutMs.load());
}

void SocketEV::networkLoop() {
    for (;;) {
        Request req;
        {
            std::unique_lock<std::mutex> lock(m_stateMutex);
            m_stateChanged.wait(lock, [this] { return m_stop || m_request.pending; });
            if (m_stop) break;
            req = m_request;
            m_request.pending = false;
        }
        std::shared_ptr<CommonSocket> sock = makeSocket();
        if (!sock) {
            ENG_LOGE("SocketEV: connect to %s:%d failed: no socket", eng::logEscape(req.host).c_str(),
                     req.port);
            pushStatus(StatusKind::Failed, req.attempt);
            continue;
        }
        bool dropped = false;
        bool stopping = false;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            stopping = m_stop;
            if (m_stop || m_attempt != req.attempt) {
                dropped = true;
            } else {
                // Published before connecting, so a close can cut the connect short.
                m_socket = sock;
                m_socketAttempt = req.attempt;
                m_socketOpen = false;
            }
        }
        bool connected = false;
        if (!dropped) {
            connected = sock->connectSocket(req.host.c_str(), req.port);
            std::lock_guard<std::mutex> lock(m_stateMutex);
            stopping = m_stop;
            dropped = m_stop || m_attempt != req.attempt;
            if (connected && !dropped) {
                m_socketOpen = true;
            } else if (m_socket == sock) {
                m_socket.reset();
            }
        }
        if (dropped) {
            // Closed or switched while connecting: like the close of an open connection, it
            // reaches no listener and only takes the cover down when nothing else is wanted.
            sock->closeSocket();
            if (!stopping) pushStatus(StatusKind::Closed, req.attempt);
            continue;
        }
        if (!connected) {
            ENG_LOGW("SocketEV: connect to %s:%d failed", eng::logEscape(req.host).c_str(), req.port);
            pushStatus(StatusKind::Failed, req.attempt);
            continue;
        }
        ENG_LOGI("SocketEV: connected to %s:%d", eng::logEscape(req.host).c_str(), req.port);
        pushStatus(StatusKind::Connected, req.attempt);
        const bool lost = readLoop(*sock, req.attempt);
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (m_socket == sock) {
                m_socket.reset();
                m_socketOpen = false;
            }
        }
        sock->closeSocket();
        sock.reset();
        pushStatus(lost ? StatusKind::Lost : StatusKind::Closed, req.attempt);
    }
}

bool SocketEV::readLoop(CommonSocket& socket, uint64_t attempt) {
    FrameAccumulator accumulator;  // each connection starts empty
    std::vector<char> buf(kReadChunk);
    for (;;) {
        const int got = socket.readData(buf, static_cast<int>(kReadChunk));
        // A close of this attempt shuts the socket down, which ends the read.
        if (cancelled(attempt)) return false;
        if (got <= 0) {
            ENG_LOGI("SocketEV: read error: %s", got == 0 ? "closed by the server" : "read failed");
            return true;
        }
        if (static_cast<size_t>(got) > buf.size()) {
            ENG_LOGW("SocketEV: read error: %d bytes reported for a read of %zu", got, buf.size());
            return true;
        }
        // Frames are cut straight out of the read; only an unfinished one is copied aside.
        accumulator.lend(buf.data(), static_cast<size_t>(got));
        for (;;) {
            const char* frame = nullptr;
            size_t frameSize = 0;
            FrameAccumulator::Next next = accumulator.next(frame, frameSize);
            if (next == FrameAccumulator::Next::NeedMore) break;
            if (next == FrameAccumulator::Next::Invalid) {
                ENG_LOGW("SocketEV: read error: frame length out of range");
                return true;
            }
            PacketFactory::FrameError error = PacketFactory::FrameError::None;
            // The packet copies its body once, from the read or from the inflater.
            CPacket packet;
            if (!PacketFactory::decode(frame, frameSize, packet, &error)) {
                if (error == PacketFactory::FrameError::Inflate) {
                    ENG_LOGW("SocketEV: read error: compressed body of %zu bytes does not inflate",
                             frameSize);
                    return true;
                }
                ENG_LOGW("SocketEV: frame of %zu bytes dropped: body shorter than its header", frameSize);
                continue;
            }
            if (!queueReceived(std::move(packet), attempt)) return false;
        }
    }
}
