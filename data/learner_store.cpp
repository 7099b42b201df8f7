#include "data/learner_store.h"

#include "data/data_messages.h"
#include "data/exam_attempt.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/method_records.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "data/step_hint_view.h"
#include "data/tagged_line.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"
#include "state/globals.h"

#include <algorithm>
#include <array>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace {

struct PartState {
    bool loaded { false };
    std::vector<std::string> keptLines; // GBK, without their line end
};

std::array<PartState, 5> g_parts;

// A save stored less than all of the state: a status file, the exam attempt or the save's rows could not
// be written. The state waits to be saved again.
bool g_saveWaits = false;

PartState& State(LearnerPart part) { return g_parts[size_t(part)]; }

bool CatalogueLoaded() { return g_pCurKM && !g_tmList.empty(); }

bool MaySave(LearnerPart part) { return State(part).loaded && CatalogueLoaded(); }

// ---- Record lookups: the first record in list order that matches.

CTM* FirstQuestion(int id)
{
    for (CTM* tm : g_tmList) {
        if (tm->m_nId == id)
            return tm;
    }
    return nullptr;
}

CTM* FirstQuestion(int kmId, int id)
{
    for (CTM* tm : g_tmList) {
        if (tm->m_nKmId == kmId && tm->m_nId == id)
            return tm;
    }
    return nullptr;
}

CVideo* CurrentVideo(const CString& fileName, const int* kmId = nullptr)
{
    if (!g_pCurKM)
        return nullptr;
    for (auto& video : g_pCurKM->m_videos) {
        if (video->m_strFileName == fileName && (!kmId || video->m_nKmId == *kmId))
            return video.get();
    }
    return nullptr;
}

CTest* CurrentPaper(int id, const int* kmId = nullptr)
{
    if (!g_pCurKM)
        return nullptr;
    for (auto& paper : g_pCurKM->m_tests) {
        if (paper->m_nId == id && (!kmId || paper->m_nKmId == *kmId))
            return paper.get();
    }
    return nullptr;
}

// ---- Status files.

// What became of a line: applied to its record, naming a record the catalogue lacks (kept), or lacking
// a tag it needs (dropped).
enum class LineFate { Applied, Unknown, Skipped };

LineFate QuestionFate(CTM* tm, int id)
{
    if (tm)
        return LineFate::Applied;
    return id != 0 ? LineFate::Unknown : LineFate::Skipped;
}

LineFate ApplyTMStatus(const TaggedLine& line)
{
    std::optional<int> id = line.Number("<tmid:");
    std::optional<int> status = line.Number("<status:");
    if (!id || !status)
        return LineFate::Skipped;
    CTM* tm = FirstQuestion(*id);
    if (tm) {
        tm->m_status = *status;
        tm->m_bStored = 1;
    }
    return QuestionFate(tm, *id);
}

LineFate ApplyFavorite(const TaggedLine& line)
{
    // An older form of the file holds bare ids.
    std::optional<int> id = line.Number("<tmid:");
    std::optional<int> status = id ? line.Number("<status:") : std::optional<int>(0);
    if (!id)
        id = DecimalAt(line.view(), 0);
    if (!status)
        return LineFate::Skipped;
    CTM* tm = FirstQuestion(*id);
    if (tm) {
        tm->m_bFavorite = 1;
        tm->m_favStatus = *status;
    }
    return QuestionFate(tm, *id);
}

LineFate ApplyError(const TaggedLine& line)
{
    std::optional<int> id = line.Number("<tmid:");
    std::optional<int> status = line.Number("<status:");
    if (!id || !status)
        return LineFate::Skipped;
    CTM* tm = FirstQuestion(*id);
    if (tm) {
        tm->m_bError = 1;
        tm->m_errStatus = *status;
    }
    return QuestionFate(tm, *id);
}

// The current subject's video a stored name stands for. Blanks around a name count on neither side, so
// that a catalogue name with blanks finds its line again after the save wrote it back.
CVideo* StoredVideo(CString name)
{
    if (!g_pCurKM)
        return nullptr;
    name.Trim();
    for (auto& video : g_pCurKM->m_videos) {
        if (CString(video->m_strFileName).Trim() == name)
            return video.get();
    }
    return nullptr;
}

LineFate ApplyVideoStatus(const TaggedLine& line)
{
    std::optional<CString> name = line.Text("<filename:");
    CVideo* video = StoredVideo(CString(GbkToUtf8Lossy(name.value_or(CString()).view())));
    if (!video)
        return name ? LineFate::Unknown : LineFate::Skipped;
    RequiredTags tags(line);
    tags.Read("<startpos:", video->m_nStartPos) && tags.Read("<endpos:", video->m_nEndPos)
        && tags.Read("<status:", video->m_nStatus);
    return LineFate::Applied;
}

LineFate ApplyTestStatus(const TaggedLine& line)
{
    std::optional<int> id = line.Number("<id:");
    if (!id)
        return LineFate::Skipped;
    CTest* paper = CurrentPaper(*id);
    if (!paper)
        return LineFate::Unknown;
    RequiredTags tags(line);
    int lastChange = 0;
    if (tags.Read("<lastchange:", lastChange))
        paper->m_tLastChange = lastChange;
    tags.Read("<timeused:", paper->m_nTimeUsed) && tags.Read("<score:", paper->m_nScore);
    return LineFate::Applied;
}

void AppendLine(std::string& gbk, const CString& line)
{
    gbk += Utf8ToGbkLossy(line.view());
    gbk += "\r\n";
}

void AppendQuestionLine(std::string& gbk, const CTM& tm, int status)
{
    CString line;
    line.Format("<tmid:%d><status:%d>", tm.m_nId, status);
    AppendLine(gbk, line);
}

void WriteTMStatus(std::string& gbk)
{
    for (CTM* tm : g_tmList)
        AppendQuestionLine(gbk, *tm, tm->m_status);
}

void WriteFavorites(std::string& gbk)
{
    for (CTM* tm : g_tmList) {
        if (tm->m_bFavorite)
            AppendQuestionLine(gbk, *tm, tm->m_favStatus);
    }
}

void WriteErrors(std::string& gbk)
{
    for (CTM* tm : g_tmList) {
        if (tm->m_bError)
            AppendQuestionLine(gbk, *tm, tm->m_errStatus);
    }
}

// Only the current subject's videos and papers are loaded, so only theirs are written from the records;
// the stored lines of any other stay as they were.
void WriteVideoStatus(std::string& gbk)
{
    for (auto& video : g_pCurKM->m_videos) {
        CString line;
        line.Format("<filename:%s><startpos:%d><endpos:%d><status:%d>", video->m_strFileName.GetString(),
            video->m_nStartPos, video->m_nEndPos, video->m_nStatus);
        AppendLine(gbk, line);
    }
}

void WriteTestStatus(std::string& gbk)
{
    for (auto& paper : g_pCurKM->m_tests) {
        CString line;
        line.Format("<id:%d><lastchange:%d><timeused:%d><score:%d>", paper->m_nId,
            std::int32_t(std::uint32_t(paper->m_tLastChange)), paper->m_nTimeUsed, paper->m_nScore);
        AppendLine(gbk, line);
    }
}

struct StatusFile {
    LearnerPart part;
    const char* name;
    LineFate (*apply)(const TaggedLine& line);
    void (*write)(std::string& gbk);
};

constexpr StatusFile kTMStatusFile { LearnerPart::TMStatus, ".tm.st", ApplyTMStatus, WriteTMStatus };
constexpr StatusFile kVideoStatusFile { LearnerPart::VideoStatus, ".video.st", ApplyVideoStatus, WriteVideoStatus };
constexpr StatusFile kTestStatusFile { LearnerPart::TestStatus, ".test.st", ApplyTestStatus, WriteTestStatus };
constexpr StatusFile kFavoritesFile { LearnerPart::Favorites, ".favorite.dat", ApplyFavorite, WriteFavorites };
constexpr StatusFile kErrorsFile { LearnerPart::Errors, ".error.dat", ApplyError, WriteErrors };

// A missing file is a first start: loaded, with nothing in it. A file that is there but cannot be read
// leaves the part unloaded, so that it is never overwritten.
void LoadStatusFile(const StatusFile& file)
{
    PartState& state = State(file.part);
    state = PartState();
    CString path = ResourcePath(file.name);
    std::optional<std::string> text = ReadWholeFile(path.view());
    if (!text) {
        state.loaded = !FileExists(path.view());
        if (!state.loaded)
            TellUnreadableFile(ResolvePath(path.view()));
        return;
    }
    size_t start = 0;
    while (start < text->size()) {
        size_t end = std::min(text->find('\n', start), text->size());
        std::string line = text->substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && file.apply(TaggedLine(line)) == LineFate::Unknown)
            state.keptLines.push_back(std::move(line));
    }
    state.loaded = true;
}

// True when the file was written.
bool SaveStatusFile(const StatusFile& file)
{
    if (!MaySave(file.part))
        return false;
    std::string gbk;
    file.write(gbk);
    for (const std::string& line : State(file.part).keptLines)
        gbk += line + "\r\n";
    std::string path = ResolvePath(ResourcePath(file.name).view());
    if (!WriteWholeFile(path, gbk)) {
        TellUnwritableFile(path);
        g_saveWaits = true;
        return false;
    }
    NoteFileWritten(path);
    return true;
}

// The error book's file. Once it is written, the note of a clear that was waiting for it goes: the file
// now holds the marks as the clear left them, and what came after.
bool SaveErrorsFile()
{
    if (!SaveStatusFile(kErrorsFile))
        return false;
    if (InDatabaseMode())
        ExecuteSQL(kSqlDeleteErrorClear);
    return true;
}

void TakeOutOfErrorBook(CTM& tm)
{
    tm.m_bError = 0;
    tm.m_errStatus = 0;
}

// A clear whose rows went and whose file the program was killed before writing: its note names the
// questions it took out of the book, and the file is written as the clear would have written it.
void FinishErrorBookClear()
{
    std::vector<int> cleared;
    if (!WalkRecords(*g_pConnection, kSqlSelectErrorClear,
            [&cleared](const DbRecordset& row) { cleared.push_back(IntField(row, "f_tmid").value_or(0)); })
        || cleared.empty())
        return;
    for (CTM* tm : g_tmList) {
        if (std::find(cleared.begin(), cleared.end(), tm->m_nId) != cleared.end())
            TakeOutOfErrorBook(*tm);
    }
    State(LearnerPart::Errors).keptLines.clear();
    SaveErrorsFile();
}

// ---- Database rows.

void LoadRows(LearnerPart part, const char* query, const std::function<void(const DbRecordset&)>& apply)
{
    State(part) = PartState();
    State(part).loaded = WalkRecords(*g_pConnection, query, apply);
}

void ApplyTMStatusRow(const DbRecordset& row)
{
    CTM* tm = FirstQuestion(IntField(row, "f_kmid").value_or(0), IntField(row, "f_id").value_or(0));
    if (!tm)
        return;
    tm->m_status = IntField(row, "f_status").value_or(0);
    tm->m_bStored = 1;
}

void ApplyVideoStatusRow(const DbRecordset& row)
{
    int kmId = IntField(row, "f_kmid").value_or(0);
    CVideo* video = CurrentVideo(row.GetCollect("f_filename").AsText(), &kmId);
    if (!video)
        return;
    if (auto value = IntField(row, "f_lastchange"))
        video->m_tLastChange = *value;
    video->m_nTimeUsed = IntField(row, "f_timeused").value_or(video->m_nTimeUsed);
    video->m_nStartPos = IntField(row, "f_startpos").value_or(video->m_nStartPos);
    video->m_nEndPos = IntField(row, "f_endpos").value_or(video->m_nEndPos);
    video->m_nStatus = IntField(row, "f_status").value_or(video->m_nStatus);
}

void ApplyExamResultRow(const DbRecordset& row)
{
    int kmId = IntField(row, "f_kmid").value_or(0);
    CTest* paper = CurrentPaper(IntField(row, "f_id").value_or(0), &kmId);
    if (!paper)
        return;
    paper->m_nTimeUsed = IntField(row, "f_timeused").value_or(paper->m_nTimeUsed);
    if (auto value = IntField(row, "f_lastchange"))
        paper->m_tLastChange = *value;
    paper->m_nScore = IntField(row, "f_score").value_or(paper->m_nScore);
}

void ApplyRandomItemRow(const DbRecordset& row)
{
    CTestTM item;
    item.m_nKmId = IntField(row, "f_kmid").value_or(item.m_nKmId);
    item.m_nTestId = IntField(row, "f_testid").value_or(item.m_nTestId);
    item.m_nIndex = IntField(row, "f_tmindex").value_or(item.m_nIndex);
    item.m_nTmId = IntField(row, "f_tmid").value_or(item.m_nTmId);
    // Where an id occurs twice, the later question record is the one a paper item refers to.
    for (auto tm = g_tmList.rbegin(); tm != g_tmList.rend() && !item.m_pTM; ++tm) {
        if ((*tm)->m_nId == item.m_nTmId)
            item.m_pTM = *tm;
    }
    for (CKM* km : g_kmList) {
        if (km->m_nId == item.m_nKmId)
            km->AddPaperItem(item, CTest::kRandom);
    }
}

void ApplyExamHistoryRow(const DbRecordset& row)
{
    auto record = std::make_unique<CTestRecord>();
    record->m_nKmId = IntField(row, "f_kmid").value_or(0);
    record->m_nTestId = IntField(row, "f_id").value_or(0);
    record->m_nScore = IntField(row, "f_score").value_or(0);
    record->m_nTimeUsed = IntField(row, "f_timeused").value_or(0);
    record->m_tLastChange = IntField(row, "f_lastchange").value_or(0);
    if (CTest* paper = CurrentPaper(record->m_nTestId, &record->m_nKmId))
        paper->m_records.push_back(std::move(record));
}

void ApplyExamErrorRow(const DbRecordset& row)
{
    int kmId = IntField(row, "f_kmid").value_or(0);
    int paperId = IntField(row, "f_id").value_or(0);
    int tmId = IntField(row, "f_tmid").value_or(0);
    int lastChange = IntField(row, "f_lastchange").value_or(0);
    for (auto& paper : g_pCurKM->m_tests) {
        if (paper->m_nId != paperId || paper->m_nKmId != kmId)
            continue;
        for (auto& record : paper->m_records) {
            if (record->m_tLastChange == lastChange) {
                record->AddErrorId(tmId); // an attempt keeps at most 40 wrong questions
                break;
            }
        }
    }
}

void SaveTMStatusRows()
{
    RecordTransaction transaction;
    for (CTM* tm : g_tmList) {
        if (!tm->m_bStored) {
            // A later save updates the row instead of adding another.
            if (ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kLearnerUserId, tm->m_nKmId, tm->m_nZjId, tm->m_nZsdId,
                    tm->m_nId, tm->m_status)))
                WhenStored([tm] { tm->m_bStored = 1; });
        } else if (tm->m_bChanged) {
            // Stored once: the next save leaves the row alone until the record changes again.
            if (ExecuteSQL(SqlStatement(kSqlUpdateTMStatus, tm->m_status, tm->m_nKmId, tm->m_nId, kLearnerUserId)))
                WhenStored([tm] { tm->m_bChanged = 0; });
        }
    }
}

void SaveVideoStatusRows()
{
    RecordTransaction transaction;
    for (CKM* km : g_kmList) {
        for (auto& video : km->m_videos) {
            if (!video->m_bChanged)
                continue;
            CString lastChange;
            lastChange.Format("%d", std::int32_t(std::uint32_t(video->m_tLastChange)));
            if (ExecuteSQL(SqlStatement(kSqlDeleteVideoStatus, video->m_strFileName))
                && ExecuteSQL(SqlStatement(kSqlInsertVideoStatus, kLearnerUserId, video->m_nKmId, video->m_nZjId,
                    video->m_nZsdId, video->m_strFileName, lastChange, video->m_nTimeUsed, video->m_nStartPos,
                    video->m_nEndPos, video->m_nStatus)))
                WhenStored([video = video.get()] { video->m_bChanged = 0; });
        }
    }
}

} // namespace

bool IsLearnerPartLoaded(LearnerPart part) { return State(part).loaded; }

void ForgetLearnerState()
{
    for (PartState& state : g_parts)
        state = PartState();
    g_saveWaits = false;
    EndExamAttempt();
    ForgetUnwrittenMethodLogs();
}

void SaveLearnerState()
{
    // In database mode the status tables are written in one transaction: a save cut short leaves all of
    // it or none of it. Whatever cannot be written is told in one message at the end.
    WriteFailureBatch failures;
    RecordTransaction transaction;
    // A file that cannot be written sets it again; the rows count once the transaction is committed.
    g_saveWaits = false;
    Globals::saveTMStatus();
    Globals::saveVideoStatus();
    Globals::saveTestStatus();
    Globals::saveFavorites();
    Globals::saveErrors();
    bool filesWritten = StoreExamAttempt() && !g_saveWaits;
    g_saveWaits = true;
    if (filesWritten)
        WhenStored([] { g_saveWaits = false; });
    WriteUnwrittenMethodLogs();
}

void StoreWaitingRecords()
{
    if (InRecordTransaction())
        return;
    WithoutWaitingForTheDatabase([] {
        if (g_saveWaits) {
            SaveLearnerState();
            return;
        }
        StoreUnstoredRecordRows();
        WriteUnwrittenMethodLogs();
    });
    SyncRecordDatabase();
}

void Globals::loadRandomTests()
{
    if (InDatabaseMode())
        WalkRecords(*g_pConnection, kSqlSelectRandomItems, ApplyRandomItemRow);
}

void Globals::loadVideoStatus()
{
    if (InDatabaseMode())
        LoadRows(LearnerPart::VideoStatus, kSqlSelectVideoStatus, ApplyVideoStatusRow);
    else
        LoadStatusFile(kVideoStatusFile);
}

void Globals::loadTMStatus()
{
    if (InDatabaseMode())
        LoadRows(LearnerPart::TMStatus, kSqlSelectTMStatus, ApplyTMStatusRow);
    else
        LoadStatusFile(kTMStatusFile);
}

void Globals::loadTestStatus()
{
    if (InDatabaseMode())
        LoadRows(LearnerPart::TestStatus, kSqlSelectExamResults, ApplyExamResultRow);
    else
        LoadStatusFile(kTestStatusFile);
}

void DropUnknownLearnerLines(LearnerPart part) { State(part).keptLines.clear(); }

void Globals::loadFavorites() { LoadStatusFile(kFavoritesFile); }

void Globals::loadErrors()
{
    LoadStatusFile(kErrorsFile);
    if (InDatabaseMode() && MaySave(LearnerPart::Errors))
        FinishErrorBookClear();
}

void Globals::loadTestRecords()
{
    if (!InDatabaseMode() || !g_pCurKM)
        return;
    if (WalkRecords(*g_pConnection, kSqlSelectExamHistory, ApplyExamHistoryRow))
        WalkRecords(*g_pConnection, kSqlSelectExamErrors, ApplyExamErrorRow);
}

void Globals::loadTMMethods(int questionId, StepHintView& steps)
{
    if (!InDatabaseMode())
        return;
    WalkRecords(*g_pConnection, SqlStatement(kSqlSelectMethods, questionId), [&steps](const DbRecordset& row) {
        int step = IntField(row, "f_fmindex").value_or(0);
        int method = IntField(row, "f_method").value_or(0);
        if (step < 1 || step > steps.StepCount() || method < 1 || method > steps.HintLineCount(step))
            return;
        steps.SetHintLineDone(step, method);
        steps.SetHintLineRecorded(step, method);
    });
}

void Globals::saveTMStatus()
{
    if (!InDatabaseMode())
        SaveStatusFile(kTMStatusFile);
    else if (MaySave(LearnerPart::TMStatus))
        SaveTMStatusRows();
}

void Globals::saveVideoStatus()
{
    if (!InDatabaseMode())
        SaveStatusFile(kVideoStatusFile);
    else if (MaySave(LearnerPart::VideoStatus))
        SaveVideoStatusRows();
}

void Globals::saveTestStatus()
{
    // In database mode the exam scoring writes each result as a row of its own.
    if (!InDatabaseMode())
        SaveStatusFile(kTestStatusFile);
}

void Globals::saveFavorites() { SaveStatusFile(kFavoritesFile); }
void Globals::saveErrors() { SaveErrorsFile(); }

bool ClearErrorBookMarks(const std::vector<CTM*>& questions)
{
    if (InDatabaseMode()) {
        // The rows and the note go in one transaction: from its commit on, the clear is done, and a start
        // that finds the note finishes the file.
        RecordTransaction transaction;
        ExecuteSQL(kSqlDeleteExamErrors);
        ExecuteSQL(SqlStatement(kSqlInsertErrorClear, 0));
        for (const CTM* tm : questions)
            ExecuteSQL(SqlStatement(kSqlInsertErrorClear, tm->m_nId));
        if (!transaction.Commit())
            return false;
        if (g_pCurKM) {
            for (const auto& paper : g_pCurKM->m_tests)
                for (const auto& result : paper->m_records)
                    result->m_nErrorCount = 0;
        }
    }
    for (CTM* tm : questions)
        TakeOutOfErrorBook(*tm);
    // Lines the file kept for questions the catalogue no longer has go with the rest.
    DropUnknownLearnerLines(LearnerPart::Errors);
    WriteFailureBatch failures;
    return SaveErrorsFile();
}
