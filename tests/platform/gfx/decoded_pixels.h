#pragma once
// The pixels of a decoded picture as 0xRRGGBB, row by row: as the program's bitmap holds them, and as the
// general picture decoder gives them (its alpha dropped), to compare a decode path against it.

#include "platform/gfx/bitmap.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::uint32_t> PixelsOf(const Bitmap& bitmap)
{
    cairo_surface_t* surface = bitmap.Surface();
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.Width(); ++x)
            out.push_back(row[x] & 0xFFFFFF);
    }
    return out;
}

// format: the pixbuf loader's type ("jpeg", "png").
inline std::vector<std::uint32_t> PixbufPixels(const std::string& bytes, const char* format)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(format, nullptr);
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    std::vector<std::uint32_t> out;
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
        const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
        int channels = gdk_pixbuf_get_n_channels(pixbuf);
        for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y)
            for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x) {
                const guchar* p = data + std::ptrdiff_t(y) * gdk_pixbuf_get_rowstride(pixbuf) + x * channels;
                out.push_back(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
            }
    }
    g_object_unref(loader);
    return out;
}
