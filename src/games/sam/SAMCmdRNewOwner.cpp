/*
 * Reads the new owner's chair from the byte after the header.
 */
#include "games/sam/SAMCmdRNewOwner.h"

bool SAMCmdRNewOwner::readData() {
    parseHeader();
    ownerChair = buffer.getByte();
    return !readFailed();
}
