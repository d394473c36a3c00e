/*
 * Formats a message, then under one mutex passes it to the sink if there is one, or else prints it
 * to stderr when its level reaches the minimum. The sink sees every level and runs with the mutex
 * held, so it must not log or change the settings itself.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_logMutex;
LogSink g_sink;
LogLevel g_minLevel = LogLevel::Info;
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}
}  // namespace

void logPrint(LogLevel level, const char* fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 2047 characters and still terminated.
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_sink) {
        g_sink(level, buf);
        return;
    }
    if (level < g_minLevel) return;
    fprintf(stderr, "[%s] %s\n", levelName(level), buf);
}

void setLogLevel(LogLevel min) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_minLevel = min;
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_sink = std::move(sink);
}

std::string logEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // A newline becomes the four characters \x0a; bytes from 0x80 up pass unchanged, which
        // keeps UTF-8 intact.
        if (c < 0x20 || c == 0x7f) {
            char esc[8];
            snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace eng
