// libFuzzer target for the learner's status files through the real load and save: the first byte chooses
// the file (".tm.st", ".favorite.dat", ".error.dat", ".video.st" or ".test.st"), the rest is its content.
// Load and save once, then again: the second save writes the same bytes as the first.
//
// Only the chosen file's part is loaded, so that the save writes only that file (a part is saved only
// once loaded): the other four, missing, would each be looked for, loaded empty and written twice per
// input, which took most of each input's time and tests nothing the fuzzed bytes reach.

#include "data/catalogue.h"
#include "data/globals.h"
#include "data/learner_store.h"
#include "fuzz/work_folder.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "state/globals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A subject with three questions, two videos (one name with blanks around it) and two papers.
constexpr const char* kCatalogue
    = "<type:km><id:1><name:科目><version:20150402>\n"
      "<type:zj><kmid:1><zjid:1><name:入门>\n"
      "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:关机>\n"
      "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:一>\n"
      "<type:tm><tmid:1002><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:二>\n"
      "<type:tm><tmid:1003><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:三>\n"
      "<type:video><kmid:1><zjid:1><filename: 第一课.wmv ><length:120><jifen:1><desc:一>\n"
      "<type:video><kmid:1><zjid:1><filename:it's.wmv><length:60><jifen:1><desc:二>\n"
      "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n"
      "<type:test><kmid:1><testid:2><tmindex:1><tmid:1002>\n";

struct StatusFile {
    const char* name;
    void (*load)();
};
const StatusFile kFiles[] = {
    { ".tm.st", Globals::loadTMStatus },
    { ".favorite.dat", Globals::loadFavorites },
    { ".error.dat", Globals::loadErrors },
    { ".video.st", Globals::loadVideoStatus },
    { ".test.st", Globals::loadTestStatus },
};

// The catalogue as the loader takes it, converted once.
const std::string& CatalogueGbk()
{
    static const std::string gbk = Utf8ToGbkLossy(kCatalogue);
    return gbk;
}

std::string LoadAndSave(const StatusFile& file, const std::string& path)
{
    FreeCourseRecords();
    ForgetLearnerState();
    LoadCatalogueText(CatalogueGbk());
    file.load();
    SaveLearnerState();
    return ReadWholeFile(path).value_or("(unreadable)");
}

// Writes the input as the file, plainly: the program's own writer syncs its file and folder, which is
// no part of what is tested here.
bool WriteInput(const std::string& path, const std::uint8_t* data, size_t size)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

} // namespace

// Each input takes and frees many small blocks; in the sanitizer's default quarantine of 256 MB every one
// is fresh memory, whose first touch cost more than the input's own work. A quarantine of 16 MB still
// holds what many inputs freed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_appPath = FuzzWorkFolder().c_str();
    CreateFolder(FuzzWorkFolder() + "/resource");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const StatusFile& file = kFiles[data[0] % std::size(kFiles)];
    std::string path = FuzzWorkFolder() + "/resource/" + file.name;
    if (!WriteInput(path, data + 1, size - 1))
        std::abort();
    std::string first = LoadAndSave(file, path);
    if (LoadAndSave(file, path) != first)
        std::abort();
    FreeCourseRecords();
    ForgetLearnerState();
    return 0;
}
