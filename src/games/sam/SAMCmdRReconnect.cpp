/*
 * Reads the shared table state, then Sam's own bytes behind it.
 */
#include "games/sam/SAMCmdRReconnect.h"

bool SAMCmdRReconnect::readData() {
    if (!readTable()) return false;
    tableByte = buffer.getByte();
    // Two unused bytes are read only to reach declarePrompt.
    buffer.getByte();
    buffer.getByte();
    declarePrompt = buffer.getByte();
    return !readFailed();
}
