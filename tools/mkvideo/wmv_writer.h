#pragma once
// Writes a WMV file (WMV2 pictures in an ASF container) of a moving test picture, made with GStreamer's
// own elements, so that the course and the tests have a lesson the video player really decodes.

#include <string>

namespace mkvideo {

struct WmvOptions {
    int width { 320 };
    int height { 240 };
    int framesPerSecond { 10 };
    int frames { 20 };
};

// Writes the file at path (a POSIX path); false, with the reason in error, when it could not.
bool WriteTestWmv(const std::string& path, const WmvOptions& options, std::string& error);

} // namespace mkvideo
