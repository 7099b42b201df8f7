// libFuzzer target for the profile reader and writer: any bytes read as a profile document are written
// back byte for byte; a key set in it reads back after a new read, and a key it held keeps its value. What is
// salvaged of damaged bytes is text, and of text it is what a plain reading finds.

#include "platform/base/profile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniDocument document(bytes);
    if (document.Serialize() != bytes)
        std::abort();
    std::optional<std::string> kept = document.Get("Settings", "AutoTurnNext");
    document.Set("Fuzz", "Key", "value");
    IniDocument written(document.Serialize());
    if (written.Get("Fuzz", "Key") != "value" || written.Get("Settings", "AutoTurnNext") != kept)
        std::abort();
    // Removing takes the first matching key or section, so a later one may show through: only that it
    // runs is checked.
    written.RemoveKey("Fuzz", "Key");
    written.RemoveSection("Settings");
    IniDocument(written.Serialize()).Get("Settings", "AutoTurnNext");
    IniDocument salvaged = IniDocument::Salvaged(bytes);
    if (!IsProfileText(salvaged.Serialize()))
        std::abort();
    if (IsProfileText(bytes) && salvaged.Get("Settings", "AutoTurnNext") != kept)
        std::abort();
    return 0;
}
