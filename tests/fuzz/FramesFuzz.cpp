// Frame cutting and decoding: the stream, cut into reads at points the input chooses, must give
// exactly the frames it gives when read whole, each decoded without reading outside it.
#include <vector>

#include "FuzzSupport.h"
#include "com/security/network/PacketFactory.h"

namespace {

struct Cut {
    std::vector<std::vector<char>> frames;
    bool invalid = false;
};

// Frames cut from `stream` appended in pieces of the given sizes (the rest in one piece).
Cut cutStream(const std::string& stream, const std::vector<size_t>& pieces) {
    Cut out;
    FrameAccumulator acc;
    size_t at = 0;
    auto drain = [&] {
        std::vector<char> frame;
        for (;;) {
            const FrameAccumulator::Next next = acc.next(frame);
            if (next == FrameAccumulator::Next::NeedMore) return true;
            if (next == FrameAccumulator::Next::Invalid) {
                out.invalid = true;
                return false;
            }
            out.frames.push_back(frame);
        }
    };
    for (size_t piece : pieces) {
        if (at >= stream.size()) break;
        const size_t n = std::min(piece, stream.size() - at);
        acc.append(stream.data() + at, n);
        at += n;
        if (!drain()) return out;
    }
    if (at < stream.size()) {
        acc.append(stream.data() + at, stream.size() - at);
        drain();
    }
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

    const Cut whole = cutStream(stream, {});
    const Cut split = cutStream(stream, pieces);
    fuzz::require(whole.frames == split.frames && whole.invalid == split.invalid);

    for (const std::vector<char>& frame : whole.frames) {
        fuzz::require(PacketFactory::getValidSize(frame.data(), frame.size()) ==
                      static_cast<int64_t>(frame.size()));
        PacketFactory::FrameError error = PacketFactory::FrameError::None;
        std::unique_ptr<CPacket> packet = PacketFactory::analyzeData(frame.data(), frame.size(), &error);
        if (!packet) {
            fuzz::require(error != PacketFactory::FrameError::None);
            continue;
        }
        fuzz::require(packet->getCapacity() >= 4 &&
                      static_cast<size_t>(packet->getCapacity()) <= PacketFactory::kMaxInflatedLength);
        // A payload read runs to the end of the body and no further.
        while (!packet->readFailed() && packet->buffer.getPosition() < packet->getCapacity())
            packet->buffer.getByte();
        fuzz::require(packet->buffer.getPosition() <= packet->getCapacity());
    }
    return 0;
}
