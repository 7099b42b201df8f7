#include "data/older_installation.h"

#include "data/km.h"
#include "platform/base/files.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"
#include "state/settings.h"

#include <charconv>
#include <optional>

namespace {

// Copies the old installation's learner file when this installation lacks it. Answers whether the old
// file exists, whatever became of the copy.
bool CopyOldFile(const CString& oldFolder, const char* name)
{
    std::string oldFile = JoinPath(oldFolder.view(), std::string("pf_blue\\") + name);
    if (!FileExists(oldFile))
        return false;
    CopyFileTo(oldFile, ResourcePath(name).view(), true);
    return true;
}

// A whole number of a row, or a time stored as a date; nothing when the column is NULL or holds neither.
std::optional<std::int64_t> NumberField(const TableRow& row, const char* column)
{
    auto found = row.find(column);
    if (found == row.end())
        return std::nullopt;
    const std::string& text = found->second;
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size())
        return number;
    return ParseLocalTime(text);
}

int IntOr(const TableRow& row, const char* column, int otherwise)
{
    return int(NumberField(row, column).value_or(otherwise));
}

void ReadOldDatabase(const OldDatabaseOpener& open, const CString& oldFolder, const char* table,
    const std::function<void(const TableRow&)>& apply)
{
    std::string path = ResolvePath(JoinPath(oldFolder.view(), "oprecord.mdb"));
    if (!FileExists(path))
        return;
    // An old database that does not open is no database to take over.
    if (std::unique_ptr<TableReader> old = open(path))
        old->ReadTable(table, apply);
}

// The old status says done (1, or 2 for done right) or wrong (-1). Whether a row exists in the current
// store is a matter of that store alone, so the records stay unstored and the rows get inserted.
void ApplyOldTMStatus(const TableRow& row)
{
    int kmId = IntOr(row, "f_kmid", 0);
    int id = IntOr(row, "f_id", 0);
    int status = IntOr(row, "f_status", 0);
    for (CTM* tm : g_tmList) {
        if (tm->m_nKmId == kmId && tm->m_nId == id) {
            tm->m_status = status == 1 || status == 2 ? 1 : 0;
            tm->m_bError = status == -1 ? 1 : 0;
            return;
        }
    }
}

void ApplyOldTestStatus(const TableRow& row)
{
    int kmId = IntOr(row, "f_kmid", 0);
    int id = IntOr(row, "f_id", 0);
    for (auto& paper : g_pCurKM->m_tests) {
        if (paper->m_nKmId == kmId && paper->m_nId == id) {
            paper->m_nTimeUsed = IntOr(row, "f_timeused", paper->m_nTimeUsed);
            if (auto lastChange = NumberField(row, "f_lastchange"))
                paper->m_tLastChange = *lastChange;
            paper->m_nScore = IntOr(row, "f_score", paper->m_nScore);
            return;
        }
    }
}

} // namespace

void TakeOverOlderInstallation(const OldDatabaseOpener& open)
{
    CString oldFolder = OldInstallFolder();
    if (oldFolder.IsEmpty())
        return;
    for (const char* name : { ".favorite.dat", ".error.dat" }) {
        if (!FileExists(ResourcePath(name).view()))
            CopyOldFile(oldFolder, name);
    }
    if (!FileExists(ResourcePath(".tm.st").view()) && !CopyOldFile(oldFolder, ".tm.st"))
        ReadOldDatabase(open, oldFolder, "tb_st_tm", ApplyOldTMStatus);
    if (!FileExists(ResourcePath(".test.st").view()) && !CopyOldFile(oldFolder, ".test.st") && g_pCurKM)
        ReadOldDatabase(open, oldFolder, "tb_st_test", ApplyOldTestStatus);
}
