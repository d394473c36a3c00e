/*
 * Stores packet payload bytes and moves one cursor through them. The put methods end in putRaw(),
 * which makes room, copies and advances; the get methods check against m_size before they advance.
 * The bytes lie either in m_small or in m_data from m_begin on, and m_base caches their start, so
 * code that changes the storage has to finish with rebase().
 */
#include "com/security/network/MessageBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
constexpr int kMaxPrefixed = 0xFFFF;

// Longest prefix of s of at most `limit` bytes that does not end inside a UTF-8 sequence.
size_t utf8Cut(const std::string& s, size_t limit) {
    if (s.size() <= limit) return s.size();
    // s[cut] is the first byte left out; while it is a continuation byte (10xxxxxx) the cut would
    // split a character. With limit 65535 and a three-byte character starting at 65534, the cut
    // moves back to 65534.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}
}  // namespace

MessageBuffer::MessageBuffer(int capacity) {
    m_data.resize(static_cast<size_t>(std::max(capacity, 0)));
    rebase();
}

MessageBuffer::MessageBuffer(const char* bytes, int length) {
    reload(bytes, length);
}

MessageBuffer::MessageBuffer(std::vector<char>&& bytes, size_t offset, size_t length)
    : m_data(std::move(bytes)) {
    m_begin = std::min(offset, m_data.size());
    // The offset is clipped first, so this subtraction cannot wrap below zero. An array of 10
    // bytes with offset 3 and length 20 gives 7 valid bytes.
    const size_t valid = std::min(length, m_data.size() - m_begin);
    m_size = static_cast<int>(std::min<size_t>(valid, INT32_MAX));
    rebase();
}

MessageBuffer::MessageBuffer(const MessageBuffer& other) : m_data(other.m_data) {
    copyPlace(other);
}

MessageBuffer& MessageBuffer::operator=(const MessageBuffer& other) {
    if (this == &other) return *this;
    m_data = other.m_data;
    copyPlace(other);
    return *this;
}

MessageBuffer::MessageBuffer(MessageBuffer&& other) noexcept {
    *this = std::move(other);
}

MessageBuffer& MessageBuffer::operator=(MessageBuffer&& other) noexcept {
    if (this == &other) return *this;
    // The array moves before copyPlace(), whose rebase() must already see it in this buffer.
    m_data = std::move(other.m_data);
    copyPlace(other);
    // The moved-from buffer reads as empty.
    other.m_data.clear();
    other.m_begin = 0;
    other.m_size = other.m_position = 0;
    other.m_inline = false;
    other.rebase();
    return *this;
}

void MessageBuffer::copyPlace(const MessageBuffer& other) {
    m_begin = other.m_begin;
    m_size = other.m_size;
    m_position = other.m_position;
    m_failed = other.m_failed;
    m_inline = other.m_inline;
    if (m_inline) std::memcpy(m_small, other.m_small, static_cast<size_t>(m_size));
    // m_base is worked out anew, since the other buffer's pointer refers to that buffer's own
    // storage.
    rebase();
}

// Gets what reload() does not take itself: bodies over kInlineBytes, a null pointer or a negative
// length. The last two become an empty inline buffer, so nothing has to be copied into m_small
// here.
void MessageBuffer::reloadLarge(const char* bytes, int length) {
    if (!bytes || length < 0) length = 0;
    m_inline = length <= kInlineBytes;
    if (m_inline)
        m_data.clear();
    else
        m_data.assign(bytes, bytes + length);
    m_begin = 0;
    m_size = length;
    m_position = 0;
    m_failed = false;
    rebase();
}

void MessageBuffer::ensureRoom(int n) {
    if (m_inline) {
        // Writing after a copied body: the bytes move to the growable array.
        m_data.assign(m_small, m_small + m_size);
        m_begin = 0;
        m_inline = false;
    }
    size_t need = m_begin + static_cast<size_t>(m_position) + static_cast<size_t>(n);
    // At least doubles, so a run of small writes seldom reallocates: 4 bytes with the cursor at 3
    // and an int to write need 7 and become 8.
    if (need > m_data.size()) m_data.resize(std::max(need, m_data.size() * 2));
    rebase();
}

void MessageBuffer::putRaw(const void* p, int n) {
    // Also covers the null pointer with length 0 that putByteArray() can pass on.
    if (n <= 0) return;
    ensureRoom(n);
    std::memcpy(m_data.data() + m_begin + static_cast<size_t>(m_position), p, static_cast<size_t>(n));
    m_position += n;
    m_size = std::max(m_size, m_position);
}

void MessageBuffer::putByte(int v) {
    unsigned char b = static_cast<unsigned char>(v & 0xFF);
    putRaw(&b, 1);
}

void MessageBuffer::putShort(int v) {
    // Higher bits are dropped: 0x12345 is written as 23 45.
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
    // High half first, which keeps all eight bytes big-endian.
    putInt(static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
    putInt(static_cast<int32_t>(static_cast<uint32_t>(u & 0xFFFFFFFFu)));
}

void MessageBuffer::putBytes(const char* p, int n) {
    if (!p) return;
    putRaw(p, n);
}

void MessageBuffer::putByteArray(const char* p, int n) {
    if (!p || n < 0) n = 0;
    // Cut to what the 16-bit prefix can state, so prefix and bytes agree; null or negative input
    // writes a bare zero length.
    n = std::min(n, kMaxPrefixed);
    putShort(n);
    putRaw(p, n);
}

void MessageBuffer::putString(const std::string& s) {
    int n = static_cast<int>(utf8Cut(s, kMaxPrefixed));
    putShort(n);
    putRaw(s.data(), n);
}

std::vector<char> MessageBuffer::getBytes(int n) {
    if (!canRead(n)) return {};
    const char* first = getData() + m_position;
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
        // Steps back over the length just read. A prefix of 5 with 3 bytes left puts the cursor
        // before the prefix again, and the failed mark stays set.
        m_position = start;
        n = 0;
        return {};
    }
    n = len;
    return getBytes(len);
}
