// mkcourse SOURCE PROGRAM_FOLDER: builds a program folder (catalogue, containers, step files, scripts,
// image packs, positions, contact text) from a course source kept as plain files (see course_builder.h).

#include "tools/mkcourse/course_builder.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: mkcourse SOURCE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    mkcourse::BuildReport report;
    if (!mkcourse::BuildCourse(argv[1], argv[2], report)) {
        std::fprintf(stderr, "mkcourse: %s\n", report.error.c_str());
        return 1;
    }
    for (const std::string& path : report.written)
        std::printf("%s\n", path.c_str());
    return 0;
}
