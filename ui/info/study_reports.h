#pragma once
// The study reports: the study-time report (study time per chapter and per paper), the activity report
// (what the learner did in each usage session) and the study progress report (videos, questions and
// papers by the learner's state). Each writes the report page ".analysis.htm" of the learner folder
// anew and shows it in the report view; a page that cannot be created shows "文件创建失败!" and nothing
// else. The first two read the record database; without one they show empty figures and ask it nothing.

class CDHtmlDialog;
class CKM;

void WriteStudyTimeReport(CKM* subject); // the times are also stored into the subject's records
void WriteActivityReport();
void WriteProgressReport(CKM* subject);

// The report view: the main window's page ".report.htm", which frames the report page with the choice of
// reports and the way back to the learning analysis. choice is the report shown (1 to 3).
void ShowReportView(CDHtmlDialog& dialog, int choice);

// The report selector: the leading decimal digits of the clicked element's id choose the report (1 study
// time, 2 activity, 3 progress; 4 and any other number write nothing). The report is written and the
// report view shown; false when nothing was shown.
bool RunStudyReport(CDHtmlDialog& dialog, const char* elementId, CKM* progressSubject);
