// The main window's doors to the information pages, the learning analysis and the study reports; the
// pages themselves are written by ui/info.

#include "ui/main/studio_dlg.h"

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

HRESULT CStudioDlg::OnBtnAna(const HtmlElement&) { return ShowLearningAnalysis(*this) ? S_OK : S_FALSE; }

HRESULT CStudioDlg::OnBtnReport(const HtmlElement& element)
{
    RunStudyReport(*this, element.id.GetString(), m_pCurKM);
    return S_OK;
}
