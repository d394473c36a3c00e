#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Shared by the fuzz targets: a byte reader over the input, and checks that stop the run.
namespace fuzz {

// Takes bytes from the front of the input; an exhausted reader gives zeros.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>((byte() << 8) | byte()); }
    size_t left() const { return m_size - m_pos; }
    const uint8_t* rest() const { return m_data + m_pos; }
    // The next n bytes (fewer when the input ends).
    std::string take(size_t n) {
        n = n < left() ? n : left();
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A property the code promises; breaking it is a finding like a crash.
inline void require(bool ok) {
    if (!ok) std::abort();
}

// The engine's log lines would cost more than the code under test.
void silenceLog();

}  // namespace fuzz
