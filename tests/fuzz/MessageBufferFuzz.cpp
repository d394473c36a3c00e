// MessageBuffer reads in the order the input picks: none may read outside the body, a failed
// read leaves the position where it was, and the position never passes the end.
#include "FuzzSupport.h"
#include "com/security/network/MessageBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Bytes in(data, size);
    // First byte: the number of operations; one byte each; the rest is the body.
    const int count = in.byte();
    std::string ops = in.take(static_cast<size_t>(count));
    const std::string body = in.take(in.left());
    MessageBuffer b(body.data(), static_cast<int>(body.size()));
    for (char op : ops) {
        const int before = b.getPosition();
        const bool failedBefore = b.failed();
        switch (static_cast<uint8_t>(op) % 10) {
            case 0:
                b.getByte();
                break;
            case 1:
                b.getBool();
                break;
            case 2:
                b.getShort();
                break;
            case 3:
                b.getUnsignedShort();
                break;
            case 4:
                b.getInt();
                break;
            case 5:
                b.getLong();
                break;
            case 6:
                b.getString();
                break;
            case 7: {
                int n = 0;
                b.getCharArray(n);
                break;
            }
            case 8:
                b.getBytes(static_cast<uint8_t>(op) >> 4);
                break;
            case 9:
                b.reload(body.data(), static_cast<int>(body.size()) / 2);
                continue;
        }
        fuzz::require(b.getPosition() <= b.getSize());
        if (b.failed() && !failedBefore) fuzz::require(b.getPosition() == before);
    }
    return 0;
}
