#include "platform/gfx/png_pixels.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8
        | std::uint32_t(bytes[at + 3]);
}

struct Reading {
    std::span<const std::uint8_t> bytes;
    size_t at { 0 };
};

// Reads past the end are an error: the library jumps back to the reader.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (length > reading->bytes.size() - reading->at)
        png_error(png, "the data ends early");
    std::copy_n(reading->bytes.begin() + std::ptrdiff_t(reading->at), length, out);
    reading->at += length;
}

// Warnings (an unknown ancillary chunk, a damaged text) change no pixel, and an error is the reader's
// result: neither is printed. An error jumps back to the reader.
void IgnoreWarning(png_structp, png_const_charp) { }
[[noreturn]] void JumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// A row of 8-bit RGB as the surface holds it: 0x00RRGGBB a pixel.
void RgbToPixels(png_const_bytep rgb, std::uint32_t* out, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3)
        out[x] = std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | std::uint32_t(rgb[2]);
}

// Reads the picture into the surface's rows. No object with a destructor lives here: a jump back from the
// library skips this function's end. rgbRow holds a row of three bytes a pixel.
bool ReadRows(
    png_structp png, png_infop info, Reading& reading, cairo_surface_t* surface, png_bytepp rows, png_bytep rgbRow)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &reading, ReadFromMemory);
    // Each chunk's CRC already checks every stored byte; zlib's own sum over the inflated pixels adds no
    // check of the file and took a sixth of the time of a screen's decode.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(cairo_image_surface_get_width(surface))
        || png_get_image_height(png, info) != png_uint_32(cairo_image_surface_get_height(surface)))
        return false;
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8
        && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        // The course's screens: each row read as stored and made the surface's here, a pixel at a time,
        // where the library's own reordering and filling go over it a byte at a time, twice.
        png_read_update_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, rgbRow, nullptr);
            RgbToPixels(rgbRow, reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride),
                cairo_image_surface_get_width(surface));
        }
        png_read_end(png, nullptr);
        return true;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    for (int y = 0; y < height; ++y)
        rows[y] = data + std::ptrdiff_t(y) * stride;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes)
{
    constexpr size_t kHeaderEnd = 8 + 8 + 13;
    if (bytes.size() < kHeaderEnd
        || std::string_view(reinterpret_cast<const char*>(bytes.data()), kSignature.size()) != kSignature
        || BigEndian32(bytes, 8) != 13
        || std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return PngSize { int(width), int(height) };
}

bool DecodePngInto(std::span<const std::uint8_t> bytes, cairo_surface_t* surface)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Reading reading { bytes, 0 };
    std::vector<png_bytep> rows(size_t(cairo_image_surface_get_height(surface)));
    std::vector<png_byte> rgbRow(size_t(cairo_image_surface_get_width(surface)) * 3);
    cairo_surface_flush(surface);
    const bool whole = ReadRows(png, info, reading, surface, rows.data(), rgbRow.data());
    png_destroy_read_struct(&png, &info, nullptr);
    cairo_surface_mark_dirty(surface);
    return whole;
}
