#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "com/security/network/MessageBuffer.h"

// Base of every game-server packet: the payload buffer and the body header fields.
// Senders build it with a capacity, set commandId (and controllerId where it is not 1), write
// their payload into `buffer` and call pack(); receivers build it from a body (the four header
// bytes first) and call parseHeader() before reading the payload.
class CPacket {
public:
    // Outgoing: controllerId 1, commandId set by the caller.
    explicit CPacket(int capacity);
    // Incoming: a copy of a received body.
    CPacket(const char* bytes, int length);
    // Incoming: the body is `length` bytes from `offset` on of an array the packet takes over.
    CPacket(std::vector<char>&& bytes, size_t offset, size_t length);
    CPacket() = default;
    virtual ~CPacket() = default;
    CPacket(const CPacket&) = default;
    CPacket& operator=(const CPacket&) = default;
    CPacket(CPacket&&) noexcept = default;
    CPacket& operator=(CPacket&&) noexcept = default;

    // Becomes a received packet holding a copy of `body` (the four header bytes first), its
    // header fields not read yet.
    void reload(const char* body, int length) {
        buffer.reload(body, length);
        commandId = 0;
        controllerId = 1;
        errorCode = 0;
        m_headerParsed = false;
    }

    // Reads controllerId, commandId and errorCode once; later calls do nothing.
    void parseHeader() {
        if (m_headerParsed) return;
        m_headerParsed = true;
        controllerId = buffer.getByte();
        commandId = buffer.getShort();
        errorCode = static_cast<uint8_t>(buffer.getByte());
    }
    bool isHeaderParsed() const { return m_headerParsed; }

    // The array: the payload of an outgoing packet, the whole body of a received one.
    const char* getData() const { return buffer.getData(); }
    // Payload bytes written so far.
    int getSize() const { return buffer.getPosition(); }
    // Bytes of a received body, header included.
    int getCapacity() const { return buffer.getCapacity(); }
    // A read ran past the end of the body: the packet is to be dropped.
    bool readFailed() const { return buffer.failed(); }

    // Hook called after the payload is written and before the packet is sent.
    void pack() {}

    MessageBuffer buffer;
    int16_t commandId = 0;
    int controllerId = 1;
    uint8_t errorCode = 0;

private:
    bool m_headerParsed = false;
};
