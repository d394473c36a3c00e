#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/HttpTransport.h"

namespace eng {

class Scheduler;

// Sends requests one at a time, in FIFO order, on one worker thread, and hands each answer to
// its callback on the main thread, in completion order, from a timer (interval 0) on the scheduler
// its delivery source names: the director installs the source and attaches the timer at start-up,
// ahead of the module's timers, and a send attaches it again if it went. The request and its
// callback target stay retained until the callback has returned. Call everything but escape()
// and urlForLog() from the main thread.
class HttpClient {
public:
    static HttpClient* getInstance();
    // The scheduler answers are delivered on, asked at every send; none set, answers wait for
    // dispatchResponses().
    static void setDeliverySource(std::function<Scheduler*()> source);
    // Cancels everything pending (no callbacks) and joins the worker. Safe from a callback.
    static void destroyInstance();

    void send(HttpRequest* request);

    // Replaces the transport (CurlTransport by default); what is pending is cancelled first.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport* getTransport();

    // Runs the callbacks of every answer that has arrived. The scheduler timer calls it; tests
    // without a director may call it themselves.
    void dispatchResponses();
    // Drops every pending request and undelivered answer without calling back (end of the app).
    void cancelAll();
    // Puts the delivery timer on the scheduler unless it is there already.
    void attachDelivery(Scheduler* scheduler);
    bool isDeliveryAttached(const Scheduler* scheduler) const;
    // Requests sent whose callback has not run yet.
    size_t getPendingCount() const { return m_inFlight.size(); }
    // Blocks until at least one answer waits for delivery or `timeoutMs` passes (tests).
    bool waitForResponse(int64_t timeoutMs);

    // Percent-encodes everything but A-Z a-z 0-9 - . _ ~ (upper-case hex).
    static std::string escape(const std::string& text);
    // The URL without its query string, for log lines.
    static std::string urlForLog(const std::string& url);

private:
    struct Job {
        uint64_t id = 0;
        HttpTransportRequest data;
    };
    struct Done {
        uint64_t id = 0;
        HttpTransportResult result;
    };
    struct InFlight {
        RefPtr<HttpRequest> request;
        RefPtr<Ref> target;
    };

    HttpClient() = default;
    ~HttpClient();
    static std::function<Scheduler*()>& deliverySource();
    void ensureDelivery();
    void ensureWorker();
    void stopWorker();
    void workerLoop();
    void deliver(InFlight& entry, HttpTransportResult& result);
    // Queues an answer for the next delivery; any thread.
    void pushDone(uint64_t id, HttpTransportResult result);
    void adopt(HttpTransport* transport);

    std::unique_ptr<HttpTransport> m_transport;

    // Shared with the worker.
    std::mutex m_mutex;
    std::condition_variable m_jobReady;
    std::condition_variable m_doneReady;
    std::deque<Job> m_jobs;
    std::deque<Done> m_done;
    bool m_stop = false;
    std::atomic<bool> m_abort{false};
    std::thread m_worker;

    // Main thread only.
    std::unordered_map<uint64_t, InFlight> m_inFlight;
    uint64_t m_nextId = 1;
    uint64_t m_generation = 0;
    int m_dispatchDepth = 0;
    bool m_destroyRequested = false;
    Scheduler* m_deliveryScheduler = nullptr;  // where the delivery timer was put
};

}  // namespace eng
