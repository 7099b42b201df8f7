/*
 * Feeds Bitmap::Decode small pictures built in memory and checks the pixels, the refusals and the
 * limits on size. The helpers make a BMP byte by byte, hold a GIF as a literal and have gdk-pixbuf
 * encode the rest; tests then patch header fields at fixed offsets to declare other sizes. The
 * pixel limit is shared by the whole process, so the test that lowers it must also restore it.
 * Later tests cover shared handles, a PNG round trip and the reuse of screen-sized pixel memory.
 */
#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture_limits.h"

#include "tests/support/temp_folder.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The result only points into the string. A temporary such as Bytes(TinyBmp()) lasts until the end
// of the full expression, so the span must not be kept beyond it.
std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return { reinterpret_cast<const std::uint8_t*>(s.data()), s.size() };
}

// A 2 x 1 24-bit BMP: a blue pixel then a white one (rows are BGR, padded to 4 bytes).
std::string TinyBmp()
{
    std::string pixels = std::string("\xFF\x00\x00\xFF\xFF\xFF", 6) + std::string(2, '\0');
    std::string header("BM", 2);
    // BMP fields are little-endian, so the low byte goes first.
    auto u32 = [](std::uint32_t v) { return std::string { char(v), char(v >> 8), char(v >> 16), char(v >> 24) }; };
    auto u16 = [](std::uint16_t v) { return std::string { char(v), char(v >> 8) }; };
    // 14 bytes of file header: "BM", the file size 54 + 8 = 62, a reserved field and the offset 54
    // at which the pixels start.
    header += u32(54 + 8) + u32(0) + u32(54);
    // The 40-byte info header. Width falls at offset 18, height at 22 and the palette count at 46;
    // tests below overwrite those offsets, so the layout must not shift.
    header += u32(40) + u32(2) + u32(1) + u16(1) + u16(24) + u32(0) + u32(8) + u32(2835) + u32(2835) + u32(0) + u32(0);
    return header + pixels;
}

// A 1 x 1 GIF whose one pixel is the first palette colour, red.
const std::string kRedGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
    "\x02\x02\x44\x01\x00;",
    35);

std::string GreenJpeg()
{
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 8);
    // The fill value is 0xRRGGBBAA, so this is opaque green.
    gdk_pixbuf_fill(pixbuf, 0x00FF00FF);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "95", nullptr);
    // Copied by size, since the encoded bytes may contain zeros, and before the buffer is freed.
    std::string out(buffer, size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return out;
}

// JPEG is lossy, so a decoded channel may be off by up to 7.
bool Near(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) < 8 && std::abs(GetGValue(a) - GetGValue(b)) < 8
        && std::abs(GetBValue(a) - GetBValue(b)) < 8;
}

} // namespace

TEST(Bitmap, DecodesByContentWhateverTheName)
{
    HBITMAP bmp = Bitmap::Decode(Bytes(TinyBmp()));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(GetBitmapSize(bmp), (SIZE { 2, 1 }));
    EXPECT_EQ(bmp->GetPixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(bmp->GetPixel(1, 0), RGB(255, 255, 255));

    HBITMAP gif = Bitmap::Decode(Bytes(kRedGif));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->GetPixel(0, 0), RGB(255, 0, 0));

    HBITMAP jpeg = Bitmap::Decode(Bytes(GreenJpeg()));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(GetBitmapSize(jpeg), (SIZE { 16, 8 }));
    EXPECT_TRUE(Near(jpeg->GetPixel(5, 5), RGB(0, 255, 0)));
}

TEST(Bitmap, WhatIsNoPictureGivesNull)
{
    EXPECT_FALSE(Bitmap::Decode({}));
    EXPECT_FALSE(Bitmap::Decode(Bytes("this is no picture at all")));
    // 20 bytes end inside the width field, so the type is recognisable but the size is not.
    EXPECT_FALSE(Bitmap::Decode(Bytes(TinyBmp().substr(0, 20))));
    EXPECT_FALSE(Bitmap::Create(0, 10));
    EXPECT_FALSE(Bitmap::Create(100000, 10));
}

// Headers that declare a huge picture in a few bytes, and pictures of formats the course never uses: each
// is refused at once, before the decoder takes memory for its pixels.
TEST(Bitmap, OversizedAndForeignPicturesAreRefusedAtOnce)
{
    std::string hugeBmp = TinyBmp();
    hugeBmp.replace(18, 8, std::string("\x00\x20\x00\x00\x00\x20\x00\x00", 8)); // 8192 x 8192
    std::string wideGif = kRedGif;
    // 65535 x 1 is far below the pixel limit, so this one has to be refused for the length of its
    // side.
    wideGif.replace(6, 4, std::string("\xFF\xFF\x01\x00", 4)); // 65535 x 1 screen
    GdkPixbuf* tall = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 1, 5000);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(tall, &buffer, &size, "png", nullptr, nullptr);
    std::string tallPng(buffer, size);
    g_free(buffer);
    g_object_unref(tall);
    GdkPixbuf* small = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
    gdk_pixbuf_fill(small, 0xFF0000FF);
    // Asserted because without an encoded icon the case below would not test the icon format.
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(small, &buffer, &size, "ico", nullptr, nullptr));
    std::string icon(buffer, size);
    g_free(buffer);
    g_object_unref(small);
    // Each entry must give null. The 8192 x 8192 BMP, for example, declares 67108864 pixels, four
    // times the limit of 4096 x 4096 = 16777216.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "a 35-byte GIF declaring 65535 x 32768",
            std::string("GIF89a\xFF\xFF\x00\x80\x80\x00\x00\xFF\x00\x00\x00\x00\x00,\x00\x00\x00\x00\xFF\xFF\x00\x80"
                        "\x00\x02\x02\x44\x01\x00;",
                35) },
        { "a BMP of 8192 x 8192", hugeBmp },
        { "a BMP whose palette declares four billion colours",
            TinyBmp().replace(46, 4, std::string("\xFF\x00\x00\xFF", 4)) },
        { "a BMP whose header declares a pixel offset past 1 GB",
            std::string("BM>\x00\x00\x00\x00\x00\x00\x00\x36\x83\x49\x46\x38\x37\x61\xFF\xFF\x00\x00\x84\x00\x00"
                        "\x00\x00\x3B\x28\x49\x46\x38\x37\x6E\x00\x00\x81\x05",
                37) },
        { "a GIF screen wider than any side may be", wideGif },
        { "a small GIF screen with a frame of 17993 x 14649",
            std::string("GIF89a\xA4\x00\x04\x00\x80\x00\x00\xFF\x10\x00\x00\x00\x00,\x00\x00\x00GIF89a\x03\x02"
                        "D\x01\x00;",
                35) },
        { "a GIF frame of 17993 x 14649 after bytes that start no block",
            std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00\xFF\xFF\x00\x00,\x00\x00"
                        "\x00\x00\x49\x46\x39\x39\x00\x02\x02\x44\x01\x00;",
                39) },
        { "an XPM picture", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n" },
        { "an icon", icon },
        { "a TGA picture",
            std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                        "\x01\x00\x01\x00\x18\x00\xFF\x00\x00",
                21) },
    };
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Bitmap::Decode(Bytes(c.bytes))) << c.what;
        // The null result alone would also come from a decoder that did all the work first; the
        // time bound tells the two apart.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << c.what;
    }
    // A narrow picture well inside the limits still decodes.
    HBITMAP narrow = Bitmap::Decode(Bytes(tallPng));
    ASSERT_TRUE(narrow);
    // A side of 5000 is allowed although it exceeds 4096: the pixel limit applies to the product,
    // here 5000, and not to each side.
    EXPECT_EQ(GetBitmapSize(narrow), (SIZE { 1, 5000 }));
}

// A lowered pixel limit holds for every format: a picture of exactly the limit decodes, one pixel more
// is refused. Raising it back restores the pictures refused meanwhile.
TEST(Bitmap, ALoweredPixelLimitHoldsForEveryFormat)
{
    GdkPixbuf* square = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 6, 5);
    gdk_pixbuf_fill(square, 0x0000FFFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(square, &buffer, &size, "png", nullptr, nullptr));
    std::string png(buffer, size);
    g_free(buffer);
    g_object_unref(square);
    std::string wideGif = kRedGif;
    // Only the screen grows; the frame stays 1 x 1. The decoded bitmap has the size of the screen,
    // hence the 3 pixels expected below.
    wideGif.replace(6, 2, std::string("\x03\x00", 2)); // a 3 x 1 screen around the one pixel
    const struct {
        const char* what;
        std::string bytes;
        long long pixels;
    } cases[] = {
        { "BMP", TinyBmp(), 2 },
        { "GIF", wideGif, 3 },
        { "JPEG", GreenJpeg(), 128 },
        { "PNG", png, 30 },
    };
    // Checks the default first, because the end of this test expects to return to it.
    ASSERT_EQ(DecodedPixelLimit(), 4096LL * 4096);
    for (const auto& c : cases) {
        // The limit is inclusive. For the 6 x 5 PNG, 30 passes and 29 is refused, and DecodeLater
        // must refuse it as well instead of returning a handle that fails later.
        LimitDecodedPixels(c.pixels);
        HBITMAP within = Bitmap::Decode(Bytes(c.bytes));
        ASSERT_TRUE(within) << c.what;
        EXPECT_EQ((long long)within->Width() * within->Height(), c.pixels) << c.what;
        LimitDecodedPixels(c.pixels - 1);
        EXPECT_FALSE(Bitmap::Decode(Bytes(c.bytes))) << c.what;
        EXPECT_FALSE(Bitmap::DecodeLater(Bytes(c.bytes))) << c.what;
    }
    // A frame wider than its screen counts too, also where it follows bytes that start no block, which the
    // decoder passes over.
    std::string frameAfterJunk
        = kRedGif.substr(0, 19) + "\xFF\x07" + std::string(",\0\0\0\0\x03\0\x01\0\0", 10) + kRedGif.substr(29);
    // The bytes before the junk are the 6-byte signature, the 7-byte screen descriptor and the
    // 6-byte palette, 19 in all. The 10-byte frame descriptor is replaced, so copying resumes at
    // 29. The frame is now 3 x 1 on a 1 x 1 screen, and 3 is the smallest limit that lets it
    // through.
    LimitDecodedPixels(3);
    EXPECT_TRUE(Bitmap::Decode(Bytes(frameAfterJunk)));
    LimitDecodedPixels(2);
    EXPECT_FALSE(Bitmap::Decode(Bytes(frameAfterJunk)));
    // A value above the built-in maximum is cut down to it, so this restores the default and
    // checks the cap at once.
    LimitDecodedPixels(1LL << 40);
    EXPECT_EQ(DecodedPixelLimit(), 4096LL * 4096);
    EXPECT_TRUE(Bitmap::Decode(Bytes(TinyBmp())));
}

TEST(Bitmap, SharedHandlesFreeOnce)
{
    HBITMAP a = Bitmap::Create(4, 4);
    HBITMAP b = a;
    // Deleting empties the handle passed in and gives up its share; the bitmap lives on through b.
    // A second delete finds an empty handle and returns false.
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_FALSE(a);
    EXPECT_FALSE(DeleteObject(a));
    ASSERT_TRUE(b);
    b->SetPixel(1, 1, RGB(1, 2, 3));
    EXPECT_EQ(b->GetPixel(1, 1), RGB(1, 2, 3));
    // Valid columns are 0 to 3, so x = 4 is just outside and reads as CLR_INVALID.
    EXPECT_EQ(b->GetPixel(4, 0), CLR_INVALID);

    HBITMAP copy = b->Copy();
    copy->SetPixel(1, 1, RGB(9, 9, 9));
    EXPECT_EQ(b->GetPixel(1, 1), RGB(1, 2, 3));
}

TEST(Bitmap, PngRoundTrip)
{
    TempFolder dir;
    HBITMAP a = Bitmap::Create(3, 2);
    // The last pixel of the last row, so a mistake in row order or row length would move it.
    a->SetPixel(2, 1, RGB(200, 100, 50));
    ASSERT_TRUE(a->WritePng(dir / "a.png"));
    std::string png = dir.Read("a.png");
    HBITMAP b = Bitmap::Decode(Bytes(png));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetPixel(2, 1), RGB(200, 100, 50));
}

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

bool AllZero(cairo_surface_t* surface)
{
    // Cairo may hold back drawing, so it is flushed before the memory is read. The length uses the
    // stride and so includes any padding at the row ends.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    size_t length = size_t(cairo_image_surface_get_stride(surface)) * size_t(cairo_image_surface_get_height(surface));
    return std::all_of(data, data + length, [](unsigned char b) { return b == 0; });
}

// Paints a screen-sized bitmap white, lets go of it and answers where its pixels were.
const unsigned char* ScreenLeftWhite()
{
    // This handle is the only owner, so the memory is let go of on return. The address returned is
    // for comparison only and must not be read through.
    HBITMAP screen = Bitmap::Create(kScreenWidth, kScreenHeight);
    cairo_t* cr = cairo_create(screen->Surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(screen->Surface());
    return cairo_image_surface_get_data(screen->Surface());
}

} // namespace

// A new question's surfaces take the memory the last one's let go of; what they must start cleared
// (a black bitmap, a transparent window surface) never shows the old pixels.
TEST(Bitmap, ScreenMemoryLetGoOfIsReusedCleared)
{
    struct Case {
        const char* what;
        std::function<cairo_surface_t*()> make; // a new reference
    };
    // The bitmap case takes its own reference on the surface because the temporary handle goes at
    // the end of the expression. The loop destroys what either maker returns.
    const Case cases[] = {
        { "black bitmap",
            [] { return cairo_surface_reference(Bitmap::Create(kScreenWidth, kScreenHeight)->Surface()); } },
        { "window surface", [] { return CreateArgbSurface(kScreenWidth, kScreenHeight); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Done anew for each case, directly before the surface is made, so that the white block is
        // the one at hand.
        const unsigned char* old = ScreenLeftWhite();
        cairo_surface_t* surface = c.make();
        ASSERT_TRUE(surface);
        // Without the same address the zero check would prove little, since fresh memory can be
        // zero anyway.
        EXPECT_EQ(cairo_image_surface_get_data(surface), old);
        EXPECT_TRUE(AllZero(surface));
        cairo_surface_destroy(surface);
    }
}
