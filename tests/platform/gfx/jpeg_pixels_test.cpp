// JPEG pictures decoded straight into bitmaps give the pixels the general picture decoder gives, for the
// kinds of JPEG a course holds; decoding left for later happens once, on whichever thread asks first;
// damaged data is found when the pixels are decoded.

#include "platform/gfx/bitmap.h"
#include "platform/gfx/decoded_picture_memory.h"
#include "tests/platform/gfx/decoded_pixels.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <cstdio>
#include <jpeglib.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return { reinterpret_cast<const std::uint8_t*>(s.data()), s.size() };
}

struct JpegKind {
    const char* what;
    int width, height;
    int components; // 3 colour, 1 grey
    int lumaH, lumaV; // sampling of the luma against the chroma: 2,2 is 4:2:0, 2,1 is 4:2:2, 1,1 is 4:4:4
    bool progressive;
    int restartInterval;
};

// A busy picture of the kind, encoded with the library's own encoder.
std::string EncodeJpeg(const JpegKind& kind)
{
    std::vector<unsigned char> pixels(size_t(kind.width) * size_t(kind.height) * size_t(kind.components));
    unsigned seed = 1;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        pixels[i] = static_cast<unsigned char>((i * 7 / size_t(kind.components)) ^ ((seed >> 16) & 0x3F));
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(kind.width);
    info.image_height = JDIMENSION(kind.height);
    info.input_components = kind.components;
    info.in_color_space = kind.components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    if (kind.components == 3) {
        info.comp_info[0].h_samp_factor = kind.lumaH;
        info.comp_info[0].v_samp_factor = kind.lumaV;
    }
    if (kind.progressive)
        jpeg_simple_progression(&info);
    info.restart_interval = unsigned(kind.restartInterval);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &pixels[size_t(info.next_scanline) * size_t(kind.width) * size_t(kind.components)];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

const JpegKind kKinds[] = {
    { "4:2:0 of odd size", 801, 599, 3, 2, 2, false, 0 },
    { "4:2:2", 799, 600, 3, 2, 1, false, 0 },
    { "4:4:4", 640, 480, 3, 1, 1, false, 0 },
    { "grey", 320, 240, 1, 1, 1, false, 0 },
    { "progressive", 800, 600, 3, 2, 2, true, 0 },
    { "with restart markers", 800, 600, 3, 2, 2, false, 4 },
};

TEST(JpegPixels, EveryKindGivesThePixelsOfTheGeneralDecoder)
{
    for (const JpegKind& kind : kKinds) {
        std::string jpeg = EncodeJpeg(kind);
        std::vector<std::uint32_t> expected = PixbufPixels(jpeg, "jpeg");
        ASSERT_EQ(expected.size(), size_t(kind.width) * size_t(kind.height)) << kind.what;
        HBITMAP now = Bitmap::Decode(Bytes(jpeg));
        HBITMAP later = Bitmap::DecodeLater(Bytes(jpeg));
        ASSERT_TRUE(now && later) << kind.what;
        EXPECT_EQ(GetBitmapSize(later), (SIZE { kind.width, kind.height })) << kind.what;
        EXPECT_TRUE(PixelsOf(*now) == expected) << kind.what;
        EXPECT_TRUE(PixelsOf(*later) == expected) << kind.what;
        EXPECT_FALSE(later->IsDamaged()) << kind.what;
    }
}

TEST(JpegPixels, DamageInTheHeaderRefusesAtOnceDamageInThePixelsShowsWhenTheyAreDecoded)
{
    std::string jpeg = EncodeJpeg(kKinds[0]);
    std::string truncated = jpeg.substr(0, jpeg.size() / 2);
    std::string headless = jpeg.substr(0, 40);

    EXPECT_FALSE(Bitmap::DecodeLater(Bytes(headless)));
    EXPECT_FALSE(Bitmap::Decode(Bytes(truncated)));
    HBITMAP later = Bitmap::DecodeLater(Bytes(truncated));
    ASSERT_TRUE(later);
    EXPECT_EQ(GetBitmapSize(later), (SIZE { kKinds[0].width, kKinds[0].height }));
    EXPECT_TRUE(later->IsDamaged());
    // Nothing half decoded is shown: the picture is black.
    EXPECT_EQ(later->GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(later->GetPixel(400, 580), RGB(0, 0, 0));
}

TEST(JpegPixels, PicturesPrefetchedOnAThreadAreDecodedOnceWhoeverAsksFirst)
{
    std::vector<std::string> jpegs;
    std::vector<HBITMAP> pictures;
    for (int i = 0; i < 6; ++i) {
        jpegs.push_back(EncodeJpeg(kKinds[i % 3]));
        pictures.push_back(Bitmap::DecodeLater(Bytes(jpegs.back())));
    }
    std::vector<std::vector<std::uint32_t>> seen(pictures.size());
    {
        BitmapPrefetch prefetch(pictures);
        // Meanwhile this thread asks for them from the other end.
        for (size_t i = pictures.size(); i-- > 0;)
            seen[i] = PixelsOf(*pictures[i]);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_TRUE(seen[i] == PixbufPixels(jpegs[i], "jpeg")) << i;
        EXPECT_EQ(PixelsOf(*pictures[i]), seen[i]) << i;
    }
}

// Which threads decoded, as the memory of decoded pictures is told of each picture decoded whole.
class DecodingThreads : public DecodedPictureMemory {
public:
    bool Recall(std::span<const std::uint8_t>, cairo_surface_t*) override { return false; }
    void Keep(std::span<const std::uint8_t>, cairo_surface_t*) override
    {
        std::lock_guard lock(m_mutex);
        m_threads.insert(std::this_thread::get_id());
        ++m_decoded;
    }
    size_t Decoded() const
    {
        std::lock_guard lock(m_mutex);
        return m_decoded;
    }
    std::set<std::thread::id> Threads() const
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::thread::id> m_threads;
    size_t m_decoded { 0 };
};

// The threads that decode ahead leave one of the processors the process may run on free: held to two of
// them, one thread decodes every picture, and the thread that shows them is left the other.
TEST(JpegPixels, PrefetchingLeavesOneOfTheProcessorsTheProcessMayRunOnFree)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one processor only";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    const std::string jpeg = EncodeJpeg(kKinds[0]);
    std::vector<HBITMAP> pictures;
    for (int i = 0; i < 12; ++i)
        pictures.push_back(Bitmap::DecodeLater(Bytes(jpeg)));
    DecodingThreads threads;
    UseDecodedPictureMemory(&threads);
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    {
        BitmapPrefetch prefetch(pictures);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (threads.Decoded() < pictures.size() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sched_setaffinity(0, sizeof all, &all);
    UseDecodedPictureMemory(nullptr);
    EXPECT_EQ(threads.Decoded(), pictures.size());
    EXPECT_EQ(threads.Threads().size(), 1u);
    EXPECT_FALSE(threads.Threads().contains(std::this_thread::get_id()));
}

} // namespace
