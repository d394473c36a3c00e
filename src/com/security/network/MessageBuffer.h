#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Big-endian cursor over a byte array. A buffer is either written (an outgoing payload) or read
// (a received body), never both.
//
// Writes grow the array: the capacity given to the constructor is only the starting size.
// Reads never leave the valid bytes: a read that would go past them returns 0 (or an empty
// value), leaves the position where it was and marks the buffer failed; the caller drops the
// packet when failed() is set after reading.
//
// A copied body of up to kInlineBytes is held inside the buffer itself: most game packets are a
// few dozen bytes, and reading them then costs no allocation.
class MessageBuffer {
public:
    static constexpr int kInlineBytes = 128;

    // Empty, for writing; `capacity` bytes reserved up front.
    explicit MessageBuffer(int capacity);
    // A copy of `length` received bytes, for reading.
    MessageBuffer(const char* bytes, int length);
    // Reads `length` bytes from `offset` on of an array it takes over, without copying them.
    // The range is clipped to the array.
    MessageBuffer(std::vector<char>&& bytes, size_t offset, size_t length);
    // No array at all.
    MessageBuffer() = default;

    MessageBuffer(const MessageBuffer& other);
    MessageBuffer& operator=(const MessageBuffer& other);
    MessageBuffer(MessageBuffer&& other) noexcept;
    MessageBuffer& operator=(MessageBuffer&& other) noexcept;

    // Replaces the contents as the byte constructor does.
    void reload(const char* bytes, int length) {
        if (bytes && length >= 0 && length <= kInlineBytes) {
            copySmall(m_small, bytes, static_cast<size_t>(length));
            m_data.clear();
            m_begin = 0;
            m_size = length;
            m_position = 0;
            m_failed = false;
            m_inline = true;
            m_base = m_small;
            return;
        }
        reloadLarge(bytes, length);
    }

    void putByte(int v);
    void putShort(int v);
    void putInt(int32_t v);
    void putLong(int64_t v);
    void putBytes(const char* p, int n);
    // 16-bit length, then the bytes.
    void putByteArray(const char* p, int n);
    // 16-bit byte length, then the bytes; a string over 65535 bytes is cut at a character
    // boundary so the prefix stays true.
    void putString(const std::string& s);

    // 0..255.
    int getByte() {
        if (!canRead(1)) return 0;
        return at(m_position++);
    }
    // True only for exactly 1.
    bool getBool() { return getByte() == 1; }
    int16_t getShort() { return static_cast<int16_t>(getUnsignedShort()); }
    uint16_t getUnsignedShort() {
        if (!canRead(2)) return 0;
        const uint16_t v = static_cast<uint16_t>((at(m_position) << 8) | at(m_position + 1));
        m_position += 2;
        return v;
    }
    int32_t getInt() {
        if (!canRead(4)) return 0;
        const uint32_t v = readU32(m_position);
        m_position += 4;
        return static_cast<int32_t>(v);
    }
    int64_t getLong() {
        if (!canRead(8)) return 0;
        const uint64_t v = (uint64_t{readU32(m_position)} << 32) | readU32(m_position + 4);
        m_position += 8;
        return static_cast<int64_t>(v);
    }
    std::vector<char> getBytes(int n);
    // 16-bit length into n, then that many bytes.
    std::vector<char> getCharArray(int& n);
    // 16-bit length, then that many bytes; empty (and the position kept) if they are not all there.
    std::string getString() {
        if (!canRead(2)) return {};
        const int len = (at(m_position) << 8) | at(m_position + 1);
        if (len > m_size - m_position - 2) {
            m_failed = true;
            return {};
        }
        const char* first = m_base + m_position + 2;
        m_position += 2 + len;
        return std::string(first, static_cast<size_t>(len));
    }

    // The array; valid bytes are [0, getSize()) for a read buffer, [0, getPosition()) once written.
    const char* getData() const { return m_base; }
    int getCapacity() const { return m_inline ? m_size : static_cast<int>(m_data.size() - m_begin); }
    int getSize() const { return m_size; }
    int getPosition() const { return m_position; }
    // A read went past the valid bytes.
    bool failed() const { return m_failed; }

private:
    bool canRead(int n) {
        if (n >= 0 && n <= m_size - m_position) return true;
        m_failed = true;
        return false;
    }
    unsigned at(int i) const { return static_cast<unsigned char>(m_base[i]); }
    uint32_t readU32(int i) const {
        return (uint32_t{at(i)} << 24) | (uint32_t{at(i + 1)} << 16) | (uint32_t{at(i + 2)} << 8) | at(i + 3);
    }
    // Up to kInlineBytes, in overlapping fixed-size moves the compiler inlines: for a body of a
    // few dozen bytes a call into the C library's memcpy costs more than the copy.
    static void copySmall(char* to, const char* from, size_t n) {
        if (n >= 16) {
            for (size_t i = 0; i + 16 < n; i += 16) std::memcpy(to + i, from + i, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else {
            for (size_t i = 0; i < n; ++i) to[i] = from[i];
        }
    }
    void reloadLarge(const char* bytes, int length);
    void ensureRoom(int n);
    void putRaw(const void* p, int n);
    // Points m_base at the valid bytes, wherever they are held now.
    void rebase() { m_base = m_inline ? m_small : m_data.data() + m_begin; }
    // Everything but m_data: the place of the valid bytes, the cursor, the inline bytes.
    void copyPlace(const MessageBuffer& other);

    std::vector<char> m_data;
    const char* m_base = nullptr;  // first valid byte, in m_small or m_data
    size_t m_begin = 0;            // where the valid bytes start in m_data
    int m_size = 0;                // valid bytes: the read limit
    int m_position = 0;
    bool m_failed = false;
    bool m_inline = false;  // the bytes are in m_small
    char m_small[kInlineBytes];
};
