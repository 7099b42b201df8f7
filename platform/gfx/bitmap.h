#pragma once
// Bitmaps: images held in cairo image surfaces (RGB24, as Windows device-dependent bitmaps hold them),
// shared by reference. An HBITMAP is a shared pointer, so a bitmap handed to several owners is freed once,
// when its last owner lets go, and DeleteObject only lets go of one reference.

#include "platform/base/win_types.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

class Bitmap {
public:
    // A black bitmap of the given size; nullptr for an empty or absurd size.
    static std::shared_ptr<Bitmap> Create(int width, int height);
    // A white two-colour bitmap, as masks are made: device contexts convert colours to and from it with
    // their text and background colours. Its pixels are held black or white.
    static std::shared_ptr<Bitmap> CreateMonochrome(int width, int height);
    // Decodes a JPEG, GIF, BMP or PNG image from memory, recognised by its content; nullptr when the
    // bytes are no picture of these formats, or declare a size past the decoder's limits (at most 16384
    // pixels a side and 4096 x 4096 in all), which is refused before any pixel memory is taken.
    static std::shared_ptr<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    // As Decode, but a JPEG or PNG is only read as far as its header here: its size is known at once, and its
    // pixels are decoded the first time anyone needs them (Surface, GetPixel, Copy, ...), on whichever
    // thread asks first, straight into the bitmap's surface. Damaged pixel data is found then: the
    // bitmap stays black and IsDamaged says so. GIF and BMP are decoded at once, as Decode does.
    static std::shared_ptr<Bitmap> DecodeLater(std::span<const std::uint8_t> bytes);
    // A copy of source in which every pixel of colour key is transparent (and black), so that the
    // picture is laid on a surface in one operation where a mask and a colour picture took two.
    static std::shared_ptr<Bitmap> CreateKeyed(const Bitmap& source, COLORREF key);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixels; a bitmap whose decoding was left for later is decoded first.
    cairo_surface_t* Surface() const;
    bool IsMonochrome() const { return m_monochrome; }
    // Whether the pixels of a picture decoded later turned out damaged (decodes them first if need be).
    bool IsDamaged() const;

    // Pixels as COLORREF (0x00BBGGRR); reads outside the bitmap give CLR_INVALID, writes there do nothing.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);

    std::shared_ptr<Bitmap> Copy() const;
    bool WritePng(const std::string& posixPath) const;

    // How many bitmaps exist now in the process, so that tests can see that every bitmap was freed.
    static long LiveCount();

private:
    struct LaterDecode;
    Bitmap(cairo_surface_t* surface, int width, int height);
    // Decode's general path: any of the formats, through the picture library, at once.
    static std::shared_ptr<Bitmap> DecodeNow(std::span<const std::uint8_t> bytes);

    mutable cairo_surface_t* m_surface { nullptr };
    std::unique_ptr<LaterDecode> m_later; // the compressed picture, until its pixels are decoded
    int m_width { 0 };
    int m_height { 0 };
    bool m_monochrome { false };
};

using HBITMAP = std::shared_ptr<Bitmap>;

// A new ARGB32 image surface, transparent, its pixels held as a bitmap's are (a screen-sized one in
// huge pages, which are many times quicker to take than small ones); nullptr when none can be had. The
// window layer keeps its windows' pixels in these.
cairo_surface_t* CreateArgbSurface(int width, int height);

// Decodes pictures made by DecodeLater on threads of its own (up to kMaxThreads, one core left free), in
// the order given, so that they are ready before they are shown; whoever needs one sooner decodes it (or
// waits for the one being decoded). Destroying it stops the threads after the pictures at hand.
class BitmapPrefetch {
public:
    explicit BitmapPrefetch(std::vector<HBITMAP> pictures);
    ~BitmapPrefetch();
    BitmapPrefetch(const BitmapPrefetch&) = delete;
    BitmapPrefetch& operator=(const BitmapPrefetch&) = delete;

    static constexpr size_t kMaxThreads = 3;

private:
    std::vector<HBITMAP> m_pictures;
    std::atomic<size_t> m_next { 0 };
    std::atomic<bool> m_stop { false };
    std::vector<std::thread> m_threads;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Lets go of one reference and empties the handle.
inline BOOL DeleteObject(HBITMAP& bitmap)
{
    BOOL had = bitmap ? TRUE : FALSE;
    bitmap.reset();
    return had;
}

// The width and height of a bitmap, as GetObject(BITMAP) reads them.
inline SIZE GetBitmapSize(const HBITMAP& bitmap)
{
    return bitmap ? SIZE { bitmap->Width(), bitmap->Height() } : SIZE {};
}
