/*
 * Carries requests from the main thread to a transport and brings the answers back to their
 * callbacks. send() records the request in m_inFlight and either queues a job for the worker or
 * performs it on the spot; answers collect in m_done until dispatchResponses() matches them to
 * m_inFlight by id. m_mutex guards the two queues and m_stop, while m_inFlight is touched by the
 * main thread alone. Cancelling joins the worker before anything it uses is dropped.
 */
#include "engine/base/HttpClient.h"

#include <chrono>

#include "engine/base/CurlTransport.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {
namespace {
HttpClient* g_instance = nullptr;
// Together with the client's address, this key identifies the timer when it is scheduled, looked
// up or removed.
constexpr const char* kDeliveryKey = "HttpClient.dispatchResponses";
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (g_instance == nullptr) g_instance = new HttpClient();
    return g_instance;
}

void HttpClient::destroyInstance() {
    HttpClient* client = g_instance;
    // Cleared first, so getInstance() makes a new client even while the old one is still
    // unwinding.
    g_instance = nullptr;
    if (client == nullptr) return;
    if (client->m_dispatchDepth > 0) {
        // Called from a callback: finish unwinding the delivery loop first.
        client->cancelAll();
        client->m_destroyRequested = true;
        return;
    }
    delete client;
}

HttpClient::~HttpClient() {
    cancelAll();
    // The timer's lambda holds a plain this, so it must not outlive the client.
    if (m_deliveryScheduler) m_deliveryScheduler->unschedule(kDeliveryKey, this);
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    // Joins the worker, which holds a plain pointer to the old transport, before that transport is
    // destroyed. A null transport makes getTransport() create the default at its next call.
    cancelAll();
    m_transport = std::move(transport);
    adopt(m_transport.get());
}

HttpTransport* HttpClient::getTransport() {
    if (!m_transport) {
        m_transport = std::make_unique<CurlTransport>();
        adopt(m_transport.get());
    }
    return m_transport.get();
}

void HttpClient::adopt(HttpTransport* transport) {
    if (transport)
        transport->setCompletion(
            [this](uint64_t id, HttpTransportResult result) { pushDone(id, std::move(result)); });
}

void HttpClient::pushDone(uint64_t id, HttpTransportResult result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.push_back(Done{id, std::move(result)});
    m_doneReady.notify_all();
}

void HttpClient::setDeliverySource(std::function<Scheduler*()> source) {
    deliverySource() = std::move(source);
}

std::function<Scheduler*()>& HttpClient::deliverySource() {
    // Belongs to no instance, so the source survives destroyInstance() and serves the next client
    // too.
    static std::function<Scheduler*()> source;
    return source;
}

void HttpClient::ensureDelivery() {
    // Checked on every send: a director purge drops every timer, ours included.
    if (deliverySource()) attachDelivery(deliverySource()());
}

void HttpClient::attachDelivery(Scheduler* scheduler) {
    if (scheduler == nullptr || isDeliveryAttached(scheduler)) return;
    // Removes the timer from the previous scheduler, so that only one drives delivery.
    if (m_deliveryScheduler && m_deliveryScheduler != scheduler)
        m_deliveryScheduler->unschedule(kDeliveryKey, this);
    m_deliveryScheduler = scheduler;
    scheduler->schedule([this](float) { dispatchResponses(); }, static_cast<void*>(this), 0.0f,
                        Scheduler::kRepeatForever, 0.0f, false, kDeliveryKey);
}

bool HttpClient::isDeliveryAttached(const Scheduler* scheduler) const {
    return scheduler != nullptr && scheduler->isScheduled(kDeliveryKey, static_cast<const void*>(this));
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr) return;
    const uint64_t id = m_nextId++;
    // The entry must exist before delivery, since dispatchResponses() skips ids it cannot find
    // here. It also retains the request and target.
    InFlight& entry = m_inFlight[id];
    entry.request = request;
    entry.target = request->getTarget();

    Job job;
    job.id = id;
    job.data.id = id;
    job.data.type = request->getRequestType();
    job.data.url = request->getUrl();
    job.data.body.assign(request->getRequestData().begin(), request->getRequestData().end());
    job.data.tag = request->getTag();
    ENG_LOGD("HttpClient: %s %s", httpMethodName(job.data.type), urlForLog(job.data.url).c_str());

    ensureDelivery();
    // Must come before ensureWorker(): workerLoop() reads m_transport once, when the thread
    // starts.
    HttpTransport* transport = getTransport();
    if (!transport->runsOnWorker()) {
        HttpTransportResult result = transport->perform(job.data, m_abort);
        // Queued rather than delivered here, so the callback does not run inside send(). A
        // deferred answer comes later through the completion set in adopt().
        if (!result.deferred) pushDone(id, std::move(result));
        return;
    }
    ensureWorker();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_jobReady.notify_one();
}

void HttpClient::ensureWorker() {
    // After stopWorker() has joined the thread it is no longer joinable, so the next send starts a
    // fresh one.
    if (m_worker.joinable()) return;
    m_worker = std::thread([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
    HttpTransport* transport = m_transport.get();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_jobReady.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Never hold the lock across the exchange.
        lock.unlock();
        HttpTransportResult result = transport->perform(job.data, m_abort);
        lock.lock();
        // A stop during the exchange discards its result. The flag is still set here because
        // stopWorker() resets it only after the join.
        if (m_stop) return;
        if (result.deferred) continue;
        // Pushed directly because the lock is already held; pushDone() would lock the same mutex
        // again.
        m_done.push_back(Done{job.id, std::move(result)});
        m_doneReady.notify_all();
    }
}

void HttpClient::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep. The lock is released before the join, as the worker needs it to finish.
        m_stop = true;
        m_jobs.clear();
    }
    m_abort = true;
    m_jobReady.notify_all();
    if (m_worker.joinable()) m_worker.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.clear();
    // Reset after the join, so the client can be used again.
    m_stop = false;
    m_abort = false;
}

void HttpClient::cancelAll() {
    stopWorker();
    ++m_generation;
    // Released here, on the main thread, without calling back.
    std::unordered_map<uint64_t, InFlight> dropped;
    // Ids are not reused, so a deferred answer arriving after this finds no entry and is skipped.
    dropped.swap(m_inFlight);
    if (!dropped.empty()) ENG_LOGI("HttpClient: cancelled %zu pending requests", dropped.size());
}

bool HttpClient::waitForResponse(int64_t timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_doneReady.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return !m_done.empty(); });
}

void HttpClient::dispatchResponses() {
    std::deque<Done> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the whole queue lets callbacks run without the lock, which send() needs. Answers
        // queued by those callbacks wait for the next dispatch.
        batch.swap(m_done);
    }
    const uint64_t generation = m_generation;
    ++m_dispatchDepth;
    for (Done& done : batch) {
        // A callback that cancelled everything also cancelled the rest of this batch.
        if (m_generation != generation) break;
        auto it = m_inFlight.find(done.id);
        if (it == m_inFlight.end()) continue;
        // Moved out before the callback, so the request and target stay retained even if the
        // callback empties m_inFlight.
        InFlight entry = std::move(it->second);
        m_inFlight.erase(it);
        deliver(entry, done.result);
    }
    --m_dispatchDepth;
    // Only the outermost dispatch may delete the client, and no member may be touched afterwards.
    if (m_dispatchDepth == 0 && m_destroyRequested) delete this;
}

void HttpClient::deliver(InFlight& entry, HttpTransportResult& result) {
    HttpRequest* request = entry.request.get();
    RefPtr<HttpResponse> response;
    {
        auto* made = new HttpResponse(request);
        response = made;
        // Gives up the creation reference; the RefPtr keeps the response until deliver() returns,
        // and a callback that needs it longer must retain it.
        made->release();
    }
    // Status 204 succeeds; 304 and 404 fail, with "status 404" as the error if the transport gave
    // none.
    const bool ok = result.done && result.statusCode >= 200 && result.statusCode < 300;
    response->setSucceed(ok);
    response->setResponseCode(result.statusCode);
    response->setResponseData(std::move(result.body));
    if (!ok && result.error.empty()) result.error = "status " + std::to_string(result.statusCode);
    if (!ok) {
        ENG_LOGW("HttpClient: %s %s failed: %s", httpMethodName(request->getRequestType()),
                 urlForLog(request->getUrl()).c_str(), logEscape(result.error).c_str());
    }
    response->setErrorBuffer(ok ? std::string() : std::move(result.error));

    if (entry.target && request->getSelector() != nullptr) {
        (entry.target.get()->*(request->getSelector()))(this, response.get());
    } else if (request->getCallback()) {
        // Copied: the callback may set another one on the same request.
        HttpResponseCallback callback = request->getCallback();
        callback(this, response.get());
    }
}

std::string HttpClient::escape(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // unsigned char keeps c >> 4 within 0 to 15 for bytes above 0x7F. "a/b c" becomes "a%2Fb%20c".
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string HttpClient::urlForLog(const std::string& url) {
    const size_t cut = url.find_first_of("?#");
    return logEscape(cut == std::string::npos ? url : url.substr(0, cut));
}

}  // namespace eng
