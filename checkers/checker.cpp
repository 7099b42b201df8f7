/*
 * Carries out the steps checkers share: locating the answer folder and file, opening the first
 * scoring item, and reporting problems. Where a problem is told depends on the count of living
 * rounds and on the last item in g_checkPoints.
 */
#include "checkers/checker.h"

#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"

namespace {

// A count, not a flag, so that the end of an inner round leaves the outer one in force.
int g_roundsAlive = 0;

} // namespace

CString AnswerFolder(const CString& answerRoot, const char* folder) { return answerRoot + folder; }

bool AnswerFolderExists(const CString& folder) { return FolderExists(folder.view()); }

std::optional<AnswerFileStart> StartAnswerFileCheck(const CString& answerRoot, const char* folder, const char* file,
    int firstItem, int firstPoints, const char* missingText)
{
    CString answerFolder = AnswerFolder(answerRoot, folder);
    if (!AnswerFolderExists(answerFolder))
        return std::nullopt;
    CCheckPoint* first = AddCheckPoint(firstItem, firstPoints);
    CString answerFile = answerFolder + file;
    if (!FileExists(answerFile.view()) || FolderExists(answerFile.view())) {
        FailCheckPoint(first, missingText);
        return std::nullopt;
    }
    return AnswerFileStart { answerFolder, ResolvePath(answerFile.view()), first };
}

int ShowNoAutomaticScoring()
{
    AfxMessageBox("本题为3月27日紧急新增题目，暂无自动评分功能，请您查看“操作步骤”学习。", MB_OK);
    return 0;
}

CheckRound::CheckRound() { ++g_roundsAlive; }

CheckRound::~CheckRound() { --g_roundsAlive; }

void TellCheckProblem(const CString& text)
{
    CCheckPoint* current = g_checkPoints.empty() ? nullptr : g_checkPoints.back().get();
    if (g_roundsAlive == 0 || !current || current->m_passed) {
        AfxMessageBox(text.GetString(), MB_OK);
        return;
    }
    // PassCheckPoint and FailCheckPoint replace the whole message, so a checker has to fail the
    // item first and tell the problem afterwards.
    current->m_message = current->m_message.IsEmpty() ? text : current->m_message + "（" + text + "）";
}
