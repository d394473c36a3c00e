// Every receive class over arbitrary bodies: the first byte picks the class, the rest is the
// body (header bytes first) as the socket manager hands it over. A read past the end must be
// reported, never made.
#include <functional>
#include <vector>

#include "FuzzSupport.h"
#include "com/security/network/CmdReceiveDailyGiftSuccess.h"
#include "minigames/taixiu/TX_ChatHistory.h"
// Made at build time by list_receivers.py: an include per header of a receive class.
#include "ReceiverIncludes.inc"

namespace {

using Reader = std::function<void(const char*, int)>;

// Builds the class over the body, reads it, and checks the position stayed inside.
template <class T>
Reader reader() {
    return [](const char* bytes, int length) {
        T packet(bytes, length);
        packet.parseHeader();
        packet.readData();
        fuzz::require(packet.buffer.getPosition() <= packet.buffer.getSize());
    };
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
// And a READER line per receive class.
#define READER(T) reader<T>(),
#include "ReceiverList.inc"
#undef READER
        // Those the list cannot find: a constructor with a further argument, and a class that
        // takes its reader from its base.
        [](const char* bytes, int length) {
            for (bool byteValue : {false, true}) {
                CmdReceiveDailyGiftSuccess packet(bytes, length, byteValue);
                packet.parseHeader();
                packet.readData();
                fuzz::require(packet.buffer.getPosition() <= packet.buffer.getSize());
            }
        },
        reader<TX_ChatHistory>(),
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<Reader>& all = readers();
    const Reader& read = all[data[0] % all.size()];
    read(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    return 0;
}
