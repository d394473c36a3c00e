#include "com/security/network/PacketFactory.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kBitLongLength = 3;
constexpr int kBitCompressed = 5;
constexpr int kServerHeaderBytes = 4;
// Compressed frames up to this size are cut with room for four times their bytes.
constexpr size_t kRoomyFrame = 1024;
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

namespace {

// One inflater per thread, reset between bodies: setting one up (state and window) costs more
// than inflating a small body.
class ThreadInflater {
public:
    ThreadInflater() { m_ready = inflateInit2(&m_zs, kWindowBits) == Z_OK; }
    ~ThreadInflater() {
        if (m_ready) inflateEnd(&m_zs);
    }
    ThreadInflater(const ThreadInflater&) = delete;
    ThreadInflater& operator=(const ThreadInflater&) = delete;

    z_stream* fresh() {
        // Keeps the window bits of the init (and its window, if a body needed one).
        if (!m_ready || inflateReset(&m_zs) != Z_OK) return nullptr;
        return &m_zs;
    }

private:
    // 15 window bits + 32: zlib or gzip, told apart by the header.
    static constexpr int kWindowBits = 15 + 32;
    z_stream m_zs{};
    bool m_ready = false;
};

// First guess at the inflated size: a gzip stream states it (modulo 2^32) in its last four
// bytes; for zlib, a few times the input. Either is only a start, never trusted past the cap.
size_t inflatedEstimate(const uint8_t* in, size_t length, size_t cap) {
    size_t guess = length * 4;
    if (length >= 18 && in[0] == 0x1f && in[1] == 0x8b) {
        const uint8_t* t = in + length - 4;
        guess = uint32_t{t[0]} | (uint32_t{t[1]} << 8) | (uint32_t{t[2]} << 16) | (uint32_t{t[3]} << 24);
        // Deflate cannot shrink data by more than about 1032 to 1.
        guess = std::min(guess, length * 1032);
    }
    return std::min(std::max<size_t>(guess, 64), cap + 1);
}

// Output space kept per thread between bodies, so the common body needs neither zero-filling
// nor regrowing; past this size it is given back after use.
constexpr size_t kKeptScratch = 256 * 1024;

// Inflates into this thread's scratch space; the output stays there until the next call on the
// thread or release().
class ThreadInflate {
public:
    bool run(const uint8_t* in, size_t length, size_t cap);
    const char* data() const { return m_out.data(); }
    size_t size() const { return m_produced; }
    // Gives back an unusually large scratch space once its output has been taken.
    void release() {
        if (m_out.size() > kKeptScratch) std::vector<char>().swap(m_out);
        m_produced = 0;
    }

private:
    ThreadInflater m_inflater;
    std::vector<char> m_out;
    size_t m_produced = 0;
};

bool ThreadInflate::run(const uint8_t* in, size_t length, size_t cap) {
    m_produced = 0;
    if (!in || length == 0) return false;
    z_stream* zs = m_inflater.fresh();
    if (!zs) return false;
    zs->next_in = const_cast<Bytef*>(in);
    zs->avail_in = 0;
    size_t consumed = 0;
    // Room for one byte past the cap, so an overflowing stream shows itself.
    const size_t limit = cap + 1;
    const size_t estimate = inflatedEstimate(in, length, cap);
    if (m_out.size() < estimate) m_out.resize(std::max(estimate, std::min(kKeptScratch, limit)));
    size_t produced = 0;
    for (;;) {
        // Feed the input in pieces zlib's 32-bit counters can take.
        if (zs->avail_in == 0 && consumed < length) {
            size_t piece = std::min<size_t>(length - consumed, size_t{1} << 30);
            zs->avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        const size_t room = std::min({m_out.size(), limit}) - produced;
        if (room == 0) {
            if (m_out.size() >= limit) return false;
            m_out.resize(std::min(m_out.size() * 2, limit));
            continue;
        }
        const size_t piece = std::min<size_t>(room, size_t{1} << 30);
        zs->next_out = reinterpret_cast<Bytef*>(m_out.data() + produced);
        zs->avail_out = static_cast<uInt>(piece);
        // With all the input given, finishing lets zlib skip keeping a window when the room
        // suffices; when it does not, the call just returns for more room.
        const int rc = inflate(zs, consumed == length ? Z_FINISH : Z_NO_FLUSH);
        produced += piece - zs->avail_out;
        if (produced > cap) return false;
        if (rc == Z_STREAM_END) {
            m_produced = produced;
            return true;
        }
        // Broken, a preset dictionary, or truncated: no progress with input and room left.
        if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
        if (zs->avail_out != 0 && zs->avail_in == 0 && consumed == length) return false;
    }
}

ThreadInflate& threadInflate() {
    thread_local ThreadInflate inflate;
    return inflate;
}

}  // namespace

bool PacketFactory::inflateBody(const uint8_t* in, size_t length, std::vector<char>& out, size_t cap) {
    ThreadInflate& inflate = threadInflate();
    const bool ok = inflate.run(in, length, cap);
    // `in` may lie in `out`: it is written only now that the input is read.
    if (ok)
        out.assign(inflate.data(), inflate.data() + inflate.size());
    else
        out.clear();
    inflate.release();
    return ok;
}

std::unique_ptr<CPacket> PacketFactory::analyzeData(const char* bytes, size_t length, FrameError* error) {
    auto packet = std::make_unique<CPacket>();
    if (!decode(bytes, length, *packet, error)) return nullptr;
    return packet;
}

namespace {

// Where the body of one complete frame starts and whether it is compressed; false when the bytes
// are not exactly one frame.
bool frameBody(const char* frame, size_t length, size_t& header, bool& compressed) {
    const int64_t total = PacketFactory::getValidSize(frame, length);
    if (total < 0 || static_cast<size_t>(total) != length) return false;
    const unsigned char flags = static_cast<unsigned char>(frame[0]);
    header = PacketFactory::getBit(flags, kBitLongLength) ? 5 : 3;
    compressed = PacketFactory::getBit(flags, kBitCompressed);
    return true;
}

}  // namespace

bool PacketFactory::decode(const char* frame, size_t length, CPacket& packet, FrameError* error) {
    auto fail = [&](FrameError e) {
        if (error) *error = e;
        packet.reload(nullptr, 0);
        return false;
    };
    if (error) *error = FrameError::None;
    if (!frame) length = 0;
    size_t header = 0;
    bool compressed = false;
    if (!frameBody(frame, length, header, compressed)) return fail(FrameError::Truncated);
    const size_t bodyLength = length - header;
    if (!compressed) {
        if (bodyLength < kServerHeaderBytes) return fail(FrameError::ShortBody);
        packet.reload(frame + header, static_cast<int>(bodyLength));
    } else {
        ThreadInflate& inflate = threadInflate();
        if (!inflate.run(reinterpret_cast<const uint8_t*>(frame + header), bodyLength, kMaxInflatedLength)) {
            inflate.release();
            return fail(FrameError::Inflate);
        }
        const bool shortBody = inflate.size() < kServerHeaderBytes;
        if (!shortBody) packet.reload(inflate.data(), static_cast<int>(inflate.size()));
        inflate.release();
        if (shortBody) return fail(FrameError::ShortBody);
    }
    // Receivers read the payload next; a later parseHeader() must not read it again.
    packet.parseHeader();
    return true;
}

std::unique_ptr<CPacket> PacketFactory::analyzeData(std::vector<char>&& frame, FrameError* error) {
    auto fail = [&](FrameError e) {
        if (error) *error = e;
        return std::unique_ptr<CPacket>();
    };
    if (error) *error = FrameError::None;
    size_t header = 0;
    bool compressed = false;
    if (!frameBody(frame.data(), frame.size(), header, compressed)) return fail(FrameError::Truncated);
    const size_t bodyLength = frame.size() - header;

    std::unique_ptr<CPacket> packet;
    if (compressed) {
        // The inflated body takes the frame's own array when it fits (the cut leaves room).
        if (!inflateBody(reinterpret_cast<const uint8_t*>(frame.data() + header), bodyLength, frame))
            return fail(FrameError::Inflate);
        if (frame.size() < kServerHeaderBytes) return fail(FrameError::ShortBody);
        const size_t n = frame.size();
        packet = std::make_unique<CPacket>(std::move(frame), 0, n);
    } else {
        if (bodyLength < kServerHeaderBytes) return fail(FrameError::ShortBody);
        // The body stays where it was cut: the packet reads past the frame header.
        packet = std::make_unique<CPacket>(std::move(frame), header, bodyLength);
    }
    // Receivers read the payload next; a later parseHeader() must not read it again.
    packet->parseHeader();
    return packet;
}

void FrameAccumulator::append(const char* bytes, size_t length) {
    keepLent();
    // Drop what was cut before growing, so a long burst does not keep every frame it carried.
    if (m_start > 0 && m_start >= m_bytes.size() / 2) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
}

void FrameAccumulator::lend(const char* bytes, size_t length) {
    keepLent();
    if (!bytes) length = 0;
    m_lent = bytes;
    m_lentLeft = length;
}

void FrameAccumulator::keepLent() {
    if (m_lentLeft == 0) return;
    const char* rest = m_lent;
    const size_t n = m_lentLeft;
    m_lent = nullptr;
    m_lentLeft = 0;
    append(rest, n);
}

FrameAccumulator::Next FrameAccumulator::nextCopied(const char*& frame, size_t& size) {
    // A frame handed out of m_bytes was valid until this call.
    if (m_start > 0 && m_start == m_bytes.size()) {
        m_bytes.clear();
        m_start = 0;
    }
    for (;;) {
        const size_t have = m_bytes.size() - m_start;
        if (have == 0) break;
        // An unfinished frame started in copied bytes: finish it there from the lent ones.
        const int64_t total = PacketFactory::getValidSize(m_bytes.data() + m_start, have);
        if (total == PacketFactory::kInvalid) return Next::Invalid;
        if (total >= 0 && static_cast<size_t>(total) <= have) {
            frame = m_bytes.data() + m_start;
            size = static_cast<size_t>(total);
            m_start += size;
            return Next::Frame;
        }
        if (m_lentLeft == 0) return Next::NeedMore;
        // Before the length is known, take only as far as the longest length field.
        const size_t want = total < 0 ? 5 - have : static_cast<size_t>(total) - have;
        const size_t take = std::min(want, m_lentLeft);
        m_bytes.insert(m_bytes.end(), m_lent, m_lent + take);
        m_lent += take;
        m_lentLeft -= take;
    }
    if (m_lentLeft == 0) return Next::NeedMore;
    const int64_t total = PacketFactory::getValidSize(m_lent, m_lentLeft);
    if (total == PacketFactory::kInvalid) return Next::Invalid;
    if (cutLent(frame, size, total)) return Next::Frame;
    keepLent();
    return Next::NeedMore;
}

FrameAccumulator::Next FrameAccumulator::next(std::vector<char>& frame) {
    const char* first = nullptr;
    size_t size = 0;
    const Next next = this->next(first, size);
    if (next != Next::Frame) return next;
    // A small compressed frame gets room for its inflated body, which then needs no array of
    // its own.
    if (PacketFactory::getBit(static_cast<unsigned char>(*first), kBitCompressed) && size <= kRoomyFrame)
        frame.reserve(size * 4);
    frame.assign(first, first + size);
    return Next::Frame;
}

void FrameAccumulator::clear() {
    m_bytes.clear();
    m_start = 0;
    m_lent = nullptr;
    m_lentLeft = 0;
}
