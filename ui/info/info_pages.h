#pragma once
// The four information pages of the main window, each written into the information-page frame and shown
// in the dialog. A page that cannot be written shows "创建文件失败！" and leaves the page shown before.

class CDHtmlDialog;

void WriteSoftwareIntroPage(CDHtmlDialog& dialog); // "rjjs.htm"
void WriteExamIntroPage(CDHtmlDialog& dialog); // ".ksjs.htm"
void WriteSyllabusPage(CDHtmlDialog& dialog, int moduleType); // "ksdg.htm": the syllabus of the module
void WriteFaqPage(CDHtmlDialog& dialog); // ".cjwt.htm"

// The page writer of an information page's button ("btn_rjjs", "btn_ksjs", "btn_ksdg", "btn_cjwt");
// false for any other id.
bool WriteInfoPageOf(CDHtmlDialog& dialog, const char* buttonId, int moduleType);
