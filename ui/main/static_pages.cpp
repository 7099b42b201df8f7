// CStudioDlg: the answer-file buttons of the real-file practice page, and the commands of the static
// real-exam pages shipped with a course: open an exercise's materials, its standard answer, its step video
// or step notes, score it, and leave the page.

#include "ui/main/studio_dlg.h"

#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "data/course_records.h"
#include "data/folders.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/dialogs/sample_dlg.h"

#include <cstdlib>

namespace {

// Whom the static pages' messages send the learner to.
constexpr const char kSupportContact[] = "课程客服";
constexpr const char kNoStandardAnswer[] = "该题目目前尚无标准答案，请加好友";
constexpr const char kNoStepNotes[] = "该题目目前尚无操作步骤说明，请加好友";
constexpr const char kAsk[] = "咨询";
constexpr UINT kHelpTemplate = 271;
constexpr POINT kHelpAt { 200, 100 };
constexpr SIZE kHelpSize { 600, 400 };

CString AnswerRoot() { return ExamRoot(); }

CString QuestionFolder(int id, const char* part)
{
    CString folder;
    folder.Format("%s\\db\\%d\\%s", g_appPath.GetString(), id, part);
    return folder;
}

bool Exists(const CString& path) { return FileExists(ResolvePath(path.view())); }

void EnsureFolder(const CString& path) { CreateFolders(ResolvePath(path.view())); }

} // namespace

// The learner works on fresh copies of the question's sources in its own folder of the answer root. Only
// that folder is emptied: the answer root is a folder of the learner's choosing, and what else it holds
// is not the question's to delete.
HRESULT CStudioDlg::OnBtnOpen(const HtmlElement&)
{
    // During a paper of real files the materials lie in the answer root since the paper began: the button
    // opens it as it stands, the learner's saved work in it.
    if (m_bExamRunning && SittingRealExam()) {
        EnsureFolder(AnswerRoot());
        OpenInDesktopOrTell(AnswerRoot());
        return S_OK;
    }
    if (!m_pCurTM)
        return S_OK;
    CString target;
    target.Format("%s\\%d", AnswerRoot().GetString(), m_pCurTM->m_nId);
    if (Exists(target))
        DeleteFolder(ResolvePath(target.view()).c_str());
    EnsureFolder(AnswerRoot());
    CopyFolder(QuestionFolder(m_pCurTM->m_nId, "SRC"), target, FALSE);
    OpenInDesktopOrTell(target);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnShowAnswer(const HtmlElement&)
{
    if (m_pCurTM)
        OpenInDesktopOrTell(QuestionFolder(m_pCurTM->m_nId, "KEY"));
    return S_OK;
}

HRESULT CStudioDlg::OnBtnSample(const HtmlElement&)
{
    if (!m_pCurTM)
        return S_OK;
    CSampleDlg dialog(nullptr);
    dialog.m_strFolder = QuestionFolder(m_pCurTM->m_nId, "SMP");
    dialog.DoModal();
    return S_OK;
}

HRESULT CStudioDlg::OnOpenMaterials(const HtmlElement& element)
{
    if (element.id.IsEmpty())
        return S_OK;
    EnsureFolder(AnswerRoot());
    CString target = AnswerRoot() + "\\" + element.id;
    if (!Exists(target)) {
        EnsureFolder(target);
        CopyFolder(g_appPath + "\\db\\SRC\\" + element.id, target, FALSE);
    }
    OpenInDesktopOrTell(target);
    for (const char* web :
        { "internet_01", "internet_02", "internet_03", "internet_04", "internet_05", "internet_06" }) {
        if (element.id == web)
            OpenInDesktopOrTell(target + "\\index.htm");
    }
    return S_OK;
}

HRESULT CStudioDlg::OnStandardAnswer(const HtmlElement& element)
{
    if (element.id.IsEmpty())
        return S_OK;
    CString path = g_appPath + "\\db\\KEY\\" + element.id;
    if (!Exists(path))
        AfxMessageBox(CString(kNoStandardAnswer) + kSupportContact + kAsk);
    else
        OpenInDesktopOrTell(path);
    return S_OK;
}

// Scores a static page's exercise (only on the real-exam page "zhenti.htm") and reports each check point
// and the total in a message box.
HRESULT CStudioDlg::OnJudge(const HtmlElement& element)
{
    if (element.id.IsEmpty())
        return S_OK;
    ClearCheckPoints();
    if (m_strCurrentUrl.Find("zhenti.htm") != -1)
        CheckAnswer(AnswerRoot(), std::atoi(element.id));
    CString report;
    int total = 0;
    for (const auto& point : g_checkPoints) {
        CString line;
        if (point->m_passed) {
            line.Format(
                "评分项%d:%s,操作正确，得分%d分。\r\n", point->m_itemId, point->m_message.GetString(), point->m_points);
            total += point->m_points;
        } else {
            line.Format("评分项%d:%s,操作错误，不得分。\r\n", point->m_itemId, point->m_message.GetString());
        }
        report += line;
    }
    CString sum;
    sum.Format("总共得分为%d分", total);
    AfxMessageBox(report + sum);
    return S_OK;
}

HRESULT CStudioDlg::OnStepGuide(const HtmlElement& element)
{
    if (element.id.IsEmpty())
        return S_OK;
    CString video;
    video.Format("%s\\db\\CZTS\\%s.wmv", g_appPath.GetString(), element.id.GetString());
    if (Exists(video)) {
        if (!UseSystemVideo()) {
            // The page to come back to is the one shown now, before the video page replaces it.
            CString returnUrl = m_strCurrentUrl;
            GetWindowRect(&m_rcHome);
            ShowVideoPage();
            m_nVideoSource = 2;
            m_strVideoReturnUrl = returnUrl;
        }
        PlayVideo(video);
        return S_OK;
    }
    CString notes;
    notes.Format("%s\\db\\CZTS\\%s.htm", g_appPath.GetString(), element.id.GetString());
    if (!Exists(notes)) {
        AfxMessageBox(CString(kNoStepNotes) + kSupportContact + kAsk);
        return S_OK;
    }
    POINT at = kHelpAt;
    ClientToScreen(&at);
    auto* help = new CHtmlPopupDlg(*this);
    if (!help->Create(kHelpTemplate, this)) {
        delete help;
        return S_OK;
    }
    help->SetWindowPos(HWND_TOP, at.x, at.y, kHelpSize.cx, kHelpSize.cy, 0);
    help->Navigate(notes);
    help->ShowWindow(SW_SHOW);
    return S_OK;
}

HRESULT CStudioDlg::OnExit(const HtmlElement&)
{
    // During an exam the page is left the way the exam's close button leaves it: a real-exam paper is
    // handed in (after its confirmation) and scored. Out of an exam no paper is handed in; the learner goes
    // to the unit-study page of all chapters.
    if (CloseDuringExam())
        return S_OK;
    m_chapterFilter = 0;
    WriteUnitStudyPage();
    return S_OK;
}
