/*
 * Replaces the engine's log sink with one that drops every message.
 */
#include "FuzzSupport.h"

#include "engine/base/Log.h"

namespace fuzz {

void silenceLog() {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
}

}  // namespace fuzz
