// mkvideo FILE [SECONDS]: writes a small WMV lesson of a moving test picture to FILE (10 frames a second,
// 2 seconds unless SECONDS says otherwise).

#include "tools/mkvideo/wmv_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The codec library and GStreamer keep blocks for the whole run of the process (the plugin registry, the
// codecs' tables), which the sanitizer build's leak checker would take for leaks of this tool.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil.so\nleak:libglib-2.0.so\n"; }

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: mkvideo FILE [SECONDS]\n", stderr);
        return 2;
    }
    mkvideo::WmvOptions options;
    int seconds = argc == 3 ? std::atoi(argv[2]) : 2;
    if (seconds < 1 || seconds > 600) {
        std::fputs("mkvideo: SECONDS must be 1 to 600\n", stderr);
        return 2;
    }
    options.frames = seconds * options.framesPerSecond;
    std::filesystem::path file(argv[1]);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!mkvideo::WriteTestWmv(file.string(), options, error)) {
        std::fprintf(stderr, "mkvideo: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
