/*
 * Hands a connection's frames to the common table code, with the bet levels supplied by the caller
 * on each call.
 */
#include "MauBinhTables.h"

namespace devserver {

std::vector<MauBinhTables::Output> MauBinhTables::onFrame(int connection, int16_t command,
                                                          const std::vector<char>& payload,
                                                          const std::vector<int64_t>& bets) {
    return joinOrPlay(connection, command, payload, bets);
}

}  // namespace devserver
