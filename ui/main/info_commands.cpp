// The main window's doors to the information pages, the learning analysis and the study reports; the
// pages themselves are written by ui/info.

#include "ui/main/studio_dlg.h"

#include "data/record_database.h"
#include "state/globals.h"
#include "ui/info/analysis_page.h"
#include "ui/info/info_pages.h"
#include "ui/info/study_reports.h"

HRESULT CStudioDlg::OnIntroPage(const HtmlElement& element)
{
    WriteInfoPageOf(*this, element.id.GetString(), g_moduleType);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnHelp(const HtmlElement&)
{
    WriteSoftwareIntroPage(*this);
    return S_OK;
}

void CStudioDlg::WriteExamIntroPage() { ::WriteExamIntroPage(*this); }
void CStudioDlg::WriteSyllabusPage() { ::WriteSyllabusPage(*this, g_moduleType); }
void CStudioDlg::WriteFaqPage() { ::WriteFaqPage(*this); }

// The analysis and the reports count the running session as one of the sessions, beside the practice and
// the exams it holds.
HRESULT CStudioDlg::OnBtnAna(const HtmlElement&)
{
    RecordRunningSession();
    return ShowLearningAnalysis(*this) ? S_OK : S_FALSE;
}

HRESULT CStudioDlg::OnBtnReport(const HtmlElement& element)
{
    RecordRunningSession();
    RunStudyReport(*this, element.id.GetString(), m_pCurKM);
    return S_OK;
}
