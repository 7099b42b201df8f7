#include "platform/gfx/jpeg_pixels.h"

#include <cairo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The library reports a fatal error by calling error_exit, which must not return: it jumps back to the
// reader. Warnings are counted, not printed; data that ends early is a warning of its own.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool endedEarly;
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->back, 1); }

void NoteWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorTrap*>(info->err)->endedEarly = true;
}

// Sets up a decompressor over bytes with the trap in place; the caller has called setjmp on trap.back.
void Open(jpeg_decompress_struct& info, ErrorTrap& trap, std::span<const std::uint8_t> bytes)
{
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpBack;
    trap.manager.emit_message = NoteWarning;
    trap.endedEarly = false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
}

bool TakesDirectPath(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK;
}

} // namespace

// No object with a destructor lives in these two functions: a jump back from the library skips them.
std::optional<JpegSize> ReadJpegSize(std::span<const std::uint8_t> bytes)
{
    jpeg_decompress_struct info;
    ErrorTrap trap;
    if (setjmp(trap.back)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    Open(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    JpegSize size { int(info.image_width), int(info.image_height) };
    bool direct = TakesDirectPath(info);
    jpeg_destroy_decompress(&info);
    if (!direct)
        return std::nullopt;
    return size;
}

bool DecodeJpegInto(std::span<const std::uint8_t> bytes, cairo_surface_t* surface)
{
    jpeg_decompress_struct info;
    ErrorTrap trap;
    if (setjmp(trap.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    Open(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    if (int(info.output_width) != cairo_image_surface_get_width(surface)
        || int(info.output_height) != cairo_image_surface_get_height(surface) || !TakesDirectPath(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    cairo_surface_flush(surface);
    // Several rows a call, so that the library upsamples straight into them rather than through a row of
    // its own.
    constexpr JDIMENSION kRowsAtOnce = 16;
    JSAMPROW rows[kRowsAtOnce];
    while (info.output_scanline < info.output_height) {
        JDIMENSION count = std::min(kRowsAtOnce, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = data + std::ptrdiff_t(info.output_scanline + i) * stride;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    bool whole = !trap.endedEarly;
    jpeg_destroy_decompress(&info);
    cairo_surface_mark_dirty(surface);
    return whole;
}
