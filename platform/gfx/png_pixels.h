#pragma once
// PNG pictures read with libpng straight into the rows of a cairo RGB24 surface, as JPEG ones are
// (jpeg_pixels.h): the library expands palettes and grey levels, drops a 16-bit sample's low byte and the
// alpha channel and writes blue, green, red and a zero byte itself, the pixels the general picture decoder
// gives once its alpha is dropped.

#include <cstdint>
#include <optional>
#include <span>

typedef struct _cairo_surface cairo_surface_t;

struct PngSize {
    int width { 0 };
    int height { 0 };
};

// The size a PNG's header chunk declares; nullopt when the bytes do not start with a PNG signature and
// its header chunk.
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);

// Decodes a PNG into surface, an RGB24 surface of the header's size. False when the data is damaged (the
// library gave up: a bad chunk or checksum, data that ends before the last row) or declares another size.
bool DecodePngInto(std::span<const std::uint8_t> bytes, cairo_surface_t* surface);
