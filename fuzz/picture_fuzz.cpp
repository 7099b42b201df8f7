// libFuzzer target for picture decoding: any bytes as a picture of a course, a shared pack or the learner
// folder. A decoded picture stays within the decoder's limits.

#include "platform/gfx/bitmap.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    HBITMAP bitmap = Bitmap::Decode(std::span(data, size));
    if (bitmap && (long long)bitmap->Width() * bitmap->Height() > 4096LL * 4096)
        std::abort();
    if (bitmap)
        bitmap->GetPixel(bitmap->Width() - 1, bitmap->Height() - 1);
    return 0;
}
