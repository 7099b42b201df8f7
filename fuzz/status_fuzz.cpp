// libFuzzer target for the learner's status files through the real load and save: the first byte chooses
// the file (".tm.st", ".favorite.dat", ".error.dat", ".video.st" or ".test.st"), the rest is its content.
// Load and save once, then again: the second save writes the same bytes as the first.
//
// The catalogue is read once. Each load starts from its records as the catalogue made them, put back
// from a copy: reading the catalogue again for every load took half of each input's time.
//
// Only the chosen file's part is loaded, so that the save writes only that file (a part is saved only
// once loaded): the other four, missing, would each be looked for, loaded empty and written twice per
// input, which took most of each input's time and tests nothing the fuzzed bytes reach.

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "fuzz/work_folder.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "state/globals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// What the status files set in the records, as the catalogue left it. Questions and videos are copied
// whole; a paper owns its items and results, so only the figures a paper's line sets are kept.
struct PaperFigures {
    std::int64_t lastChange;
    int timeUsed;
    int score;
};
struct CatalogueRecords {
    std::vector<CTM> questions;
    std::vector<CVideo> videos;
    std::vector<PaperFigures> papers;
};

CatalogueRecords& Pristine()
{
    static CatalogueRecords records;
    return records;
}

void LoadCatalogueOnce()
{
    LoadCatalogueText(Utf8ToGbkLossy(kCatalogue));
    CatalogueRecords& pristine = Pristine();
    for (CTM* question : g_tmList)
        pristine.questions.push_back(*question);
    for (CKM* km : g_kmList) {
        for (auto& video : km->m_videos)
            pristine.videos.push_back(*video);
        for (auto& paper : km->m_tests)
            pristine.papers.push_back({ paper->m_tLastChange, paper->m_nTimeUsed, paper->m_nScore });
    }
}

void RestoreCatalogueRecords()
{
    const CatalogueRecords& pristine = Pristine();
    for (size_t i = 0; i < g_tmList.size(); ++i)
        *g_tmList[i] = pristine.questions[i];
    size_t video = 0;
    size_t paper = 0;
    for (CKM* km : g_kmList) {
        for (auto& record : km->m_videos)
            *record = pristine.videos[video++];
        for (auto& record : km->m_tests) {
            const PaperFigures& figures = pristine.papers[paper++];
            record->m_tLastChange = figures.lastChange;
            record->m_nTimeUsed = figures.timeUsed;
            record->m_nScore = figures.score;
        }
    }
}

std::string LoadAndSave(const StatusFile& file, const std::string& path)
{
    ForgetLearnerState();
    RestoreCatalogueRecords();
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
    LoadCatalogueOnce();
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
    ForgetLearnerState();
    return 0;
}
