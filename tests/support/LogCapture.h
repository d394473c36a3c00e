#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

// Captures every engine log line of every level (the network and HTTP threads' too) from
// construction until destruction; nothing reaches stderr meanwhile. Needs only the engine, so
// engine tests use it as well. Also the way to keep a test's expected failures quiet.
class LogCapture {
public:
    LogCapture() {
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    bool contains(const std::string& needle) const { return count(needle) > 0; }
    // Lines holding `needle`.
    size_t count(const std::string& needle) const {
        size_t n = 0;
        for (const std::string& line : lines())
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }
    // The whole log, one line after the other.
    std::string text() const {
        std::string out;
        for (const std::string& line : lines()) out += line + "\n";
        return out;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }
    // Prints the captured lines, to explain a failure.
    void dump() const {
        for (const std::string& line : lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace testsupport
