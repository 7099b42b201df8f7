#pragma once
// JPEG pictures read with libjpeg straight into the rows of a cairo RGB24 surface: the library writes
// the blue, green, red, unused byte order of that layout itself, so the pixels are written once, where
// they are shown from. The output is that of the library's default decoding (accurate integer inverse
// DCT, smooth upsampling), the same pixels the general picture decoder gives.

#include <cstdint>
#include <optional>
#include <span>

typedef struct _cairo_surface cairo_surface_t;

struct JpegSize {
    int width { 0 };
    int height { 0 };
};

// The size a JPEG's header declares; nullopt when the header cannot be read, or the picture is one this
// path does not take (four-colour pictures), which the general decoder then reads.
std::optional<JpegSize> ReadJpegSize(std::span<const std::uint8_t> bytes);

// Decodes a JPEG into surface, an RGB24 surface of the header's size. False when the data is damaged:
// the library gave up, or the data ended before the last row.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, cairo_surface_t* surface);
