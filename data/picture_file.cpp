/*
 * Decodes a picture from a whole-file read.
 */
#include "data/picture_file.h"

#include "platform/base/files.h"

#include <optional>
#include <string>

HBITMAP LoadPictureFile(const char* path)
{
    if (!path)
        return nullptr;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return nullptr;
    // The span only borrows the bytes, which outlive the call to Decode.
    return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}
