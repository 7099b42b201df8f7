// libFuzzer target for picture decoding: any bytes as a picture of a course, a shared pack or the learner
// folder. A decoded picture stays within the decoder's limits.
//
// The pixel limit is lowered to 128 x 128 for the whole run: every way a picture is refused or decoded
// (GIF frames, BMP palettes, JPEG and PNG rows) is the same at that size, and a few kilobytes can declare
// a picture of millions of pixels whose clearing alone would take most of each input's time.

#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture_limits.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr long long kFuzzPixelLimit = 128 * 128;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LimitDecodedPixels(kFuzzPixelLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    HBITMAP bitmap = Bitmap::Decode(std::span(data, size));
    if (bitmap && (long long)bitmap->Width() * bitmap->Height() > DecodedPixelLimit())
        std::abort();
    if (bitmap)
        bitmap->GetPixel(bitmap->Width() - 1, bitmap->Height() - 1);
    return 0;
}
