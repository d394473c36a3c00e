#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Big-endian cursor over a byte array. A buffer is either written (an outgoing payload) or read
// (a received body), never both.
//
// Writes grow the array: the capacity given to the constructor is only the starting size.
// Reads never leave the valid bytes: a read that would go past them returns 0 (or an empty
// value), leaves the position where it was and marks the buffer failed; the caller drops the
// packet when failed() is set after reading.
class MessageBuffer {
public:
    // Empty, for writing; `capacity` bytes reserved up front.
    explicit MessageBuffer(int capacity);
    // A copy of `length` received bytes, for reading.
    MessageBuffer(const char* bytes, int length);
    // No array at all.
    MessageBuffer() = default;

    MessageBuffer(const MessageBuffer&) = default;
    MessageBuffer& operator=(const MessageBuffer&) = default;
    MessageBuffer(MessageBuffer&&) noexcept = default;
    MessageBuffer& operator=(MessageBuffer&&) noexcept = default;

    // Replaces the contents as the byte constructor does.
    void reload(const char* bytes, int length);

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
    int getByte();
    // True only for exactly 1.
    bool getBool();
    int16_t getShort();
    uint16_t getUnsignedShort();
    int32_t getInt();
    int64_t getLong();
    std::vector<char> getBytes(int n);
    // 16-bit length into n, then that many bytes.
    std::vector<char> getCharArray(int& n);
    std::string getString();

    // The array; valid bytes are [0, getSize()) for a read buffer, [0, getPosition()) once written.
    const char* getData() const { return m_data.data(); }
    int getCapacity() const { return static_cast<int>(m_data.size()); }
    int getSize() const { return m_size; }
    int getPosition() const { return m_position; }
    // A read went past the valid bytes.
    bool failed() const { return m_failed; }

private:
    bool canRead(int n);
    void ensureRoom(int n);
    void putRaw(const void* p, int n);

    std::vector<char> m_data;
    int m_size = 0;  // valid bytes: the read limit
    int m_position = 0;
    bool m_failed = false;
};
