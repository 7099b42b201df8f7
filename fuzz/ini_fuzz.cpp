// libFuzzer target for the profile reader and writer: any bytes read as a profile document are written
// back byte for byte; a key set in it reads back after a new read, and a key it held keeps its value. What is
// salvaged of damaged bytes is text, and salvaging it again changes nothing. A whole text file (see
// IsWholeProfile) has nothing to salvage: it comes back as it is. A whole text file stays whole once the
// program has written its options into it, or its next start would call it damaged.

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

    const std::string salvaged = IniDocument::Salvaged(bytes).Serialize();
    if (!IsProfileText(salvaged) || IniDocument::Salvaged(salvaged).Serialize() != salvaged)
        std::abort();
    if (!IsProfileText(bytes) || !IsWholeProfile(bytes))
        return 0;
    if (salvaged != bytes)
        std::abort();
    IniDocument saved(bytes);
    saved.Set("Settings", "AutoTurnNext", "1");
    saved.Set("Settings", "isShowSplash", "0");
    const std::string savedBytes = saved.Serialize();
    if (!IsProfileText(savedBytes) || !IsWholeProfile(savedBytes)
        || IniDocument(savedBytes).Get("Settings", "AutoTurnNext") != "1")
        std::abort();
    return 0;
}
