#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// printf-style logging to stderr (the Android log on the device). Format strings are
// always our own literals; text from a peer goes in through %s after logEscape().
void logPrint(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
#define ENG_LOGD(...) ::eng::logPrint(::eng::LogLevel::Debug, __VA_ARGS__)
#define ENG_LOGI(...) ::eng::logPrint(::eng::LogLevel::Info, __VA_ARGS__)
#define ENG_LOGW(...) ::eng::logPrint(::eng::LogLevel::Warn, __VA_ARGS__)
#define ENG_LOGE(...) ::eng::logPrint(::eng::LogLevel::Error, __VA_ARGS__)

void setLogLevel(LogLevel min);

// Tests capture every line (after formatting) through a sink; null restores stderr.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

// Escapes control characters so peer text cannot forge log lines.
std::string logEscape(const std::string& text);

}  // namespace eng
