/*
 * Skips one byte before the owner's chair, sent as an int.
 */
#include "games/tlmn/TLMNCmdRNewOwner.h"

bool TLMNCmdRNewOwner::readData() {
    parseHeader();
    buffer.getByte();
    ownerChair = buffer.getInt();
    return !readFailed();
}
