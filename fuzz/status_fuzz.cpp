// libFuzzer target for the learner's status files through the real load and save: the first byte chooses
// the file (".tm.st", ".favorite.dat", ".error.dat", ".video.st" or ".test.st"), the rest is its content.
// Load and save once, then again: the second save writes the same bytes as the first.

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

const char* const kFiles[] = { ".tm.st", ".favorite.dat", ".error.dat", ".video.st", ".test.st" };

std::string LoadAndSave(const std::string& path)
{
    FreeCourseRecords();
    ForgetLearnerState();
    LoadCatalogueText(Utf8ToGbkLossy(kCatalogue));
    Globals::loadVideoStatus();
    Globals::loadTMStatus();
    Globals::loadTestStatus();
    Globals::loadFavorites();
    Globals::loadErrors();
    SaveLearnerState();
    return ReadWholeFile(path).value_or("(unreadable)");
}

} // namespace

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
    std::string path = FuzzWorkFolder() + "/resource/" + kFiles[data[0] % std::size(kFiles)];
    for (const char* name : kFiles)
        std::remove((FuzzWorkFolder() + "/resource/" + name).c_str());
    if (!WriteWholeFile(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1)))
        std::abort();
    std::string first = LoadAndSave(path);
    if (LoadAndSave(path) != first)
        std::abort();
    FreeCourseRecords();
    ForgetLearnerState();
    return 0;
}
