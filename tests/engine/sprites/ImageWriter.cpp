/*
 * Makes the picture bytes the sprite tests feed to the decoders. Flat RGBA pixels are filled in
 * directly, and a bool picks libjpeg or the stb writer for rows of a given channel count. Large
 * black PNGs are put together chunk by chunk with zlib, holding one row of pixels at a time.
 * Errors from the libraries are not reported to the caller, so arguments must be valid; results
 * are returned by value and the libraries' buffers are released here.
 */
#include "ImageWriter.h"

// clang-format off
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
// clang-format on
#include <stb_image_write.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

std::vector<uint8_t> devSetJpeg() {
    // If the file cannot be opened the result is an empty vector, and the failure shows up later
    // in the test that decodes it.
    std::ifstream in(std::string(TEST_BINARY_DIR) + "/assets/quorbelimg/login/background.jpg",
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

namespace {

// JPEG through libjpeg's own compressor (the stb writer shifts negative values, which UBSan stops).
std::vector<uint8_t> encodeJpeg(int w, int h, int channels, const std::vector<uint8_t>& px) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output itself and may move it while it grows, so out and size are read
    // after jpeg_finish_compress. The bytes are copied before the buffer is freed, which is left
    // to the caller of the library.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = channels;
    cinfo.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; the quality comes
    // after, or the defaults would replace it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(px.data() + size_t{cinfo.next_scanline} * w * channels);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

}  // namespace

std::vector<uint8_t> encodeChannels(bool png, int w, int h, int channels, const std::vector<uint8_t>& px) {
    if (!png) return encodeJpeg(w, h, channels, px);
    std::vector<uint8_t> out;
    // The stb writer takes a plain function pointer, so the lambda captures nothing and gets the
    // output vector through ctx.
    auto append = [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(ctx);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(append, &out, w, h, channels, px.data(), w * channels);
    return out;
}

namespace {

// Appends one chunk: big-endian length, type, data, CRC. The length counts the data alone, 13 for
// a header, while the CRC covers type and data. type must have at least four characters.
void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    const uint32_t n = static_cast<uint32_t>(data.size());
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<uint8_t>(n >> s));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + typeAt, static_cast<uInt>(4 + n)));
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<uint8_t>(crc >> s));
}

}  // namespace

std::vector<uint8_t> blackPng(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    putChunk(png, "IHDR", ihdr);
    z_stream zs{};
    deflateInit(&zs, 9);
    const std::vector<uint8_t> row(size_t{w} * 4 + 1, 0);  // filter byte 0, then black pixels
    std::vector<uint8_t> idat;
    std::vector<uint8_t> chunk(1 << 16);
    // There is one pass more than there are rows: the last one has no input and asks deflate to
    // finish the stream.
    for (uint32_t y = 0; y <= h; ++y) {
        zs.next_in = const_cast<Bytef*>(row.data());
        zs.avail_in = y < h ? static_cast<uInt>(row.size()) : 0;
        const int flush = y < h ? Z_NO_FLUSH : Z_FINISH;
        // A full output buffer means deflate may have more to give, so it is called again until it
        // leaves space. Stopping earlier could lose the end of the stream.
        do {
            zs.next_out = chunk.data();
            zs.avail_out = static_cast<uInt>(chunk.size());
            deflate(&zs, flush);
            idat.insert(idat.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", {});
    return png;
}
