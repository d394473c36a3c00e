/*
 * Reads one value whose width, byte or int, follows the flag given at construction.
 */
#include "com/security/network/CmdReceiveDailyGiftSuccess.h"

bool CmdReceiveDailyGiftSuccess::readData() {
    parseHeader();
    value = m_byteValue ? buffer.getByte() : buffer.getInt();
    return !readFailed();
}
