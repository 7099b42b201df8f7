// The texts of the information pages: the software introduction, the examination, its syllabus and the
// frequently asked questions. Every text is static and written as it stands.

#include "ui/info/info_pages.h"

#include "ui/info/info_frame.h"
#include "ui/main/page_file.h"

#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// The text goes in as an argument, so a percent sign in it is printed and not read as a
// conversion. It is not escaped either: tags in it work as markup, and a literal "<" would have to
// be written as an entity.
void Text(PageFile& page, const char* text) { page.Line("%s", text); }

// A section heading of the content area.
void Heading(PageFile& page, const char* heading)
{
    // Opens and closes all its elements in one line, so it can stand between any two complete
    // blocks.
    page.Line("<div class=\"sj_title\"><Div class=\"title_l\"></Div><div class=\"title_r\">%s</div></div>", heading);
}

// A text block of paragraphs; a sub-heading, when given, stands first.
void Block(
    PageFile& page, const char* blockClass, const char* subHeading, std::initializer_list<const char*> paragraphs)
{
    page.Line("<div class=\"%s\">", blockClass);
    // A null pointer means no sub-heading; an empty string would still write the span. The line
    // ends with a "<p>" that the first paragraph uses.
    if (subHeading)
        page.Line("<span style=\"color:#09f;font-size:14px;font-weight:bolder;\">%s</span><p>", subHeading);
    bool first = true;
    for (const char* paragraph : paragraphs) {
        // The first paragraph gets no tag, as it follows either the block's start or the
        // sub-heading's "<p>". Paragraphs "a" and "b" come out as "a" and "<p>b". The paragraphs
        // are not closed, which HTML allows: the next "<p>" or the end of the block ends them.
        page.Line("%s%s", first ? "" : "<p>", paragraph);
        first = false;
    }
    page.Line("</div>");
}

// ---- Software introduction

// A paragraph of the software introduction.
void Paragraph(PageFile& page, const char* text) { page.Line("<div class=\"sj_text2\">%s</div>", text); }

// Starts with a paragraph without a heading; after it, each heading is followed by exactly one
// paragraph.
void WriteSoftwareIntroContent(PageFile& page)
{
    Paragraph(page,
        "《Morvath全国职称计算机考试模拟练习系统》经全国专业技术人员计算机应用能力考试"
        "命题研究专家组共同研制开发，涵盖考试大纲要求的所有考点，知识点覆盖全面，"
        "本软件题库与国家考试题库同步更新。是您通过职称计算机考试的好帮手！");
    Heading(page, "★ 独特的手把手教学及答案演示功能");
    Paragraph(page,
        "<p>1、软件独有即时手把手教学功能，可以从题目的当前步骤显示或者取消手把手教学提示。</p>"
        "<p>2、软件独有即时答案演示功能，可以从题目的当前步骤显示或者取消答案演示。</p>"
        "特有的两个功能，迅速提升学习效率，为您的考试保驾护航！");
    // One percent sign on the page.
    Heading(page, "★ 100%真题");
    Paragraph(page,
        "每个模块收录300~700道2015年最新考试真题，软件题库的题型、难度、操作等和正式考试完全一致，"
        "而且题库支持在线升级，如果国家考试题库有更新，软件会第一时间自动提示您升级。");
    Heading(page, "★ 单元学习，紧扣考点");
    Paragraph(page, "所有题型分单元练习，层层渐进，让您轻松掌握每一个考点。");
    Heading(page, "★ 全真模拟考场，速成过关");
    Paragraph(page,
        "模拟考场，从登陆界面、考试界面等同国家标准的机考界面一致，并实行自动阅卷、自动评分，"
        "考后即知成绩，完全模拟真实考试环境，让您提前熟悉考试环境，提升信心！"
        "教研部命题专家精选常考试题组成多套精炼试卷，如时间紧迫，可以直接练习精炼试卷为您节省更多时间。");
    Heading(page, "★ 错题复习，强化训练");
    Paragraph(page, "每次模拟考试结束，软件自动收录错题，帮助您强化训练，快速查漏补缺！");
    Heading(page, "★ 题目收藏，针对练习");
    Paragraph(page, "练习过程中，您可以随心所欲收藏好题及疑难题，方便有针对性练习！");
    Heading(page, "★ 我要分析，把握进度");
    Paragraph(
        page, "我要分析功能，清晰显示软件题库的学习情况以及模拟考场考试分数，轻松掌控学习进度和了解自己的学习状况。");
}

// ---- Exam introduction

struct SubjectGroup {
    // How many consecutive entries of kSubjects the group takes.
    int rows;
    // Null in the groups of several rows, where WriteSubjectTable prints its fixed remark instead;
    // a one-row group needs a text, if only "&nbsp;" to give the cell some content.
    const char* remark; // the remark of a one-row group
};
// The row counts have to add up to the size of kSubjects, because the table takes one subject per
// row: four groups of 3, two of 2, six of 1 and one of 2 make 12 + 4 + 6 + 2 = 24.
constexpr std::array<SubjectGroup, 13> kSubjectGroups { {
    { 3, nullptr },
    { 3, nullptr },
    { 3, nullptr },
    { 3, nullptr },
    { 2, nullptr },
    { 2, nullptr },
    { 1, "&nbsp;" },
    { 1, "&nbsp;" },
    { 1, "&nbsp;" },
    { 1, "&nbsp;" },
    { 1, "&nbsp;" },
    { 1, "新增科目" },
    { 2, nullptr },
} };

struct Subject {
    // Shown as text only; the grouping does not look at the code.
    const char* code;
    const char* name;
};
// Subjects belong to groups by position alone. A subject added in the middle moves the following
// ones into other groups unless its group's row count grows with it. The array size has to be
// raised as well.
constexpr std::array<Subject, 24> kSubjects { {
    { "101", "中文Windows XP操作系统" },
    { "102", "中文Windows 7操作系统" },
    { "103", "中文Linux操作系统" },
    { "201", "文字处理（基础）" },
    { "202", "文字处理（提高）" },
    { "203", "中文排版" },
    { "301", "电子表格（基础）" },
    { "302", "电子表格（提高）" },
    { "303", "电子表格与数据分析" },
    { "401", "演示文稿（基础）" },
    { "402", "演示文稿（提高）" },
    { "403", "多媒体演示制作" },
    { "501", "数据库管理（基础）" },
    { "502", "数据库管理（提高）" },
    { "601", "因特网应用" },
    { "602", "电子邮件与网络通信" },
    { "701", "图像处理" },
    { "702", "网页制作" },
    { "703", "计算机辅助设计" },
    { "704", "项目管理" },
    { "705", "多媒体课件制作" },
    { "706", "信息检索" },
    { "801", "办公套件（文字）" },
    { "802", "办公套件（表格）" },
} };

// Writes one table row per subject, with the number and remark cells spanning all the rows of a
// group. The groups supply the row counts and the subjects are taken in order, so the two arrays
// are walked side by side.
void WriteSubjectTable(PageFile& page)
{
    page.Line("<table align=\"center\" cellspacing=\"1\" bgcolor=\"#666666\"><tbody>");
    page.Line("<tr><td colspan=\"4\" align=\"center\" valign=\"center\" bgcolor=\"#FFFF99\" style=\"color:#09f;\">"
              "<p><strong>全国专业技术人员计算机应用能力考试报考科目（模块）</strong></p></td></tr>");
    // The four widths 55, 130, 199 and 147 are repeated in the cells below; change them together.
    page.Line("<tr><td width=\"55\" align=\"center\" valign=\"center\" bgcolor=\"#FFFF99\" style=\"color:#000; "
              "font-weight:bolder;\"><p>序号</p></td>"
              "<td width=\"130\" align=\"center\" valign=\"top\" bgcolor=\"#FFFF99\" style=\"color:#000; "
              "font-weight:bolder;\"><p>科目（模块）代码</p></td>"
              "<td width=\"199\" align=\"center\" valign=\"center\" bgcolor=\"#FFFF99\" style=\"color:#000; "
              "font-weight:bolder;\"><p>科目（模块）名称</p></td>"
              "<td width=\"147\" align=\"center\" valign=\"center\" bgcolor=\"#FFFF99\" style=\"color:#000; "
              "font-weight:bolder;\"><p>备&nbsp;&nbsp;注</p></td></tr>");
    // Runs on across the groups and is not reset: group 1 uses entries 0 to 2, group 2 entries 3
    // to 5, which are the codes 201 to 203.
    size_t subject = 0;
    int number = 0;
    for (const SubjectGroup& group : kSubjectGroups) {
        ++number;
        // Created anew for each group, so it is empty for a one-row group and the cell gets no
        // rowspan; a group of two rows gives rowspan="2".
        CString span;
        if (group.rows > 1)
            span.Format(" rowspan=\"%d\"", group.rows);
        const char* remark = group.rows > 1 ? "应试人员任选其一" : group.remark;
        for (int row = 0; row < group.rows; ++row, ++subject) {
            page.Write("<tr>");
            // Only the first row of a group writes this cell. In the later rows the rowspan
            // already fills the column, and another cell would push the rest to the right.
            if (row == 0)
                page.Write("<td width=\"55\" align=\"center\" valign=\"center\" bgcolor=\"#FFFFFF\"%s><p>%d</p></td>",
                    span.GetString(), number);
            page.Write("<td width=\"130\" align=\"center\" valign=\"center\" bgcolor=\"#FFFFFF\"><p>%s</p></td>"
                       "<td width=\"199\" valign=\"center\" bgcolor=\"#FFFFFF\"><p>&nbsp;%s</p></td>",
                kSubjects[subject].code, kSubjects[subject].name);
            // The same rule as for the number cell: the first row of a group has four cells, its
            // later rows only code and name.
            if (row == 0)
                page.Write("<td width=\"147\" align=\"center\" valign=\"center\" bgcolor=\"#FFFFFF\"%s><p>%s</p></td>",
                    span.GetString(), remark);
            page.Line("</tr>");
        }
    }
    page.Line("</tbody></table>");
}

// One rule of the examination, written as a block with the heading as its sub-heading.
struct ExamRule {
    const char* heading;
    const char* text;
};
// The numbers are part of the headings, so inserting or moving a rule means renumbering by hand.
constexpr std::array<ExamRule, 7> kExamRules { {
    { "1、自主选择考试时间",
        "考试不设统一的考试日期，应试人员可以根据自己的准备情况，在考点安排的考试时间内自主选择。" },
    { "2、自由选择考点", "应试人员可以在本地区任何一个经过批准的考点报名参加考试。" },
    { "3、及时报告考试分数", "考试结束后由考试系统当场评分，应试人员可以立即知道自己的考试成绩。" },
    { "4、多次重复考试", "一次考试未能通过的科目，应试人员可以再次报名参加该科目的考试。" },
    { "5、网上采集报名信息", "报名信息通过网络采集，应试人员在报名时核对本人信息，确保准确无误。" },
    { "6、考试现场取像", "考试时在考场现场采集应试人员的照相，用于身份核验和证书制作。" },
    { "7、考前临时组卷", "每场考试的试卷在考前由题库随机临时组成，每位应试人员的试题各不相同。" },
} };

// Writes the page from complete blocks, except for the subject section, which is put together by
// hand around the table. In each section the last block has the class "sj_text2" and the ones
// before it "sj_text1".
void WriteExamIntroContent(PageFile& page)
{
    Text(page,
        "<div style=\"color:#09f; font-size:16px; text-align:center; font-weight:bolder;\">"
        "全国专业技术人员计算机应用能力考试介绍<p>（全国职称计算机考试介绍）</div>");
    Block(page, "sj_text2", nullptr,
        { "全国专业技术人员计算机应用能力考试是为适应社会信息化的需要、提高专业技术人员的计算机应用能力而设立的全国统一"
          "考试。",
            "考试属于专业技术人员资格类考试，考核应试人员在实际工作中使用计算机完成具体任务的能力。",
            "考试成绩是专业技术人员评聘专业技术职务时计算机应用能力的依据之一。" });
    Heading(page, "（一）考试设计原则");
    Block(page, "sj_text2", nullptr,
        { "考试坚持以应用为主的原则，按照不同专业、不同岗位对计算机应用能力的要求分科目（模块）设计，"
          "应试人员根据工作需要选择考试科目，考试全部在计算机上以实际操作的方式进行。" });
    Heading(page, "（二）考试科目");
    Block(page, "sj_text1", "1、有关考试科目问题",
        { "考试按模块设置科目，每个模块单独考试，单独计算成绩。",
            "<span "
            "style=\"color:#f00\">"
            "各模块实行统一大纲、统一题库、统一合格标准；每个模块的试卷为40道题，考试时间为50分钟，"
            "满分100分，60分为合格。</span>" });
    // Block takes only paragraphs, so the element that holds the table is opened here and closed
    // after it. The next line repeats the sub-heading style of Block and has to follow any change
    // made there.
    page.Line("<div class=\"sj_text2\">");
    page.Line("<span style=\"color:#09f;font-size:14px;font-weight:bolder;\">2、计算机应用能力考试科目</span><p>");
    // The 24 subjects and 13 groups are written out in the text; they have to be changed together
    // with kSubjects and kSubjectGroups.
    Text(page, "目前共设24个科目（模块），分为13组，各组内的科目由应试人员任选其一：");
    WriteSubjectTable(page);
    page.Line("<br /><p>");
    page.Line("</div>");
    Heading(page, "（三）考试实施");
    Block(page, "sj_text1", nullptr, { "考试实行计算机上的实际操作考试，考试组织灵活，方便应试人员。" });
    // The last rule ends the section and takes the other class: with seven rules, indexes 0 to 5
    // get "sj_text1" and index 6 gets "sj_text2".
    for (size_t i = 0; i < kExamRules.size(); ++i)
        Block(page, i + 1 < kExamRules.size() ? "sj_text1" : "sj_text2", kExamRules[i].heading, { kExamRules[i].text });
    Heading(page, "（四）考试证书");
    Block(page, "sj_text2", nullptr,
        { "考试合格的应试人员，由考试管理机构颁发相应科目（模块）的合格证书。",
            "合格证书在全国范围内有效，可以作为专业技术人员计算机应用能力的证明。" });
}

// ---- Syllabus

struct SyllabusChapter {
    // Without the chapter number, which WriteSyllabusChapter puts in front.
    const char* title;
    const char* hint;
    // This and the next two fields go under the fixed headings for what is to be mastered, be
    // familiar and be known. Each is a single paragraph with its items separated by semicolons.
    const char* master;
    const char* familiar;
    const char* know;
};
// The position decides the chapter number, starting from 1.
constexpr std::array<SyllabusChapter, 6> kWindowsXpSyllabus { {
    { "Windows XP概述",
        "本章内容包括Windows "
        "XP的启动、注销和退出，桌面和桌面图标，任务栏和“开始”菜单，键盘和鼠标的使用，输入法以及帮助的使用。",
        "掌握Windows "
        "XP的启动、注销和退出；掌握桌面图标的排列和任务栏的使用；掌握“开始”菜单的使用；掌握鼠标的基本操作。",
        "熟悉桌面的组成；熟悉键盘的常用组合键；熟悉输入法的切换和设置。",
        "了解Windows XP的特点和运行环境；了解帮助和支持中心的使用。" },
    { "Windows XP的窗口操作与应用程序管理",
        "本章内容包括窗口的组成和操作，窗口菜单和快捷菜单，工具栏，对话框及其控件，应用程序的运行与切换，快捷方式以及任"
        "务管理器。",
        "掌握窗口的移动、缩放、最大化、最小化、还原和关闭；掌握菜单和对话框的操作；掌握应用程序的启动、切换和退出。",
        "熟悉工具栏的显示和隐藏；熟悉快捷方式的创建；熟悉任务管理器的使用。",
        "了解窗口的组成；了解对话框中各种控件的名称。" },
    { "Windows XP的文件管理",
        "本章内容包括在“我的电脑”和资源管理器中管理文件和文件夹，文件的搜索、发送、属性和共享，以及回收站的使用。",
        "掌握文件和文件夹的新建、选定、复制、移动、删除和重命名；掌握文件的搜索；掌握回收站的使用。",
        "熟悉文件和文件夹属性的设置；熟悉文件夹的共享；熟悉文件的发送。",
        "了解文件系统和文件的命名规则；了解文件夹选项的设置。" },
    { "Windows XP的磁盘管理",
        "本章内容包括磁盘的格式化，软盘的复制，磁盘的共享，磁盘的扫描、碎片整理和清理，以及数据的备份与还原。",
        "掌握磁盘的格式化；掌握磁盘的扫描和碎片整理。", "熟悉磁盘的清理；熟悉磁盘的共享；熟悉软盘的复制。",
        "了解数据的备份与还原。" },
    { "Windows XP的控制面板",
        "本章内容包括控制面板的视图，显示属性，区域和语言选项与输入法，日期、时间和时区，鼠标，字体，打印机，"
        "程序、组件和硬件的添加与删除，以及用户帐户。",
        "掌握显示属性的设置；掌握日期、时间和时区的设置；掌握鼠标的设置；掌握输入法的添加和删除。",
        "熟悉区域和语言选项的设置；熟悉字体的安装和删除；熟悉打印机的添加和设置；熟悉用户帐户的管理。",
        "了解控制面板的两种视图；了解程序、组件和硬件的添加与删除。" },
    { "Windows XP的附件",
        "本章内容包括记事本，画图，计算器，写字板，放大镜和屏幕键盘，MS-DOS命令提示符，剪切、复制和粘贴，"
        "把屏幕或窗口复制到剪贴板，以及剪贴簿查看器。",
        "掌握记事本和写字板的使用；掌握计算器的使用；掌握剪切、复制和粘贴；掌握把屏幕或窗口复制到剪贴板。",
        "熟悉画图的使用；熟悉剪贴簿查看器的使用。", "了解放大镜和屏幕键盘；了解MS-DOS命令提示符的使用。" },
} };

// Leaves its last element, the "sj_text2" block, open. The next chapter closes it before its own
// title, and WriteSyllabusContent closes the one of the last chapter. The chapters therefore have
// to be written in sequence, beginning with number 1.
void WriteSyllabusChapter(PageFile& page, int number, const SyllabusChapter& chapter)
{
    // The first chapter has no predecessor whose block it would have to close; an extra closing
    // tag here would end the scrolling area of the frame.
    if (number == 1) {
        page.Line("<div class=\"sj_title\">");
        page.Line("<Div class=\"title_l\"></Div>");
        page.Line("<div class=\"title_r\">第%d章 %s", number, chapter.title);
        page.Line("</div></div>");
    } else {
        // The leading closing tag ends the requirements block of the chapter before.
        page.Line("</div><div class=\"sj_title\">");
        page.Line("<Div class=\"title_l\"></Div>");
        page.Line("<div class=\"title_r\">第%d章 %s</div></div>", number, chapter.title);
    }
    page.Line("<p><div class=\"sj_text1\">一、内容提示</p>");
    page.Line("<p>%s</p>", chapter.hint);
    // Closes the hint block and opens the requirements block, which is still open when the
    // function returns.
    page.Line("</div><P><div class=\"sj_text2\">二、考试基本要求</p>");
    page.Line("<p>（一）掌握的内容</p>");
    page.Line("<p>%s</p>", chapter.master);
    page.Line("<p>（二）熟悉的内容</p>");
    page.Line("<p>%s</p>", chapter.familiar);
    page.Line("<p>（三）了解的内容</p>");
    page.Line("<p>%s</p>", chapter.know);
}

// For a module type other than 1 nothing is written, and the frame appears around an empty content
// area.
void WriteSyllabusContent(PageFile& page, int moduleType)
{
    if (moduleType != 1)
        return; // this build carries the syllabus of its own module only
    // Incremented before use, so the first chapter gets 1, the value on which WriteSyllabusChapter
    // bases its choice of branch.
    int number = 0;
    for (const SyllabusChapter& chapter : kWindowsXpSyllabus)
        WriteSyllabusChapter(page, ++number, chapter);
    page.Line("<p><br />");
    // Closes the requirements block that the last chapter left open.
    page.Line("</div>");
}

// ---- Frequently asked questions

struct FaqItem {
    const char* question;
    // An initializer_list does not own its strings' array. It works here because the items are
    // initialised in place in WriteFaqContent, where that array lives as long as the item; a list
    // assigned later from a temporary would dangle.
    std::initializer_list<const char*> answer;
};

// Writes the question line only; the caller has to write the answer right after it.
void WriteFaqItem(PageFile& page, int number, const char* question)
{
    page.Line(
        "<div class=\"sj_title\"><Div class=\"title_l\"></Div><div class=\"title_r\"><strong>%d、%s</strong></div>"
        "</div>",
        number, question);
}

// The questions with plain answers come from a table, while the last two are written line by line
// because their answers contain a picture and coloured key names. One counter numbers them all.
void WriteFaqContent(PageFile& page)
{
    // Each answer here is a single paragraph: neighbouring string literals without a comma between
    // them are joined into one. A comma between them would start a new paragraph.
    const FaqItem plainItems[] = {
        { "这个学习软件适合我们当地的考试吗？",
            { "本软件适用于各地组织的全国专业技术人员计算机应用能力考试Windows XP模块。各地考试使用统一的大纲和题库，"
              "每个模块40道题，考试时间50分钟，60分及格。" } },
        { "是不是买了您们的软件，就不用买书了？",
            { "考试全部是实际操作题。软件收录了大纲要求的全部操作题，每道题都有分步提示和操作演示，并提供模拟考试，"
              "认真练习软件中的题目即可掌握考试内容。" } },
        { "还有几天时间考试，来得及吗？",
            { "一般每天练习两到三个小时，一周左右可以把全部题目练习一遍；考前再用模拟考场做几套试卷，"
              "把错题本中的题目重新练习，就能有较好的把握。" } },
        { "您们软件和正式考试环境有区别吗？",
            { "软件的模拟考场按照正式考试的界面、题量和时间设计，操作方法与正式考试环境一致，"
              "在软件中熟练掌握的操作在正式考试中同样适用。" } },
    };
    // The four table items get 1 to 4, and the two below carry on with 5 and 6, so a new table
    // item renumbers them by itself.
    int number = 0;
    for (const FaqItem& item : plainItems) {
        WriteFaqItem(page, ++number, item.question);
        Block(page, "sj_text2", nullptr, item.answer);
    }

    WriteFaqItem(page, ++number, "输入法问题");
    // Opened by hand and closed after the last line of the answer; the same is done for the next
    // question.
    page.Line("<div class=\"sj_text2\">");
    Text(page,
        "考试中经常需要输入中文、英文和各种符号。中文输入法有中文和英文两种输入状态，还有全角和半角之分，"
        "同一个按键在不同状态下输入的字符可能不同，请注意输入法状态栏的显示。");
    Text(page, "<br /><img src=\"images/rjbz.png\" width=\"610\" height=\"200\" /><br />");
    Text(page, "<span style=\" padding-left:220px;\">输入法状态栏</span>");
    // From here each line brings its own "<p>", the pattern that Block produces for later
    // paragraphs.
    Text(page, "<p><span style=\"color:#f00\">句号键</span>：中文状态下输入“。”，英文状态下输入“.”。");
    Text(page, "<p><span style=\"color:#f00\">数字4上方的符号</span>：中文状态下输入“￥”，英文状态下输入“$”。");
    Text(page, "<p><span style=\"color:#f00\">数字6上方的符号</span>：中文状态下输入“……”，英文状态下输入“^”。");
    Text(page, "<p><span style=\"color:#f00\">减号键</span>：半角状态下输入“-”，全角状态下输入“－”。");
    Text(page,
        "<p>考试时如果题目没有特别说明，输入英文字母、数字和符号时请使用英文半角状态，输入汉字后及时切换回英文状态。");
    page.Line("</div>");

    WriteFaqItem(page, ++number, "键盘和鼠标操作");
    page.Line("<div class=\"sj_text2\">");
    Text(page,
        "组合键要先按住前面的键，再按后面的键，例如<span style=\"color:#f00\">Ctrl+C</span>表示按住Ctrl键再按C键。"
        "功能键<span style=\"color:#f00\">F1</span>到<span style=\"color:#f00\">F12</span>在不同程序中有不同的作用；"
        "<span style=\"color:#f00\">Print Screen</span>键把整个屏幕复制到剪贴板，"
        "<span style=\"color:#f00\">Alt+Print Screen</span>只复制当前窗口。");
    // Announces five operations; the five lines that follow explain them in the same order, so a
    // change to one means a change to the other.
    Text(page, "<p>鼠标的基本操作有五种：移动、单击、双击、拖动和右击。");
    Text(page, "<p>移动：不按鼠标键，移动鼠标使指针指向目标。");
    Text(page, "<p>单击：指向目标后按一下鼠标左键并立即松开，用于选定对象或执行命令。");
    Text(page, "<p>双击：指向目标后快速连续按两下鼠标左键，用于打开对象或运行程序。");
    Text(page, "<p>拖动：按住鼠标左键移动到目标位置后松开。软件的分步提示会给出每次拖动的起始位置和松开位置。");
    Text(page, "<p>右击：指向目标后按一下鼠标右键，通常会弹出快捷菜单。");
    page.Line("</div>");
}

} // namespace

// Drops the result of WriteInfoPage, so the caller cannot tell from this call whether the page was
// made; the same holds for the other three page functions.
void WriteSoftwareIntroPage(CDHtmlDialog& dialog)
{
    WriteInfoPage(dialog, kSoftwareIntroPage, WriteSoftwareIntroContent);
}

void WriteExamIntroPage(CDHtmlDialog& dialog) { WriteInfoPage(dialog, kExamIntroPage, WriteExamIntroContent); }

void WriteSyllabusPage(CDHtmlDialog& dialog, int moduleType)
{
    // The frame calls its content with the page alone, so the lambda carries the module type
    // along. It holds a copy and runs before WriteInfoPage returns.
    WriteInfoPage(dialog, kSyllabusPage, [moduleType](PageFile& page) { WriteSyllabusContent(page, moduleType); });
}

void WriteFaqPage(CDHtmlDialog& dialog) { WriteInfoPage(dialog, kFaqPage, WriteFaqContent); }

// Picks the page by an exact, case-sensitive comparison of the button id, which must not be null.
// True means that the id belongs to one of the four pages, not that the file could be written. Any
// other id, such as "btn_return", gives false and leaves the dialog untouched. The module type
// matters for the syllabus only.
bool WriteInfoPageOf(CDHtmlDialog& dialog, const char* buttonId, int moduleType)
{
    if (std::strcmp(buttonId, kSoftwareIntroPage.button) == 0)
        WriteSoftwareIntroPage(dialog);
    else if (std::strcmp(buttonId, kExamIntroPage.button) == 0)
        WriteExamIntroPage(dialog);
    else if (std::strcmp(buttonId, kSyllabusPage.button) == 0)
        WriteSyllabusPage(dialog, moduleType);
    else if (std::strcmp(buttonId, kFaqPage.button) == 0)
        WriteFaqPage(dialog);
    else
        return false;
    return true;
}
