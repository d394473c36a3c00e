// Frame cutting and decoding: the stream, cut into reads at points the input chooses, must give
// exactly the frames it gives when read whole, each decoded without reading outside it.
#include <algorithm>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "com/security/network/PacketFactory.h"

namespace {

struct Cut {
    std::vector<std::vector<char>> frames;
    bool invalid = false;
};

// Frames cut from `stream` given in pieces of the given sizes (the rest in one piece). Pieces
// whose bit in `lentMask` is set are lent from a read buffer that is scribbled over once the
// accumulator asks for more, as the network thread reuses it; the others are appended.
Cut cutStream(const std::string& stream, const std::vector<size_t>& pieces, unsigned lentMask) {
    Cut out;
    FrameAccumulator acc;
    size_t at = 0;
    std::vector<char> read;
    auto drain = [&] {
        for (;;) {
            const char* frame = nullptr;
            size_t size = 0;
            const FrameAccumulator::Next next = acc.next(frame, size);
            if (next == FrameAccumulator::Next::NeedMore) {
                std::fill(read.begin(), read.end(), '\xA5');
                return true;
            }
            if (next == FrameAccumulator::Next::Invalid) {
                out.invalid = true;
                return false;
            }
            out.frames.emplace_back(frame, frame + size);
        }
    };
    auto give = [&](size_t n, bool lent) {
        read.assign(stream.data() + at, stream.data() + at + n);
        at += n;
        if (lent)
            acc.lend(read.data(), read.size());
        else
            acc.append(read.data(), read.size());
        return drain();
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (at >= stream.size()) break;
        if (!give(std::min(pieces[i], stream.size() - at), (lentMask >> i) & 1)) return out;
    }
    if (at < stream.size()) give(stream.size() - at, lentMask & 0x8000);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Bytes in(data, size);
    // First byte: how many cut points follow (two bytes each); the rest is the stream.
    const int cuts = in.byte() % 16;
    std::vector<size_t> pieces;
    for (int i = 0; i < cuts; ++i) pieces.push_back(1 + in.u16() % 4096);
    const std::string stream = in.take(in.left());

    const Cut whole = cutStream(stream, {}, 0);
    // The cut points choose the pieces; their sizes' low bits choose lent or appended.
    unsigned lentMask = 0x8000;
    for (size_t i = 0; i < pieces.size(); ++i) lentMask |= (pieces[i] & 1u) << i;
    const Cut split = cutStream(stream, pieces, lentMask);
    fuzz::require(whole.frames == split.frames && whole.invalid == split.invalid);

    for (const std::vector<char>& frame : whole.frames) {
        fuzz::require(PacketFactory::getValidSize(frame.data(), frame.size()) ==
                      static_cast<int64_t>(frame.size()));
        PacketFactory::FrameError error = PacketFactory::FrameError::None;
        std::unique_ptr<CPacket> packet = PacketFactory::analyzeData(frame.data(), frame.size(), &error);
        // The frame taken over decodes to the same body, or fails for the same reason.
        PacketFactory::FrameError movedError = PacketFactory::FrameError::None;
        std::unique_ptr<CPacket> moved = PacketFactory::analyzeData(std::vector<char>(frame), &movedError);
        fuzz::require(bool(packet) == bool(moved) && error == movedError);
        if (!packet) {
            fuzz::require(error != PacketFactory::FrameError::None);
            continue;
        }
        fuzz::require(
            moved->getCapacity() == packet->getCapacity() && moved->commandId == packet->commandId &&
            std::equal(packet->getData(), packet->getData() + packet->getCapacity(), moved->getData()));
        fuzz::require(packet->getCapacity() >= 4 &&
                      static_cast<size_t>(packet->getCapacity()) <= PacketFactory::kMaxInflatedLength);
        // A payload read runs to the end of the body and no further.
        while (!packet->readFailed() && packet->buffer.getPosition() < packet->getCapacity())
            packet->buffer.getByte();
        fuzz::require(packet->buffer.getPosition() <= packet->getCapacity());
    }
    return 0;
}
