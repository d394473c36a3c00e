#include "engine/base/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"

namespace eng {
namespace {
constexpr size_t kFirstChunk = 20480;

bool isGzip(const uint8_t* in, size_t len) {
    return len >= 2 && in[0] == 0x1f && in[1] == 0x8b;
}

bool fail(std::vector<uint8_t>& out, const char* why) {
    out.clear();
    out.shrink_to_fit();
    ENG_LOGW("Inflate: inflate failed: %s", why);
    return false;
}
}  // namespace

bool inflateBuffer(const uint8_t* in, size_t len, std::vector<uint8_t>& out, size_t cap) {
    out.clear();
    if (in == nullptr || len == 0) return fail(out, "empty input");
    if (len > UINT_MAX) return fail(out, "input too large");

    z_stream zs{};
    // 15 = largest window; +16 reads the gzip wrapper instead of the zlib one.
    const int windowBits = isGzip(in, len) ? 15 + 16 : 15;
    if (inflateInit2(&zs, windowBits) != Z_OK) return fail(out, "init");
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = static_cast<uInt>(len);

    // One byte past the cap tells "exactly cap" from "over the cap".
    const size_t limit = cap + 1;
    size_t produced = 0;
    out.resize(std::min(kFirstChunk, limit));
    int ret = Z_OK;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= limit) break;
            out.resize(std::min(out.size() * 2, limit));
        }
        const size_t room = std::min(out.size() - produced, static_cast<size_t>(UINT_MAX));
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        ret = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (ret == Z_STREAM_END) break;
        if (ret != Z_OK && ret != Z_BUF_ERROR) break;
        // No room left is the only reason to go on; otherwise the input ran out mid-stream.
        if (zs.avail_out != 0) break;
    }
    inflateEnd(&zs);

    if (ret == Z_STREAM_END && produced <= cap) {
        out.resize(produced);
        return true;
    }
    if (produced > cap) return fail(out, "output over the cap");
    return fail(out, ret == Z_OK || ret == Z_BUF_ERROR ? "truncated stream" : "broken stream");
}

}  // namespace eng
