#include "com/security/network/MessageBuffer.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kMaxPrefixed = 0xFFFF;

// Longest prefix of s of at most `limit` bytes that does not end inside a UTF-8 sequence.
size_t utf8Cut(const std::string& s, size_t limit) {
    if (s.size() <= limit) return s.size();
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}
}  // namespace

MessageBuffer::MessageBuffer(int capacity) {
    m_data.resize(static_cast<size_t>(std::max(capacity, 0)));
}

MessageBuffer::MessageBuffer(const char* bytes, int length) {
    reload(bytes, length);
}

void MessageBuffer::reload(const char* bytes, int length) {
    if (!bytes || length < 0) length = 0;
    m_data.assign(bytes, bytes + length);
    m_size = length;
    m_position = 0;
    m_failed = false;
}

bool MessageBuffer::canRead(int n) {
    if (n < 0 || n > m_size - m_position) {
        m_failed = true;
        return false;
    }
    return true;
}

void MessageBuffer::ensureRoom(int n) {
    size_t need = static_cast<size_t>(m_position) + static_cast<size_t>(n);
    if (need > m_data.size()) m_data.resize(std::max(need, m_data.size() * 2));
}

void MessageBuffer::putRaw(const void* p, int n) {
    if (n <= 0) return;
    ensureRoom(n);
    std::memcpy(m_data.data() + m_position, p, static_cast<size_t>(n));
    m_position += n;
    m_size = std::max(m_size, m_position);
}

void MessageBuffer::putByte(int v) {
    unsigned char b = static_cast<unsigned char>(v & 0xFF);
    putRaw(&b, 1);
}

void MessageBuffer::putShort(int v) {
    unsigned char b[2] = {static_cast<unsigned char>((v >> 8) & 0xFF), static_cast<unsigned char>(v & 0xFF)};
    putRaw(b, 2);
}

void MessageBuffer::putInt(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    unsigned char b[4] = {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
                          static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
    putRaw(b, 4);
}

void MessageBuffer::putLong(int64_t v) {
    uint64_t u = static_cast<uint64_t>(v);
    putInt(static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
    putInt(static_cast<int32_t>(static_cast<uint32_t>(u & 0xFFFFFFFFu)));
}

void MessageBuffer::putBytes(const char* p, int n) {
    if (!p) return;
    putRaw(p, n);
}

void MessageBuffer::putByteArray(const char* p, int n) {
    if (!p || n < 0) n = 0;
    n = std::min(n, kMaxPrefixed);
    putShort(n);
    putRaw(p, n);
}

void MessageBuffer::putString(const std::string& s) {
    int n = static_cast<int>(utf8Cut(s, kMaxPrefixed));
    putShort(n);
    putRaw(s.data(), n);
}

int MessageBuffer::getByte() {
    if (!canRead(1)) return 0;
    return static_cast<unsigned char>(m_data[static_cast<size_t>(m_position++)]);
}

bool MessageBuffer::getBool() {
    if (!canRead(1)) return false;
    return getByte() == 1;
}

uint16_t MessageBuffer::getUnsignedShort() {
    if (!canRead(2)) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_data.data()) + m_position;
    m_position += 2;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

int16_t MessageBuffer::getShort() {
    return static_cast<int16_t>(getUnsignedShort());
}

int32_t MessageBuffer::getInt() {
    if (!canRead(4)) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_data.data()) + m_position;
    m_position += 4;
    uint32_t u = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    return static_cast<int32_t>(u);
}

int64_t MessageBuffer::getLong() {
    if (!canRead(8)) return 0;
    uint64_t hi = static_cast<uint32_t>(getInt());
    uint64_t lo = static_cast<uint32_t>(getInt());
    return static_cast<int64_t>((hi << 32) | lo);
}

std::vector<char> MessageBuffer::getBytes(int n) {
    if (!canRead(n)) return {};
    auto first = m_data.begin() + m_position;
    m_position += n;
    return std::vector<char>(first, first + n);
}

std::vector<char> MessageBuffer::getCharArray(int& n) {
    int start = m_position;
    if (!canRead(2)) {
        n = 0;
        return {};
    }
    int len = getUnsignedShort();
    if (!canRead(len)) {
        m_position = start;
        n = 0;
        return {};
    }
    n = len;
    return getBytes(len);
}

std::string MessageBuffer::getString() {
    int n = 0;
    std::vector<char> bytes = getCharArray(n);
    return std::string(bytes.begin(), bytes.end());
}
