/*
 * Runs each connection's job on a new thread while fewer than m_maxThreads are busy and queues the
 * rest, which running threads take over in order. m_mutex guards the lists and the count; a thread
 * cannot join itself, so it posts its id for enqueue, or leaves the join to shutdown.
 */
#include "ConnectionThreads.h"

#include <algorithm>

namespace devportal {

// With a limit of 0 every job would be queued and no thread would ever start to take it.
ConnectionThreads::ConnectionThreads(size_t maxThreads) : m_maxThreads(std::max<size_t>(1, maxThreads)) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Threads that ended are joined here, so their number stays that of live connections.
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        auto done = std::find(m_finished.begin(), m_finished.end(), it->get_id());
        if (done != m_finished.end()) {
            // Joining under m_mutex cannot deadlock: a thread posts its id in its last locked
            // section.
            it->join();
            m_finished.erase(done);
            it = m_threads.erase(it);
        } else {
            ++it;
        }
    }
    if (m_running >= m_maxThreads) {
        m_waiting.push_back(std::move(fn));
        return;
    }
    ++m_running;
    m_threads.emplace_back([this, f = std::move(fn)]() mutable { run(std::move(f)); });
}

void ConnectionThreads::run(std::function<void()> fn) {
    for (;;) {
        fn();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waiting.empty()) {
            --m_running;
            m_finished.push_back(std::this_thread::get_id());
            m_idle.notify_all();
            return;
        }
        fn = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
}

void ConnectionThreads::shutdown() {
    std::list<std::thread> threads;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // This also drains the queue, as a thread gives up its slot only once m_waiting is empty.
        m_idle.wait(lock, [this] { return m_running == 0; });
        threads.swap(m_threads);
        m_finished.clear();
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace devportal
