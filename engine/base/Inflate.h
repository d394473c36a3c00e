#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

constexpr size_t kInflateDefaultCap = 16u * 1024u * 1024u;

// Inflates a zlib or gzip stream (picked by its header) into `out`, in chunks, growing the
// output from 20480 bytes by doubling. Output larger than `cap`, a broken or truncated stream
// and empty input fail: false with `out` empty.
bool inflateBuffer(const uint8_t* in, size_t len, std::vector<uint8_t>& out, size_t cap = kInflateDefaultCap);

}  // namespace eng
