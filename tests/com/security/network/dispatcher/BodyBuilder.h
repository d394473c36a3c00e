#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/security/network/MessageBuffer.h"

namespace disptest {

// A received body as the server writes it: controller, command, error, then the fields.
class Body {
public:
    explicit Body(int command, int error = 0, int controller = 1) {
        m_b.putByte(controller);
        m_b.putShort(command);
        m_b.putByte(error);
    }
    Body& byte(int v) {
        m_b.putByte(v);
        return *this;
    }
    Body& boolean(bool v) { return byte(v ? 1 : 0); }
    Body& shortv(int v) {
        m_b.putShort(v);
        return *this;
    }
    Body& intv(int32_t v) {
        m_b.putInt(v);
        return *this;
    }
    Body& longv(int64_t v) {
        m_b.putLong(v);
        return *this;
    }
    Body& str(const std::string& s) {
        m_b.putString(s);
        return *this;
    }
    // A 16-bit count, then the bytes.
    Body& byteList(const std::vector<int>& v) {
        shortv(static_cast<int>(v.size()));
        for (int x : v) byte(x);
        return *this;
    }
    std::vector<char> bytes() const { return {m_b.getData(), m_b.getData() + m_b.getPosition()}; }
    operator std::vector<char>() const { return bytes(); }

private:
    MessageBuffer m_b{64};
};

// Parses one body with a receive class; true when readData() accepted it.
using Parse = std::function<bool(const std::vector<char>&)>;

template <typename Packet>
Parse parser() {
    return [](const std::vector<char>& body) {
        Packet p(body.data(), static_cast<int>(body.size()));
        return p.readData();
    };
}

// Every cut of a valid body that loses at least one byte is refused.
inline std::vector<size_t> acceptedCuts(const Parse& parse, const std::vector<char>& body) {
    std::vector<size_t> accepted;
    for (size_t cut = 0; cut < body.size(); ++cut)
        if (parse(std::vector<char>(body.begin(), body.begin() + static_cast<long>(cut))))
            accepted.push_back(cut);
    return accepted;
}

}  // namespace disptest
