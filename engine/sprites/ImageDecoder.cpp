/*
 * Decodes PNG and JPEG bytes from memory into RGBA rows, or reads just the picture size. The
 * public calls refuse empty input and go to decodePng() or decodeJpeg(), which own the library
 * objects, while runPng() and runJpeg() hold the steps an error may jump out of. A job struct
 * carries limits, results and error text between them and the library callbacks. The size is
 * checked before the pixel buffer is allocated, and it reaches the caller only on success.
 */
#include "engine/sprites/ImageDecoder.h"

// Both libraries report errors by longjmp. Every function below that calls setjmp keeps only
// plain data in its own frame; the vectors it fills belong to the caller.
// clang-format off
// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
// clang-format on

namespace eng {

namespace {

constexpr int kBundledMaxSide = 8192;
constexpr int kDownloadedMaxSide = 4096;
// Equal to 4096 * 4096, so a picture with both sides at the maximum still passes.
constexpr int64_t kDownloadedMaxPixels = 16 * 1024 * 1024;
// Ancillary chunks (text, colour profiles) are never used: keep what they may cost small.
constexpr png_alloc_size_t kPngChunkMax = 1024 * 1024;
constexpr png_uint_32 kPngChunkCacheMax = 128;
// Beyond these a JPEG is hostile rather than damaged: each scan or warning costs a pass.
constexpr int kJpegMaxScans = 500;
constexpr long kJpegMaxWarnings = 1000;

// Writes the refusal into `text`; plain data only, as it runs between setjmp and longjmp.
bool overLimits(int64_t w, int64_t h, const ImageLimits& limits, char* text, size_t size) {
    // Sides are compared before the product, so header values are multiplied only once both are
    // known to be small.
    if (w > 0 && h > 0 && w <= limits.maxSide && h <= limits.maxSide && w * h <= limits.maxPixels)
        return false;
    std::snprintf(text, size, "%lldx%lld is over the limit (%d a side, %lld pixels)",
                  static_cast<long long>(w), static_cast<long long>(h), limits.maxSide,
                  static_cast<long long>(limits.maxPixels));
    return true;
}

uint32_t bigEndian32(const uint8_t* p) {
    // Each byte is widened first: as a plain int, a top byte of 0x80 or more would overflow when
    // shifted by 24. Bytes 00 00 04 00 give 1024.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// ---------------------------------------------------------------- PNG

struct PngJob {
    const uint8_t* data;
    size_t len;
    // Stays at or below len, which the subtraction in pngRead() relies on.
    size_t pos;
    ImageLimits limits;
    std::vector<uint8_t>* pixels;
    // The vector itself lives in decodePng(), outside the frame that calls setjmp, so a jump does
    // not skip its destructor.
    std::vector<png_bytep>* rows;
    int width;
    int height;
    bool sizeOnly;
    char message[192];
};

// libpng requires that this does not return, so it ends in a jump back to runPng(). The text is
// copied first, as it may sit in a stack frame the jump discards.
void pngError(png_structp png, png_const_charp text) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job->message, sizeof job->message, "%s", text ? text : "error");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    // Compared by subtraction so that pos + n cannot wrap. With len 100 and pos 90, a request for
    // 11 bytes ends the decode, as png_error() does not return.
    if (n > job->len - job->pos) png_error(png, "data ends early");
    std::memcpy(out, job->data + job->pos, n);
    job->pos += n;
}

// Header to rows; false with job->message set.
bool runPng(png_structp png, png_infop info, PngJob* job) {
    // An error in a libpng call below comes back here with a non-zero value, after pngError() has
    // stored the message.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, job, pngRead);
    png_set_user_limits(png, static_cast<png_uint_32>(job->limits.maxSide),
                        static_cast<png_uint_32>(job->limits.maxSide));
    png_set_chunk_malloc_max(png, kPngChunkMax);
    png_set_chunk_cache_max(png, kPngChunkCacheMax);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    if (overLimits(w, h, job->limits, job->message, sizeof job->message)) return false;
    job->width = static_cast<int>(w);
    job->height = static_cast<int>(h);
    if (job->sizeOnly) return true;
    // The transforms from here on bring each colour type to 8-bit RGBA: deep samples are cut down,
    // palette and grey become RGB, and a tRNS chunk becomes alpha.
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds opaque alpha where a row has none; rows that already have an alpha channel are left
    // alone.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Updates info to the transformed layout, so the check below sees the output row size and not
    // the file's.
    png_read_update_info(png, info);
    // The buffer is laid out for w * 4 bytes a row, 400 for a width of 100; longer rows would run
    // into the next one or past the end.
    if (png_get_rowbytes(png, info) != size_t{w} * 4) png_error(png, "unexpected row layout");
    job->pixels->resize(size_t{w} * size_t{h} * 4);
    job->rows->resize(h);
    // With w = 100, row 3 starts at byte 1200. The pixel vector must not be resized after this, or
    // the row pointers would dangle.
    for (png_uint_32 y = 0; y < h; ++y) (*job->rows)[y] = job->pixels->data() + size_t{y} * w * 4;
    png_read_image(png, job->rows->data());
    // Chunks after the picture are not read: a picture whose tail is damaged still shows.
    return true;
}

bool decodePng(const uint8_t* data, size_t len, const ImageLimits& limits, bool sizeOnly, int& width,
               int& height, std::vector<uint8_t>& pixels, std::string& error) {
    // The size stands in the first chunk: refuse a picture that is too large before libpng
    // reads anything else.
    char refusal[128];
    // 24 bytes cover the 8-byte signature, the chunk's length and type, the width at 16 and the
    // height at 20. Data that does not match goes on to libpng, which reports the error.
    if (len >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0 &&
        overLimits(bigEndian32(data + 16), bigEndian32(data + 20), limits, refusal, sizeof refusal)) {
        error = refusal;
        return false;
    }
    std::vector<png_bytep> rows;
    PngJob job{data, len, 0, limits, &pixels, &rows, 0, 0, sizeOnly, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const bool ok = info && runPng(png, info, &job);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        // A decode can stop halfway through the rows, so the partial picture is dropped and its
        // memory given back.
        pixels.clear();
        pixels.shrink_to_fit();
        error = info ? job.message : "out of memory";
        return false;
    }
    width = job.width;
    height = job.height;
    return true;
}

// ---------------------------------------------------------------- JPEG

struct JpegJob {
    jpeg_error_mgr mgr;  // first: libjpeg hands back a pointer to it
    jpeg_progress_mgr progress;
    // Target of the jumps in jpegErrorExit(), jpegEmit() and jpegProgress(); valid only while
    // runJpeg() is active.
    jmp_buf jump;
    ImageLimits limits;
    std::vector<uint8_t>* pixels;
    int width;
    int height;
    bool sizeOnly;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. The cast works because err points to
// mgr, the first member of the job.
void jpegErrorExit(j_common_ptr cinfo) {
    auto* job = reinterpret_cast<JpegJob*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, job->message);
    std::longjmp(job->jump, 1);
}

// Negative levels are warnings; the others are trace messages and are ignored. Decoding continues
// through 1000 warnings and stops at the next.
void jpegEmit(j_common_ptr cinfo, int level) {
    // Warnings (corrupt data) are counted; a stream made of them is given up.
    if (level < 0 && ++cinfo->err->num_warnings > kJpegMaxWarnings) {
        auto* job = reinterpret_cast<JpegJob*>(cinfo->err);
        std::snprintf(job->message, sizeof job->message, "too much corrupt data");
        std::longjmp(job->jump, 1);
    }
}

// Keeps libjpeg from printing to stderr; fatal errors reach the caller as text instead.
void jpegOutput(j_common_ptr) {}

// libjpeg calls this while it works, so a file with very many scans is stopped inside a long
// library call, at scan 501.
void jpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kJpegMaxScans) {
        auto* job = reinterpret_cast<JpegJob*>(cinfo->err);
        std::snprintf(job->message, sizeof job->message, "more than %d scans", kJpegMaxScans);
        std::longjmp(job->jump, 1);
    }
}

bool runJpeg(jpeg_decompress_struct* cinfo, JpegJob* job, const uint8_t* data, size_t len) {
    // Set before jpeg_create_decompress(), which can already report an error through the jump.
    if (setjmp(job->jump)) return false;
    jpeg_create_decompress(cinfo);
    // Eight bytes a pixel plus 1 MiB for libjpeg's working memory: 16777216 pixels give 135266304
    // bytes.
    cinfo->mem->max_memory_to_use = static_cast<long>(job->limits.maxPixels * 8 + (1 << 20));
    // Must follow jpeg_create_decompress(), which clears the struct apart from a few fields such
    // as err.
    cinfo->progress = &job->progress;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(len));
    jpeg_read_header(cinfo, TRUE);
    if (overLimits(cinfo->image_width, cinfo->image_height, job->limits, job->message, sizeof job->message))
        return false;
    if (job->sizeOnly) {
        job->width = static_cast<int>(cinfo->image_width);
        job->height = static_cast<int>(cinfo->image_height);
        return true;
    }
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    // libjpeg does not turn CMYK or YCCK into RGB, so those come out as four inks and are
    // converted after the read. Either way a pixel takes four bytes.
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(cinfo);
    const size_t w = cinfo->output_width, h = cinfo->output_height;
    if (cinfo->output_components != 4 || w != cinfo->image_width || h != cinfo->image_height) {
        std::snprintf(job->message, sizeof job->message, "unexpected output layout");
        return false;
    }
    job->pixels->resize(w * h * 4);
    while (cinfo->output_scanline < cinfo->output_height) {
        // Each read advances output_scanline, which both picks the next row and ends the loop.
        JSAMPROW row = job->pixels->data() + size_t{cinfo->output_scanline} * w * 4;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    if (cmyk) {
        // Such files store the inks inverted (as Adobe writes them): the colour is ink times key.
        uint8_t* p = job->pixels->data();
        for (size_t i = 0; i < w * h; ++i, p += 4) {
            // Ink 200 with key 128 gives 200 * 128 / 255 = 100; a key of 255 leaves the colour as
            // it is. The key's byte then becomes opaque alpha.
            const unsigned k = p[3];
            p[0] = static_cast<uint8_t>(p[0] * k / 255);
            p[1] = static_cast<uint8_t>(p[1] * k / 255);
            p[2] = static_cast<uint8_t>(p[2] * k / 255);
            p[3] = 255;
        }
    }
    job->width = static_cast<int>(w);
    job->height = static_cast<int>(h);
    return true;
}

bool decodeJpeg(const uint8_t* data, size_t len, const ImageLimits& limits, bool sizeOnly, int& width,
                int& height, std::vector<uint8_t>& pixels, std::string& error) {
    JpegJob job{};
    job.limits = limits;
    job.sizeOnly = sizeOnly;
    job.pixels = &pixels;
    // Fills in the whole handler table, so the replacements below have to come after it.
    jpeg_std_error(&job.mgr);
    job.mgr.error_exit = jpegErrorExit;
    job.mgr.emit_message = jpegEmit;
    job.mgr.output_message = jpegOutput;
    job.progress.progress_monitor = jpegProgress;
    jpeg_decompress_struct cinfo;
    // With a zeroed struct, jpeg_destroy_decompress() has nothing to free if creation itself
    // fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = &job.mgr;
    const bool ok = runJpeg(&cinfo, &job, data, len);
    // Runs after success, refusal and jump alike, so runJpeg() can return early without cleaning
    // up.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        pixels.clear();
        pixels.shrink_to_fit();
        error = job.message;
        return false;
    }
    width = job.width;
    height = job.height;
    return true;
}

}  // namespace

ImageLimits ImageLimits::bundled() {
    // The pixel limit is the square of the side limit, 67108864, so in effect only the sides
    // restrict a bundled picture.
    return ImageLimits{kBundledMaxSide, int64_t{kBundledMaxSide} * kBundledMaxSide};
}

ImageLimits ImageLimits::downloaded() {
    return ImageLimits{kDownloadedMaxSide, kDownloadedMaxPixels};
}

bool ImageDecoder::decode(const uint8_t* data, size_t len, Kind kind, const ImageLimits& limits, int& width,
                          int& height, std::vector<uint8_t>& pixels, std::string& error) {
    // Reset first, so a failure does not leave the caller with an earlier picture's size or
    // pixels.
    width = height = 0;
    pixels.clear();
    if (!data || len == 0) {
        error = "no data";
        return false;
    }
    return kind == Kind::PNG ? decodePng(data, len, limits, false, width, height, pixels, error)
                             : decodeJpeg(data, len, limits, false, width, height, pixels, error);
}

bool ImageDecoder::readSize(const uint8_t* data, size_t len, Kind kind, const ImageLimits& limits, int& width,
                            int& height, std::string& error) {
    width = height = 0;
    if (!data || len == 0) {
        error = "no data";
        return false;
    }
    // Only fills the shared parameter: with sizeOnly set, both decoders return before they
    // allocate pixels.
    std::vector<uint8_t> none;
    return kind == Kind::PNG ? decodePng(data, len, limits, true, width, height, none, error)
                             : decodeJpeg(data, len, limits, true, width, height, none, error);
}

}  // namespace eng
