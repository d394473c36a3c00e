#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "com/security/network/CPacket.h"

// Frames of the game-server stream:
//   flags (1 byte: bit 7 and bit 4 set, bit 5 = body compressed, bit 3 = 4-byte length)
//   body length (2 or 4 bytes, big-endian, signed), body.
// A client body is controllerId, commandId, payload; a server body adds errorCode after the
// command id, and may come compressed (zlib or gzip).
class PacketFactory {
public:
    // Largest body a frame may announce, and largest inflated body.
    static constexpr int32_t kMaxBodyLength = 4 * 1024 * 1024;
    static constexpr size_t kMaxInflatedLength = 16u * 1024u * 1024u;

    // getValidSize results besides a frame length.
    static constexpr int64_t kIncomplete = -1;  // the length field is not complete yet
    static constexpr int64_t kInvalid = -2;     // negative or oversized length: end the connection

    enum class FrameError {
        None,
        Truncated,  // fewer bytes than the frame announces, or a bad length field
        Inflate,    // the compressed body does not inflate, or inflates past the cap
        ShortBody,  // fewer than the four header bytes
    };

    static uint8_t genHeader(bool longLength, bool compressed);

    // The frame of an outgoing packet (flags 0x90). A body too long for the 2-byte length field
    // is sent with the 4-byte one.
    static std::vector<char> packPacket(const CPacket& packet);

    // Total length of the frame starting at `bytes` once its length field is complete (it may
    // exceed `length`: the frame is not complete yet); kIncomplete before that; kInvalid for a
    // negative or oversized body length.
    static int64_t getValidSize(const char* bytes, size_t length) {
        if (length == 0) return kIncomplete;
        int64_t body;
        int64_t header;
        if (getBit(static_cast<unsigned char>(bytes[0]), 3)) {  // 4-byte length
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

    // One complete frame to a received packet with its header fields read (the position is
    // left after them). Null on failure, with the reason in `error`.
    static std::unique_ptr<CPacket> analyzeData(const char* bytes, size_t length,
                                                FrameError* error = nullptr);
    // Same for a frame the packet takes over: an uncompressed body is read where it lies.
    static std::unique_ptr<CPacket> analyzeData(std::vector<char>&& frame, FrameError* error = nullptr);
    // Same into a packet the caller holds, which takes a copy of the (inflated) body: the body is
    // copied once, from where it was cut or inflated, and a small one needs no allocation. On
    // failure the packet holds an empty body and false is returned, with the reason in `error`.
    static bool decode(const char* frame, size_t length, CPacket& packet, FrameError* error = nullptr);

    // Inflates a zlib or gzip stream, its output sized from a first estimate; fails past `cap`
    // output bytes or on a broken or truncated stream (`out` left empty). `in` may point into
    // `out`.
    static bool inflateBody(const uint8_t* in, size_t length, std::vector<char>& out,
                            size_t cap = kMaxInflatedLength);

    static int getBit(unsigned char b, int n) { return (b >> n) & 1; }
    static void setBit(unsigned char& b, int n, bool on);
    static void putShortAt(char* a, int& i, int16_t v);
    static void putIntAt(char* a, int& i, int32_t v);
    static int16_t getShortAt(const char* a, size_t i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(a) + i;
        return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
    }
    static int32_t getIntAt(const char* a, size_t i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(a) + i;
        return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                                    uint32_t{p[3]});
    }
};

// Received bytes not yet cut into frames. Frames come out in order, each exactly once,
// however the stream was split into reads, and whether the reads were appended or lent.
class FrameAccumulator {
public:
    enum class Next { Frame, NeedMore, Invalid };

    // Copies received bytes in.
    void append(const char* bytes, size_t length);
    // Lends received bytes without copying them: frames that lie whole in them are cut where
    // they lie, and only the start of an unfinished frame is copied in. They must stay as they
    // are until next() has returned NeedMore or Invalid, or until the next append() or lend().
    void lend(const char* bytes, size_t length);
    // Copies the next complete frame into `frame`; Invalid for a negative or oversized length,
    // after which the stream cannot be resynchronised.
    Next next(std::vector<char>& frame);
    // Points `frame` at the next complete frame, valid until the next call on the accumulator.
    Next next(const char*& frame, size_t& size) {
        // The common case: nothing copied is waiting and the frame lies whole in the lent read.
        if (m_start == m_bytes.size() && m_lentLeft > 0 &&
            cutLent(frame, size, PacketFactory::getValidSize(m_lent, m_lentLeft)))
            return Next::Frame;
        return nextCopied(frame, size);
    }
    void clear();
    size_t buffered() const { return m_bytes.size() - m_start + m_lentLeft; }

private:
    // Copies what is left of the lent bytes in, before they may change.
    void keepLent();
    // Cuts the frame of length `total` (or a getValidSize result) out of the lent bytes if it
    // lies whole in them.
    bool cutLent(const char*& frame, size_t& size, int64_t total) {
        if (total < 0 || static_cast<size_t>(total) > m_lentLeft) return false;
        frame = m_lent;
        size = static_cast<size_t>(total);
        m_lent += size;
        m_lentLeft -= size;
        return true;
    }
    // next() for the rest: a frame begun in copied bytes, an unfinished one, a bad length.
    Next nextCopied(const char*& frame, size_t& size);

    std::vector<char> m_bytes;
    size_t m_start = 0;            // first byte of m_bytes not yet cut
    const char* m_lent = nullptr;  // lent bytes not yet cut; they follow m_bytes in the stream
    size_t m_lentLeft = 0;
};
