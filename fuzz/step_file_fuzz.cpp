// libFuzzer target for the step file reader: any deciphered text read as a question's steps (their hint
// lines included), and every step's focus figures.

#include "engine/step_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every named picture exists, so that the steps go on as far as the text takes them.
    for (const StepSpec& step : ParseStepFile(text, [](const CString& name) { return !name.IsEmpty(); }))
        ParseFocusSpec(step.focus.view());
    ParseHintLine(text);
    ParseFocusSpec(text);
    return 0;
}
