#include "data/older_installation.h"

#include "data/km.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/db/db_error.h"
#include "state/globals.h"
#include "state/settings.h"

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

void ReadOldDatabase(const CString& oldFolder, const char* query, const std::function<void(const DbRecordset&)>& apply)
{
    std::string path = JoinPath(oldFolder.view(), "oprecord.mdb");
    if (!FileExists(path))
        return;
    DbConnection old;
    try {
        old.Open(ResolvePath(path), false);
    } catch (const DbError&) {
        return; // an old database that does not open is no database to take over
    }
    WalkRecords(old, query, apply);
}

// The old status says done (1, or 2 for done right) or wrong (-1). Whether a row exists in the current
// store is a matter of that store alone, so the records stay unstored and the rows get inserted.
void ApplyOldTMStatus(const DbRecordset& row)
{
    int kmId = IntField(row, "f_kmid").value_or(0);
    int id = IntField(row, "f_id").value_or(0);
    int status = IntField(row, "f_status").value_or(0);
    for (CTM* tm : g_tmList) {
        if (tm->m_nKmId == kmId && tm->m_nId == id) {
            tm->m_status = status == 1 || status == 2 ? 1 : 0;
            tm->m_bError = status == -1 ? 1 : 0;
            return;
        }
    }
}

void ApplyOldTestStatus(const DbRecordset& row)
{
    int kmId = IntField(row, "f_kmid").value_or(0);
    int id = IntField(row, "f_id").value_or(0);
    for (auto& paper : g_pCurKM->m_tests) {
        if (paper->m_nKmId == kmId && paper->m_nId == id) {
            paper->m_nTimeUsed = IntField(row, "f_timeused").value_or(paper->m_nTimeUsed);
            if (auto lastChange = IntField(row, "f_lastchange"))
                paper->m_tLastChange = *lastChange;
            paper->m_nScore = IntField(row, "f_score").value_or(paper->m_nScore);
            return;
        }
    }
}

} // namespace

void TakeOverOlderInstallation()
{
    CString oldFolder = OldInstallFolder();
    if (oldFolder.IsEmpty())
        return;
    for (const char* name : { ".favorite.dat", ".error.dat" }) {
        if (!FileExists(ResourcePath(name).view()))
            CopyOldFile(oldFolder, name);
    }
    if (!FileExists(ResourcePath(".tm.st").view()) && !CopyOldFile(oldFolder, ".tm.st"))
        ReadOldDatabase(oldFolder, kSqlSelectTMStatus, ApplyOldTMStatus);
    if (!FileExists(ResourcePath(".test.st").view()) && !CopyOldFile(oldFolder, ".test.st") && g_pCurKM)
        ReadOldDatabase(oldFolder, kSqlSelectExamResults, ApplyOldTestStatus);
}
