#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace devportal {

// The portal's connections, each on a thread of its own (up to `maxThreads`; beyond that they
// wait in turn), so idle or slow clients hold up nobody but themselves.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t maxThreads);
    ~ConnectionThreads() override;
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

private:
    void run(std::function<void()> fn);

    const size_t m_maxThreads;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_waiting;
    std::list<std::thread> m_threads;
    std::list<std::thread::id> m_finished;  // threads that ended and wait to be joined
    size_t m_running = 0;
};

}  // namespace devportal
