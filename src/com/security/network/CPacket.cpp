/*
 * The constructors just set up the buffer; header fields keep their defaults until parseHeader()
 * reads them.
 */
#include "com/security/network/CPacket.h"

#include <utility>

CPacket::CPacket(int capacity) : buffer(capacity) {}

CPacket::CPacket(const char* bytes, int length) : buffer(bytes, length) {}

CPacket::CPacket(std::vector<char>&& bytes, size_t offset, size_t length)
    : buffer(std::move(bytes), offset, length) {}
