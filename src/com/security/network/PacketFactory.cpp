#include "com/security/network/PacketFactory.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kBitLongLength = 3;
constexpr int kBitCompressed = 5;
constexpr int kServerHeaderBytes = 4;
constexpr size_t kInflateFirstChunk = 20480;
}  // namespace

uint8_t PacketFactory::genHeader(bool longLength, bool compressed) {
    unsigned char b = 0;
    setBit(b, 7, true);
    setBit(b, 6, false);
    setBit(b, kBitCompressed, compressed);
    setBit(b, 4, true);
    setBit(b, kBitLongLength, longLength);
    return b;
}

void PacketFactory::setBit(unsigned char& b, int n, bool on) {
    if (on)
        b = static_cast<unsigned char>(b | (1u << n));
    else
        b = static_cast<unsigned char>(b & ~(1u << n));
}

void PacketFactory::putShortAt(char* a, int& i, int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    a[i++] = static_cast<char>(u >> 8);
    a[i++] = static_cast<char>(u & 0xFF);
}

void PacketFactory::putIntAt(char* a, int& i, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) a[i++] = static_cast<char>((u >> shift) & 0xFF);
}

int16_t PacketFactory::getShortAt(const char* a, size_t i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a) + i;
    return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

int32_t PacketFactory::getIntAt(const char* a, size_t i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a) + i;
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                                uint32_t{p[3]});
}

std::vector<char> PacketFactory::packPacket(const CPacket& packet) {
    const int payload = packet.getSize();
    const int64_t body = int64_t{payload} + 3;
    const bool longLength = body > INT16_MAX;
    const int headerBytes = longLength ? 5 : 3;
    std::vector<char> frame(static_cast<size_t>(headerBytes + body));
    int i = 0;
    frame[static_cast<size_t>(i++)] = static_cast<char>(genHeader(longLength, false));
    if (longLength)
        putIntAt(frame.data(), i, static_cast<int32_t>(body));
    else
        putShortAt(frame.data(), i, static_cast<int16_t>(body));
    frame[static_cast<size_t>(i++)] = static_cast<char>(packet.controllerId & 0xFF);
    putShortAt(frame.data(), i, packet.commandId);
    if (payload > 0) std::memcpy(frame.data() + i, packet.getData(), static_cast<size_t>(payload));
    return frame;
}

int64_t PacketFactory::getValidSize(const char* bytes, size_t length) {
    if (length == 0) return kIncomplete;
    const unsigned char flags = static_cast<unsigned char>(bytes[0]);
    int64_t body;
    int64_t header;
    if (getBit(flags, kBitLongLength)) {
        if (length <= 4) return kIncomplete;
        body = getIntAt(bytes, 1);
        header = 5;
    } else {
        if (length <= 2) return kIncomplete;
        body = getShortAt(bytes, 1);
        header = 3;
    }
    if (body < 0 || body > kMaxBodyLength) return kInvalid;
    return body + header;
}

bool PacketFactory::inflateBody(const uint8_t* in, size_t length, std::vector<char>& out, size_t cap) {
    out.clear();
    if (!in || length == 0) return false;
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 window bits + 32: zlib or gzip, told apart by the header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in);
    size_t consumed = 0;
    // Small bodies are the common case: start near their likely size, not at a full chunk.
    size_t chunk = std::min(kInflateFirstChunk, std::max<size_t>(256, length * 4));
    bool ok = false;
    for (;;) {
        // Feed the input in pieces zlib's 32-bit counters can take.
        if (zs.avail_in == 0 && consumed < length) {
            size_t piece = std::min<size_t>(length - consumed, size_t{1} << 30);
            zs.avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        // Room for one byte past the cap, so an overflowing stream shows itself.
        const size_t have = out.size();
        const size_t room = std::min(chunk, cap + 1 - have);
        out.resize(have + room);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(out.size() - zs.avail_out);
        if (out.size() > cap) break;
        if (rc == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (rc != Z_OK) break;  // broken, truncated (Z_BUF_ERROR with no input left) or dictionary
        chunk = std::min(chunk * 2, size_t{1} << 24);
    }
    inflateEnd(&zs);
    if (!ok) {
        out.clear();
        return false;
    }
    return true;
}

std::unique_ptr<CPacket> PacketFactory::analyzeData(const char* bytes, size_t length, FrameError* error) {
    auto fail = [&](FrameError e) {
        if (error) *error = e;
        return std::unique_ptr<CPacket>();
    };
    if (error) *error = FrameError::None;
    const int64_t total = getValidSize(bytes, length);
    if (total < 0 || static_cast<size_t>(total) != length) return fail(FrameError::Truncated);
    const unsigned char flags = static_cast<unsigned char>(bytes[0]);
    const size_t header = getBit(flags, kBitLongLength) ? 5 : 3;
    const char* body = bytes + header;
    size_t bodyLength = length - header;

    std::vector<char> inflated;
    if (getBit(flags, kBitCompressed)) {
        if (!inflateBody(reinterpret_cast<const uint8_t*>(body), bodyLength, inflated))
            return fail(FrameError::Inflate);
        body = inflated.data();
        bodyLength = inflated.size();
    }
    if (bodyLength < kServerHeaderBytes) return fail(FrameError::ShortBody);

    auto packet = std::make_unique<CPacket>(body, static_cast<int>(bodyLength));
    // Receivers read the payload next; a later parseHeader() must not read it again.
    packet->parseHeader();
    return packet;
}

void FrameAccumulator::append(const char* bytes, size_t length) {
    // Drop what was cut before growing, so a long burst does not keep every frame it carried.
    if (m_start > 0 && m_start >= m_bytes.size() / 2) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
}

FrameAccumulator::Next FrameAccumulator::next(std::vector<char>& frame) {
    const size_t have = buffered();
    const int64_t size = PacketFactory::getValidSize(m_bytes.data() + m_start, have);
    if (size == PacketFactory::kInvalid) return Next::Invalid;
    if (size < 0 || static_cast<size_t>(size) > have) return Next::NeedMore;
    auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start);
    frame.assign(first, first + static_cast<std::ptrdiff_t>(size));
    m_start += static_cast<size_t>(size);
    if (m_start == m_bytes.size()) clear();
    return Next::Frame;
}

void FrameAccumulator::clear() {
    m_bytes.clear();
    m_start = 0;
}
