#include "checkers/checker.h"

#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"

CString AnswerFolder(const CString& answerRoot, const char* folder) { return answerRoot + folder; }

bool AnswerFolderExists(const CString& folder) { return FolderExists(folder.view()); }

int ShowNoAutomaticScoring()
{
    AfxMessageBox("本题为3月27日紧急新增题目，暂无自动评分功能，请您查看“操作步骤”学习。", MB_OK);
    return 0;
}
