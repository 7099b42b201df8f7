// CStudioDlg: the software-introduction page "rjjs.htm" (the information section's first page and every
// header's help entry), the answer-file buttons of the real-file practice page, and the commands of the
// static real-exam pages shipped with a course: open an exercise's materials, its standard answer, its
// step video or step notes, and leave the page.

#include "ui/main/studio_dlg.h"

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
#include "ui/main/list_pages.h"
#include "ui/main/page_file.h"

#include <initializer_list>

namespace {

// Whom the static pages' messages send the learner to.
constexpr const char kSupportContact[] = "课程客服";
constexpr const char kNoStandardAnswer[] = "该题目目前尚无标准答案，请加好友";
constexpr const char kNoStepNotes[] = "该题目目前尚无操作步骤说明，请加好友";
constexpr const char kAsk[] = "咨询";
constexpr UINT kHelpTemplate = 271;
constexpr POINT kHelpAt { 200, 100 };
constexpr SIZE kHelpSize { 600, 400 };

struct IntroSection {
    const char* title;
    std::initializer_list<const char*> paragraphs;
};

const IntroSection kIntroSections[] = {
    { "★ 独特的手把手教学及答案演示功能",
        { "<p>1、软件独有即时手把手教学功能，可以从题目的当前步骤显示或者取消手把手教学提示。</p>"
          "<p>2、软件独有即时答案演示功能，可以从题目的当前步骤显示或者取消答案演示。</p>"
          "特有的两个功能，迅速提升学习效率，为您的考试保驾护航！" } },
    { "★ 100%真题",
        { "每个模块收录300~700道2015年最新考试真题，软件题库的题型、难度、操作等和正式考试完全一致，而且题库支持"
          "在线升级，如果国家考试题库有更新，软件会第一时间自动提示您升级。" } },
    { "★ 单元学习，紧扣考点", { "所有题型分单元练习，层层渐进，让您轻松掌握每一个考点。" } },
    { "★ 全真模拟考场，速成过关",
        { "模拟考场，从登陆界面、考试界面等同国家标准的机考界面一致，并实行自动阅卷、自动评分，考后即知成绩，完全"
          "模拟真实考试环境，让您提前熟悉考试环境，提升信心！教研部命题专家精选常考试题组成多套精炼试卷，如时间紧迫，"
          "可以直接练习精炼试卷为您节省更多时间。" } },
    { "★ 错题复习，强化训练", { "每次模拟考试结束，软件自动收录错题，帮助您强化训练，快速查漏补缺！" } },
    { "★ 题目收藏，针对练习", { "练习过程中，您可以随心所欲收藏好题及疑难题，方便有针对性练习！" } },
    { "★ 我要分析，把握进度",
        { "我要分析功能，清晰显示软件题库的学习情况以及模拟考场考试分数，轻松掌控学习进度和了解自己的学习状况。" } },
};

constexpr const char kIntroOpening[]
    = "《Morvath全国职称计算机考试模拟练习系统》经全国专业技术人员计算机应用能力考试命题研究专家组共同研制开发，"
      "涵盖考试大纲要求的所有考点，知识点覆盖全面，本软件题库与国家考试题库同步更新。是您通过职称计算机考试的好帮手！";

struct NavButton {
    const char* id;
    const char* name; // the picture's stem: images/<name>_out.png and images/<name>_in.png
    int height;
};
constexpr NavButton kIntroNavigation[] = {
    { "btn_ksjs", "ksjs", 60 },
    { "btn_ksdg", "ksdg", 60 },
    { "btn_cjwt", "cjwt", 60 },
    { "btn_return", "return", 60 },
};

void WriteIntroNavigation(PageFile& page)
{
    page.Line("<div class=\"nav_left\"><ul>");
    page.Line("<li><img src=\"images/rjjs_click.png\" name=\"btn_rjjs\" width=\"220\" height=\"59\" border=\"0\" "
              "id=\"btn_rjjs\" /></li>");
    for (const NavButton& button : kIntroNavigation) {
        CString out;
        out.Format("images/%s_out.png", button.name);
        CString in;
        in.Format("images/%s_in.png", button.name);
        page.Write("<li>");
        WriteRolloverImage(page, button.id, out, in, 220, button.height);
        page.Line("</li>");
    }
    page.Line("</ul><div class=\"nav_space\"></div></div>");
}

void WriteIntroText(PageFile& page)
{
    page.Line("<div class=\"m_right\"><div class=\"sj_main\">");
    page.Line("<div class=\"sj_img\"><img src=\"images/rjjs_title.png\" width=\"119\" height=\"30\" /></div>");
    page.Line("<div class=\"help_scroll\">");
    page.Line("<div class=\"sj_text2\">%s</div>", kIntroOpening);
    for (const IntroSection& section : kIntroSections) {
        page.Line("<div class=\"sj_title\"><div class=\"title_l\"></div><div class=\"title_r\">%s</div></div>",
            section.title);
        for (const char* paragraph : section.paragraphs)
            page.Line("<div class=\"sj_text2\">%s</div>", paragraph);
    }
    page.Line("</div>");
    page.Line("</div></div>");
}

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

int CStudioDlg::WriteSoftwareIntroPage()
{
    PageFile page("rjjs.htm");
    if (!page.Open())
        return 1;
    WritePageStart(page,
        PageHead { .charset = "gb2312",
            .title = "rjjs",
            .styleSheets = { "style.css", "morvath.css" },
            .scripts = {},
            .preload = { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png",
                "images/mn_in.png", "images/sc_in.png", "images/fx_in.png", "images/starttostudy_in.png",
                "images/clearexercise_in.png", "images/erared_in.png", "images/exablue_in.png", "images/rjjs_in.png",
                "images/ksjs_in.png", "images/ksdg_in.png", "images/cjwt_in.png" } });
    WriteListTitleBand(page);
    page.Line("<div class=\"dyxx_main\">");
    WriteIntroNavigation(page);
    WriteIntroText(page);
    page.Line("</div>");
    WritePageEnd(page);
    page.Show(*this);
    return 0;
}

HRESULT CStudioDlg::OnIntroPage(const HtmlElement& element)
{
    // The exam introduction, the syllabus and the questions asked come with the information pages.
    if (element.id == "btn_rjjs")
        WriteSoftwareIntroPage();
    return S_OK;
}

HRESULT CStudioDlg::OnBtnHelp(const HtmlElement&)
{
    WriteSoftwareIntroPage();
    return S_OK;
}

// The learner works on fresh copies of the question's sources in its own folder of the answer root. Only
// that folder is emptied: the answer root is a folder of the learner's choosing, and what else it holds
// is not the question's to delete.
HRESULT CStudioDlg::OnBtnOpen(const HtmlElement&)
{
    if (!m_pCurTM)
        return S_OK;
    CString target;
    target.Format("%s\\%d", AnswerRoot().GetString(), m_pCurTM->m_nId);
    if (Exists(target))
        DeleteFolder(ResolvePath(target.view()).c_str());
    EnsureFolder(AnswerRoot());
    CopyFolder(QuestionFolder(m_pCurTM->m_nId, "SRC"), target, FALSE);
    OpenInDesktop(target);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnShowAnswer(const HtmlElement&)
{
    if (m_pCurTM)
        OpenInDesktop(QuestionFolder(m_pCurTM->m_nId, "KEY"));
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
    OpenInDesktop(target);
    for (const char* web :
        { "internet_01", "internet_02", "internet_03", "internet_04", "internet_05", "internet_06" }) {
        if (element.id == web)
            OpenInDesktop(target + "\\index.htm");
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
        OpenInDesktop(path);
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
    // Handing in a real-exam paper belongs to a running exam, and comes with the exam's commands; any
    // other click leaves for the unit-study page of all chapters.
    if (m_bExamRunning && m_pCurTest)
        return S_OK;
    m_chapterFilter = 0;
    WriteUnitStudyPage();
    return S_OK;
}
