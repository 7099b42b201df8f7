#include "platform/gfx/bitmap.h"

#include "platform/gfx/decoded_picture_memory.h"
#include "platform/gfx/jpeg_pixels.h"
#include "platform/gfx/picture_limits.h"
#include "platform/gfx/png_pixels.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string_view>

namespace {

constexpr int kMaxSide = 16384;
// The most pixels a decoded picture may have: four times a full screen of the largest course picture,
// far below what a forged header could make the decoder take (a 43-byte GIF can declare 2^31 pixels).
constexpr long long kMaxDecodedPixels = 4096LL * 4096;
std::atomic<long long> g_decodedPixelLimit { kMaxDecodedPixels };

bool PlausibleSize(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= g_decodedPixelLimit;
}

// Pixels of a picture the size of a screen are mapped from the system in huge pages: written a small
// page at a time, fresh memory stops at each of its 470 pages, which costs more than decoding the
// picture. Smaller pictures come from the allocator; a picture whose pixels are all written at once (a
// decoded one) skips the clearing there and in memory taken from the pool.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kMappedFrom = size_t(1) << 20;
const cairo_user_data_key_t kPixels {};

struct Mapping {
    void* address;
    size_t length;
};

// Screen-sized pixel memory let go of is kept for the next surface of its length instead of going back
// to the system: a new question's screens and windows reuse the last one's, where fresh pages would be
// cleared by the system page by page. At most kPoolBytes are kept; the rest is unmapped.
class MappingPool {
public:
    static constexpr size_t kPoolBytes = size_t(160) << 20;

    // Memory of length bytes let go of earlier, its old pixels still in it; nullptr when none is kept.
    void* Take(size_t length)
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_free.rbegin(); it != m_free.rend(); ++it) {
            if (it->length == length) {
                void* address = it->address;
                m_held -= length;
                m_free.erase(std::next(it).base());
                return address;
            }
        }
        return nullptr;
    }
    void Give(Mapping mapping)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_held + mapping.length <= kPoolBytes) {
                m_held += mapping.length;
                m_free.push_back(mapping);
                return;
            }
        }
        munmap(mapping.address, mapping.length);
    }

private:
    std::mutex m_mutex;
    std::vector<Mapping> m_free;
    size_t m_held { 0 };
};

// Never destroyed: surfaces may be let go of while the process ends.
MappingPool& Pool()
{
    static MappingPool* pool = new MappingPool;
    return *pool;
}

void Unmap(void* data)
{
    auto* mapping = static_cast<Mapping*>(data);
    Pool().Give(*mapping);
    delete mapping;
}

// length bytes (a multiple of the huge page) at an address aligned to a huge page, zero; nullptr when
// the system has none.
void* MapHugePages(size_t length)
{
    void* start = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    auto from = reinterpret_cast<std::uintptr_t>(start);
    std::uintptr_t aligned = (from + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > from)
        munmap(start, aligned - from);
    if (std::uintptr_t end = aligned + length; end < from + length + kHugePage)
        munmap(reinterpret_cast<void*>(end), from + length + kHugePage - end);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

cairo_surface_t* WrapPixels(
    void* pixels, cairo_format_t format, int width, int height, int stride, void* owner, cairo_destroy_func_t release)
{
    cairo_surface_t* surface
        = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_set_user_data(surface, &kPixels, owner, release) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        release(owner);
        return nullptr;
    }
    return surface;
}

cairo_surface_t* NewSurface(cairo_format_t format, int width, int height, bool cleared = true)
{
    int stride = cairo_format_stride_for_width(format, width);
    if (stride <= 0)
        return nullptr;
    size_t length = size_t(stride) * size_t(height);
    if (length >= kMappedFrom) {
        size_t mapped = (length + kHugePage - 1) & ~(kHugePage - 1);
        void* pixels = Pool().Take(mapped);
        if (pixels && cleared)
            std::memset(pixels, 0, length);
        if (!pixels)
            pixels = MapHugePages(mapped);
        return pixels ? WrapPixels(pixels, format, width, height, stride, new Mapping { pixels, mapped }, Unmap)
                      : nullptr;
    }
    void* pixels = cleared ? std::calloc(length, 1) : std::malloc(length);
    return pixels ? WrapPixels(pixels, format, width, height, stride, pixels, std::free) : nullptr;
}

// The decoder for a picture in one of the formats the course uses, by the bytes it starts with; nullptr
// for anything else (icons, TIFF, XPM and the other formats the library would also read).
const char* DecoderFor(std::span<const std::uint8_t> bytes)
{
    struct Format {
        std::string_view magic;
        const char* decoder;
    };
    static constexpr Format kFormats[] = {
        { std::string_view("\xFF\xD8\xFF", 3), "jpeg" },
        { "GIF87a", "gif" },
        { "GIF89a", "gif" },
        { "BM", "bmp" },
        { std::string_view("\x89PNG\r\n\x1A\n", 8), "png" },
    };
    std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const Format& format : kFormats) {
        if (start.starts_with(format.magic))
            return format.decoder;
    }
    return nullptr;
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
        | std::uint32_t(bytes[at + 3]) << 24;
}

// The BMP decoder takes memory for the header, the pixel offset and the palette a file declares before it
// reads the picture's size: each must be that of a real file, within the file (a palette has at most 256
// colours).
bool PlausibleBmpHeader(std::span<const std::uint8_t> bytes)
{
    constexpr size_t kFileHeader = 14;
    constexpr size_t kColoursUsedAt = kFileHeader + 32;
    if (bytes.size() < kFileHeader + 4)
        return false;
    std::uint32_t pixelOffset = LittleEndian32(bytes, 10);
    std::uint32_t infoSize = LittleEndian32(bytes, kFileHeader);
    if (infoSize < 12 || infoSize > 124 || kFileHeader + infoSize > pixelOffset || pixelOffset > bytes.size())
        return false;
    return infoSize < 40 || LittleEndian32(bytes, kColoursUsedAt) <= 256;
}

// The GIF decoder takes memory for each frame at the frame's own declared size, which may pass the
// picture's: the frames must keep within the pixel limit too. The blocks are walked as the decoder walks
// them: a byte that starts no block is passed over, and the trailer ends the picture.
bool PlausibleGifFrames(std::span<const std::uint8_t> bytes)
{
    constexpr size_t kScreenEnd = 13;
    if (bytes.size() < kScreenEnd)
        return false;
    size_t at = kScreenEnd + ((bytes[10] & 0x80) ? 3u << ((bytes[10] & 7) + 1) : 0);
    auto skipSubBlocks = [&] {
        while (at < bytes.size() && bytes[at] != 0)
            at += size_t(bytes[at]) + 1;
        ++at;
    };
    while (at < bytes.size()) {
        if (bytes[at] == 0x21) { // an extension: its label, then its sub-blocks
            at += 2;
            skipSubBlocks();
            continue;
        }
        if (bytes[at] == 0x3B) // the trailer
            return true;
        if (bytes[at] != 0x2C) {
            ++at;
            continue;
        }
        if (at + 10 > bytes.size())
            return true;
        long long width = bytes[at + 5] | bytes[at + 6] << 8;
        long long height = bytes[at + 7] | bytes[at + 8] << 8;
        if (width * height > g_decodedPixelLimit)
            return false;
        std::uint8_t flags = bytes[at + 9];
        at += 10 + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0) + 1; // descriptor, local colours, code size
        skipSubBlocks();
    }
    return true;
}

// Called once the decoder knows the declared size, before it takes any pixel memory: a size past the
// limits makes it stop (a zero size is an error to every decoder) and marks the picture refused.
void RefuseOversized(GdkPixbufLoader* loader, int width, int height, gpointer refused)
{
    if (PlausibleSize(width, height))
        return;
    *static_cast<bool*>(refused) = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

std::uint32_t* PixelAt(cairo_surface_t* surface, int x, int y)
{
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride) + x;
}

// One row of 8-bit RGB or RGBA pixels to RGB24, with the channel count fixed at compile time so that the
// loop stays tight.
template <int Channels> void ConvertRow(const guchar* in, std::uint32_t* out, int width)
{
    for (int x = 0; x < width; ++x, in += Channels)
        out[x] = (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
}

// Copies a decoded pixbuf into an RGB24 surface. Alpha is dropped: a Windows bitmap has none, and a
// transparent GIF pixel keeps the colour its palette gives it.
std::shared_ptr<Bitmap> FromPixbuf(GdkPixbuf* pixbuf)
{
    int width = gdk_pixbuf_get_width(pixbuf);
    int height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4))
        return nullptr;
    std::shared_ptr<Bitmap> bitmap = Bitmap::Create(width, height);
    if (!bitmap)
        return nullptr;
    int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_flush(bitmap->Surface());
    for (int y = 0; y < height; ++y) {
        const guchar* row = pixels + std::ptrdiff_t(y) * rowstride;
        std::uint32_t* out = PixelAt(bitmap->Surface(), 0, y);
        if (channels == 3)
            ConvertRow<3>(row, out, width);
        else
            ConvertRow<4>(row, out, width);
    }
    cairo_surface_mark_dirty(bitmap->Surface());
    return bitmap;
}

} // namespace

namespace {

std::atomic<long> g_liveBitmaps { 0 };
std::atomic<DecodedPictureMemory*> g_decodedPictures { nullptr };

// Fills surface with the pixels of a JPEG or PNG; false when they are damaged.
bool DecodeInto(std::span<const std::uint8_t> bytes, bool png, cairo_surface_t* surface)
{
    DecodedPictureMemory* memory = g_decodedPictures;
    if (memory && memory->Recall(bytes, surface))
        return true;
    const bool whole = png ? DecodePngInto(bytes, surface) : DecodeJpegInto(bytes, surface);
    if (memory && whole)
        memory->Keep(bytes, surface);
    return whole;
}

} // namespace

void UseDecodedPictureMemory(DecodedPictureMemory* memory) { g_decodedPictures = memory; }

cairo_surface_t* CreateArgbSurface(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide
        ? NewSurface(CAIRO_FORMAT_ARGB32, width, height)
        : nullptr;
}

struct Bitmap::LaterDecode {
    std::vector<std::uint8_t> bytes;
    bool png { false }; // else a JPEG
    std::once_flag once;
    bool damaged { false };
};

Bitmap::Bitmap(cairo_surface_t* surface, int width, int height)
    : m_surface(surface)
    , m_width(width)
    , m_height(height)
{
    ++g_liveBitmaps;
}

Bitmap::~Bitmap()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
    --g_liveBitmaps;
}

cairo_surface_t* Bitmap::Surface() const
{
    if (!m_later)
        return m_surface;
    std::call_once(m_later->once, [this] {
        // A surface that cannot be had leaves the picture damaged with a 1 x 1 stand-in, so that every
        // user still finds pixels.
        m_surface = NewSurface(CAIRO_FORMAT_RGB24, m_width, m_height, false);
        if (!m_surface)
            m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        m_later->damaged = cairo_image_surface_get_width(m_surface) != m_width
            || !DecodeInto(m_later->bytes, m_later->png, m_surface);
        if (m_later->damaged) {
            cairo_surface_flush(m_surface);
            std::memset(cairo_image_surface_get_data(m_surface), 0,
                size_t(cairo_image_surface_get_stride(m_surface)) * size_t(cairo_image_surface_get_height(m_surface)));
            cairo_surface_mark_dirty(m_surface);
        }
        m_later->bytes = {};
    });
    return m_surface;
}

bool Bitmap::IsDamaged() const
{
    if (!m_later)
        return false;
    Surface();
    return m_later->damaged;
}

long Bitmap::LiveCount() { return g_liveBitmaps; }

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    cairo_surface_t* surface = NewSurface(CAIRO_FORMAT_RGB24, width, height);
    if (!surface)
        return nullptr;
    return std::shared_ptr<Bitmap>(new Bitmap(surface, width, height));
}

std::shared_ptr<Bitmap> Bitmap::CreateMonochrome(int width, int height)
{
    std::shared_ptr<Bitmap> bitmap = Create(width, height);
    if (!bitmap)
        return nullptr;
    bitmap->m_monochrome = true;
    cairo_t* cr = cairo_create(bitmap->m_surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::DecodeLater(std::span<const std::uint8_t> bytes)
{
    const char* found = DecoderFor(bytes);
    const std::string_view decoder = found ? found : "";
    const std::optional<JpegSize> jpeg = decoder == "jpeg" ? ReadJpegSize(bytes) : std::nullopt;
    const std::optional<PngSize> png = decoder == "png" ? ReadPngSize(bytes) : std::nullopt;
    if (!jpeg && !png)
        return DecodeNow(bytes);
    const int width = jpeg ? jpeg->width : png->width;
    const int height = jpeg ? jpeg->height : png->height;
    if (!PlausibleSize(width, height))
        return nullptr;
    std::shared_ptr<Bitmap> bitmap(new Bitmap(nullptr, width, height));
    bitmap->m_later = std::make_unique<LaterDecode>();
    bitmap->m_later->bytes.assign(bytes.begin(), bytes.end());
    bitmap->m_later->png = png.has_value();
    return bitmap;
}

long long DecodedPixelLimit() { return g_decodedPixelLimit; }

void LimitDecodedPixels(long long pixels) { g_decodedPixelLimit = std::clamp(pixels, 1LL, kMaxDecodedPixels); }

std::shared_ptr<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes)
{
    std::shared_ptr<Bitmap> bitmap = DecodeLater(bytes);
    return bitmap && !bitmap->IsDamaged() ? bitmap : nullptr;
}

std::shared_ptr<Bitmap> Bitmap::CreateKeyed(const Bitmap& source, COLORREF key)
{
    cairo_surface_t* from = source.Surface();
    // Not cleared first: every pixel is written below.
    cairo_surface_t* surface = NewSurface(CAIRO_FORMAT_ARGB32, source.m_width, source.m_height, false);
    if (!surface)
        return nullptr;
    std::shared_ptr<Bitmap> keyed(new Bitmap(surface, source.m_width, source.m_height));
    std::uint32_t keyPixel
        = (std::uint32_t(GetRValue(key)) << 16) | (std::uint32_t(GetGValue(key)) << 8) | GetBValue(key);
    cairo_surface_flush(from);
    cairo_surface_flush(surface);
    for (int y = 0; y < source.m_height; ++y) {
        const std::uint32_t* in = PixelAt(from, 0, y);
        std::uint32_t* out = PixelAt(surface, 0, y);
        for (int x = 0; x < source.m_width; ++x) {
            std::uint32_t rgb = in[x] & 0xFFFFFF;
            out[x] = rgb == keyPixel ? 0 : 0xFF000000u | rgb;
        }
    }
    cairo_surface_mark_dirty(surface);
    return keyed;
}

std::shared_ptr<Bitmap> Bitmap::DecodeNow(std::span<const std::uint8_t> bytes)
{
    const char* decoder = DecoderFor(bytes);
    if (!decoder || (std::string_view(decoder) == "bmp" && !PlausibleBmpHeader(bytes))
        || (std::string_view(decoder) == "gif" && !PlausibleGifFrames(bytes)))
        return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(decoder, nullptr);
    if (!loader)
        return nullptr;
    bool refused = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(RefuseOversized), &refused);
    bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    ok = gdk_pixbuf_loader_close(loader, nullptr) && ok && !refused;
    std::shared_ptr<Bitmap> bitmap;
    if (GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr)
        bitmap = FromPixbuf(pixbuf);
    g_object_unref(loader);
    return bitmap;
}

COLORREF Bitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    cairo_surface_t* surface = Surface();
    cairo_surface_flush(surface);
    std::uint32_t p = *PixelAt(surface, x, y);
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
}

void Bitmap::SetPixel(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    cairo_surface_t* surface = Surface();
    cairo_surface_flush(surface);
    *PixelAt(surface, x, y)
        = (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8) | GetBValue(color);
    cairo_surface_mark_dirty(surface);
}

std::shared_ptr<Bitmap> Bitmap::Copy() const
{
    std::shared_ptr<Bitmap> copy = Create(m_width, m_height);
    if (!copy)
        return nullptr;
    cairo_surface_t* surface = Surface();
    cairo_surface_flush(surface);
    cairo_surface_flush(copy->m_surface);
    std::memcpy(cairo_image_surface_get_data(copy->m_surface), cairo_image_surface_get_data(surface),
        size_t(cairo_image_surface_get_stride(surface)) * size_t(m_height));
    cairo_surface_mark_dirty(copy->m_surface);
    copy->m_monochrome = m_monochrome;
    return copy;
}

bool Bitmap::WritePng(const std::string& posixPath) const
{
    return cairo_surface_write_to_png(Surface(), posixPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace {

// The processors this process may run on: fewer than the machine has when it is held to some of them, where
// more threads would only take turns with the one that shows the pictures.
unsigned UsableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::max(1, CPU_COUNT(&set)));
}

} // namespace

BitmapPrefetch::BitmapPrefetch(std::vector<HBITMAP> pictures)
    : m_pictures(std::move(pictures))
{
    // A few threads, each taking the next picture not yet taken: a demonstration that shows a step every
    // few milliseconds would overtake one.
    const unsigned cores = UsableCores();
    size_t count = std::min<size_t>({ kMaxThreads, cores > 1 ? cores - 1 : 1, m_pictures.size() });
    for (size_t i = 0; i < count; ++i) {
        m_threads.emplace_back([this] {
            for (size_t next = m_next++; next < m_pictures.size() && !m_stop; next = m_next++) {
                if (const HBITMAP& picture = m_pictures[next])
                    picture->Surface();
            }
        });
    }
}

BitmapPrefetch::~BitmapPrefetch()
{
    m_stop = true;
    for (std::thread& thread : m_threads)
        thread.join();
}
