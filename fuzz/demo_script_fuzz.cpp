// libFuzzer target for the demonstration script reader: any deciphered text read as a script's commands.

#include "engine/rec_event.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    DemoScript script = ParseDemoScript(text);
    for (const auto& event : script.events) {
        if (event->m_type < CRecEvent::kDelay || event->m_type > CRecEvent::kFocusMode)
            std::abort();
    }
    DemoKeyCode(text);
    return 0;
}
