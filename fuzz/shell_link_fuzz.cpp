// libFuzzer target for the shortcut reader: any bytes give a target or none, never a read outside them, and
// the paths it gives are whole UTF-8 texts.

#include "checkers/shell_link.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::optional<ShellLinkTarget> target = ReadShellLink(std::span(data, size));
    if (target && (!IsUtf8(target->path) || !IsUtf8(target->shortPath)))
        std::abort();
    return 0;
}
