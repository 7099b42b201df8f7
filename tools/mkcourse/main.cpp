// mkcourse [--questions [--recipes FILE]] SOURCE PROGRAM_FOLDER: builds a program folder (catalogue,
// containers, step files, scripts, image packs, positions, contact text) from a course source kept as plain
// files (see course_builder.h); with --questions, also the sample data and catalogue entries of every
// question class linked into the tool (see course_generation.h), and with --recipes what each of their
// containers was made from, written to FILE (BuiltQuestionsText). mkcourse --screens ID FOLDER writes the
// screens of generated question ID as FOLDER/ID-STEP.png, for a person to look at, with the hint's red frame
// where the step file puts it.

#include "engine/step_file.h"
#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_generation.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/workbench.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

namespace {

// The hint frames of a step file's focus value, drawn 3 pixels wide as the program's pen draws them.
void DrawFrames(Bitmap& screen, const std::string& focus)
{
    for (const FigureSpec& figure : ParseFocusSpec(focus)) {
        if (!figure.rectangle)
            continue;
        const RECT& r = figure.rect;
        for (int y = r.top - 1; y <= r.bottom + 1; ++y)
            for (int x = r.left - 1; x <= r.right + 1; ++x) {
                const bool onEdge = x <= r.left + 1 || x >= r.right - 1 || y <= r.top + 1 || y >= r.bottom - 1;
                if (onEdge && x >= 0 && y >= 0 && x < screen.Width() && y < screen.Height())
                    screen.SetPixel(x, y, figure.color);
            }
    }
}

// Writes each step's screen of question id as folder/id-step.png; the number of screens written, -1 when the
// question cannot be generated.
int WriteScreens(int id, const std::string& folder)
{
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id);
    if (!generated.error.empty()) {
        std::fprintf(stderr, "mkcourse: %s\n", generated.error.c_str());
        return -1;
    }
    std::filesystem::create_directories(folder);
    int written = 0;
    for (int step = 1; step <= generated.steps; ++step)
        for (const mkcourse::NamedFile& image : generated.source.images) {
            if (image.name != std::to_string(step) + ".jpg")
                continue;
            auto screen = Bitmap::Decode(
                std::span(reinterpret_cast<const std::uint8_t*>(image.bytes.data()), image.bytes.size()));
            if (screen)
                DrawFrames(*screen, generated.source.steps[size_t(step - 1)].focus);
            const std::string path = folder + "/" + std::to_string(id) + "-" + std::to_string(step) + ".png";
            if (screen && screen->WritePng(path)) {
                std::printf("%s\n", path.c_str());
                ++written;
            }
        }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--screens") == 0)
        return WriteScreens(std::atoi(argv[2]), argv[3]) > 0 ? 0 : 1;
    const bool questions = argc >= 4 && std::strcmp(argv[1], "--questions") == 0;
    const bool recipes = questions && argc == 6 && std::strcmp(argv[2], "--recipes") == 0;
    if ((argc != 3 && !(questions && argc == 4) && !recipes) || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr,
            "usage: mkcourse [--questions [--recipes FILE]] SOURCE_FOLDER PROGRAM_FOLDER\n"
            "       mkcourse --screens ID FOLDER\n");
        return 2;
    }
    const char* source = argv[argc - 2];
    const char* program = argv[argc - 1];
    mkcourse::BuildReport report;
    std::vector<std::string> warnings;
    std::vector<std::string> untold;
    std::vector<mkcourse::BuiltQuestion> built;
    const std::string shareDigest = mkcourse::SharePacksDigest(std::string(source) + "/db/share");
    const bool made = questions ? mkcourse::BuildCourseWithQuestions(source, program, report, warnings, &untold, &built)
                                : mkcourse::BuildCourse(source, program, report);
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "mkcourse: warning: %s\n", warning.c_str());
    if (!untold.empty())
        std::fprintf(stderr, "mkcourse: warning: %zu things the screens, hints or tasks leave untold, the first: %s\n",
            untold.size(), untold.front().c_str());
    if (!made) {
        std::fprintf(stderr, "mkcourse: %s\n", report.error.c_str());
        return 1;
    }
    if (recipes && !mkcourse::WriteFileBytes(argv[3], mkcourse::BuiltQuestionsText(built, shareDigest))) {
        std::fprintf(stderr, "mkcourse: %s: cannot be written\n", argv[3]);
        return 1;
    }
    for (const std::string& path : report.written)
        std::printf("%s\n", path.c_str());
    return 0;
}
