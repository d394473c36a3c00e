#include "com/security/network/CPacket.h"

CPacket::CPacket(int capacity) : buffer(capacity) {}

CPacket::CPacket(const char* bytes, int length) : buffer(bytes, length) {}

void CPacket::parseHeader() {
    if (m_headerParsed) return;
    m_headerParsed = true;
    controllerId = buffer.getByte();
    commandId = buffer.getShort();
    errorCode = static_cast<uint8_t>(buffer.getByte());
}
