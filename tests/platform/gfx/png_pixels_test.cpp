// PNG pictures decoded straight into bitmaps give the pixels the general picture decoder gives, alpha
// dropped, for every kind of PNG; damage in the pixel data is found when the pixels are decoded.

#include "platform/gfx/bitmap.h"
#include "tests/platform/gfx/decoded_pixels.h"
#include "tests/support/picture_memory.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return { reinterpret_cast<const std::uint8_t*>(s.data()), s.size() };
}

struct PngKind {
    const char* what;
    int width, height;
    int colourType; // PNG_COLOR_TYPE_...
    int bitDepth;
    bool interlaced;
    bool gamma; // a gAMA chunk, which no decoder of ours applies
};

int SamplesOf(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    default:
        return 1; // grey or a palette index
    }
}

// A busy picture of the kind, written with the library's own encoder; a palette picture has 16 colours,
// half of them partly transparent.
std::string EncodePng(const PngKind& kind)
{
    const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
    const size_t rowBytes = size_t(kind.bitDepth < 8 ? (kind.width * kind.bitDepth + 7) / 8
                                                     : kind.width * SamplesOf(kind.colourType) * bytesPerSample);
    std::vector<png_byte> pixels(rowBytes * size_t(kind.height));
    unsigned seed = 7;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        pixels[i] = png_byte((i * 5) ^ ((seed >> 16) & 0x7F));
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        for (png_byte& index : pixels)
            index &= 0x0F;
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(kind.width), png_uint_32(kind.height), kind.bitDepth, kind.colourType,
        kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    for (int i = 0; i < 16; ++i) {
        palette.push_back({ png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5) });
        alphas.push_back(png_byte(i < 8 ? i * 30 : 255));
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    if (kind.gamma)
        png_set_gAMA(png, info, 1.0);
    std::vector<png_bytep> rows;
    for (int y = 0; y < kind.height; ++y)
        rows.push_back(&pixels[size_t(y) * rowBytes]);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

const PngKind kKinds[] = {
    { "colour, as the course builder writes", 801, 599, PNG_COLOR_TYPE_RGB, 8, false, false },
    { "colour with alpha", 64, 48, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false },
    { "16-bit colour", 33, 17, PNG_COLOR_TYPE_RGB, 16, false, false },
    { "16-bit colour with alpha", 33, 17, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false },
    { "a palette with transparent entries", 75, 23, PNG_COLOR_TYPE_PALETTE, 8, false, false },
    { "a 4-bit palette", 75, 23, PNG_COLOR_TYPE_PALETTE, 4, false, false },
    { "grey", 40, 30, PNG_COLOR_TYPE_GRAY, 8, false, false },
    { "2-bit grey", 41, 9, PNG_COLOR_TYPE_GRAY, 2, false, false },
    { "grey with alpha", 40, 30, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false },
    { "interlaced", 99, 77, PNG_COLOR_TYPE_RGB, 8, true, false },
    { "with a gamma chunk", 32, 32, PNG_COLOR_TYPE_RGB, 8, false, true },
};

TEST(PngPixels, EveryKindGivesThePixelsOfTheGeneralDecoderDecodedWhenFirstNeeded)
{
    for (const PngKind& kind : kKinds) {
        const std::string png = EncodePng(kind);
        const std::vector<std::uint32_t> expected = PixbufPixels(png, "png");
        ASSERT_EQ(expected.size(), size_t(kind.width) * size_t(kind.height)) << kind.what;
        HBITMAP now = Bitmap::Decode(Bytes(png));
        HBITMAP later = Bitmap::DecodeLater(Bytes(png));
        ASSERT_TRUE(now && later) << kind.what;
        EXPECT_EQ(GetBitmapSize(later), (SIZE { kind.width, kind.height })) << kind.what;
        EXPECT_TRUE(PixelsOf(*now) == expected) << kind.what;
        EXPECT_TRUE(PixelsOf(*later) == expected) << kind.what;
        EXPECT_FALSE(later->IsDamaged()) << kind.what;
    }
}

TEST(PngPixels, DamageInTheHeaderRefusesAtOnceDamageInThePixelsShowsWhenTheyAreDecoded)
{
    const std::string png = EncodePng(kKinds[0]);
    std::string flipped = png;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55); // the data's checksum fails
    const std::string cases[] = { png.substr(0, png.size() / 2), flipped };
    EXPECT_FALSE(Bitmap::DecodeLater(Bytes(png.substr(0, 20))));
    for (const std::string& damaged : cases) {
        EXPECT_FALSE(Bitmap::Decode(Bytes(damaged)));
        HBITMAP later = Bitmap::DecodeLater(Bytes(damaged));
        ASSERT_TRUE(later);
        EXPECT_EQ(GetBitmapSize(later), (SIZE { kKinds[0].width, kKinds[0].height }));
        EXPECT_TRUE(later->IsDamaged());
        // Nothing half decoded is shown: the picture is black.
        EXPECT_EQ(later->GetPixel(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(later->GetPixel(400, 580), RGB(0, 0, 0));
    }
}

// With a memory of decoded pictures, a picture opened again has the pixels of the first decoding, copied
// into pixels of its own; damaged pixels are never kept, so that the picture opened again is damaged too.
TEST(PngPixels, APictureOpenedAgainIsCopiedFromTheMemoryIntoPixelsOfItsOwnAndDamageIsNotKept)
{
    const std::string png = EncodePng(kKinds[0]);
    std::string damaged = png;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    const std::vector<std::uint32_t> expected = PixbufPixels(png, "png");
    testsupport::PictureMemory memory;
    HBITMAP first = Bitmap::DecodeLater(Bytes(png));
    EXPECT_TRUE(PixelsOf(*first) == expected);
    first->SetPixel(0, 0, RGB(255, 0, 0));
    for (int again = 1; again <= 2; ++again) {
        HBITMAP later = Bitmap::DecodeLater(Bytes(png));
        EXPECT_TRUE(PixelsOf(*later) == expected) << again;
        EXPECT_EQ(memory.Recalled(), again);
        later->SetPixel(1, 0, RGB(0, 255, 0));
    }
    for (int again = 0; again < 2; ++again)
        EXPECT_TRUE(Bitmap::DecodeLater(Bytes(damaged))->IsDamaged()) << again;
    EXPECT_EQ(memory.Recalled(), 2);
}

} // namespace

// After Forget, a picture opened again is decoded anew, and the pictures kept from then on, written where the
// forgotten ones were, each give back their own pixels.
TEST(PngPixels, AfterForgetPicturesAreDecodedAgainAndThoseKeptThenGiveBackTheirOwnPixels)
{
    const std::string first = EncodePng(kKinds[0]);
    const std::string second = EncodePng(kKinds[9]);
    const std::string third = EncodePng(kKinds[1]);
    testsupport::PictureMemory memory;
    EXPECT_TRUE(PixelsOf(*Bitmap::DecodeLater(Bytes(first))) == PixbufPixels(first, "png"));
    memory.Forget();
    for (const std::string& png : { second, third, first }) {
        const std::vector<std::uint32_t> expected = PixbufPixels(png, "png");
        const int recalled = memory.Recalled();
        EXPECT_TRUE(PixelsOf(*Bitmap::DecodeLater(Bytes(png))) == expected);
        EXPECT_EQ(memory.Recalled(), recalled);
        EXPECT_TRUE(PixelsOf(*Bitmap::DecodeLater(Bytes(png))) == expected);
        EXPECT_EQ(memory.Recalled(), recalled + 1);
    }
    for (const std::string& png : { second, third, first })
        EXPECT_TRUE(PixelsOf(*Bitmap::DecodeLater(Bytes(png))) == PixbufPixels(png, "png"));
    EXPECT_EQ(memory.Recalled(), 6);
}
