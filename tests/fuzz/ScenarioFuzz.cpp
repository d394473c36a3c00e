// The dev game server's scenario language: any text parses or fails with a line number, and
// every action of what parses has its bytes.
#include <string>

#include "FuzzSupport.h"
#include "Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    devserver::Scenario scenario;
    std::string error;
    if (!scenario.add(text, &error)) {
        fuzz::require(error.rfind("line ", 0) == 0);
        return 0;
    }
    for (const devserver::Rule& rule : scenario.rules)
        for (const devserver::Action& action : rule.actions) devserver::actionBytes(action);
    devserver::Action one;
    devserver::parseAction(text, one, &error);
    return 0;
}
