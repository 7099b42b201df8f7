// A learner's history in database mode, made by a scripted session: a question practised, a paper sat and
// handed in, then a second start. The learning analysis and the three study reports then tell the same
// figures, each as the record database's rows give them, also during the first session.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/record_database.h"
#include "platform/base/gbk.h"
#include "platform/db/db_recordset.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/info/time_span.h"

#include <chrono>
#include <thread>

namespace {

using namespace studiotest;

class LearnerHistory : public StudioTest {
protected:
    LearnerHistory()
    {
        WriteThreeStepQuestion(1001);
        g_clickInterval = 0;
        g_lastClickTime = 0;
        g_autoTurnNext = 0;
        WriteCourse(kCatalogue, "[Settings]\r\nUseDB=1\r\n");
    }

    // Something a learner does takes time: the rows' times are whole seconds of the real clock.
    static void TakeTime() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

    // The sum of f_end - f_start of a query's rows, in days, and their number.
    static std::pair<double, int> Sum(const char* table, const char* where = "1")
    {
        double days = 0;
        int rows = 0;
        CString query;
        query.Format("select f_end - f_start as diff from %s where %s", table, where);
        WalkRecords(*g_pConnection, query, [&](const DbRecordset& row) {
            days += row.GetCollect("diff").AsDouble();
            ++rows;
        });
        return { days, rows };
    }

    // The report page the report view frames, as text of the page file.
    std::string ReportPage() { return GbkToUtf8Lossy(folder.Read("resource/.analysis.htm")); }

    // The analysis, from the icon row of the random-paper page, and each figure it shows checked against
    // the rows and the reports.
    void CheckFiguresAgree(CStudioDlg& dialog, int sessions)
    {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#left_random");
        Click(dialog, "#btn_ana");
        ASSERT_TRUE(Shows(dialog, ".ana.htm"));
        auto [practiceDays, practiceRows] = Sum("tb_op_tm", "f_opid like 'op%'");
        auto [examDays, examRows] = Sum("tb_op_test");
        auto [runDays, sessionRows] = Sum("tb_op_login");
        EXPECT_EQ(sessionRows, sessions);
        EXPECT_GE(practiceRows, 1);
        EXPECT_EQ(examRows, 1);
        EXPECT_GT(practiceDays, 0);
        EXPECT_GT(examDays, 0);
        HeadlessHtmlView& analysis = Page(dialog);
        CString practice = DurationText(practiceDays, kPracticeForm);
        CString exam = DurationText(examDays, kExamForm);
        EXPECT_NE(analysis.Text(".ana_dyxx_time").Find(CString("学习时长：") + practice), -1)
            << analysis.Text(".ana_dyxx_time");
        EXPECT_NE(analysis.Text(".ana_mnkc_time").Find(CString("学习时长：") + exam), -1);
        // The sessions: the running one among them, never "not yet studied" beside a practice time.
        CString study = analysis.Text(".ana_bottom");
        EXPECT_EQ(study.Find("您还未学习"), -1) << study;
        CString starts;
        starts.Format("程序启动：累计%d次", sessions);
        EXPECT_NE(study.Find(starts), -1) << study;
        EXPECT_NE(study.Find(CString("总学习时长：") + DurationText(runDays, kRunTimeForm)), -1) << study;

        // The study-time report: the same totals of practice and exam, and the same summary of sessions.
        Click(dialog, "#1_report");
        std::string times = ReportPage();
        EXPECT_NE(times.find("学习用时分析报告"), std::string::npos);
        CString startsLine;
        startsLine.Format("累计：<u>%d</u>次", sessions);
        EXPECT_NE(times.find(startsLine.str()), std::string::npos) << times;
        EXPECT_NE(times.find(DurationText(examDays, { true, "分", "&nbsp;" }).str()), std::string::npos) << times;
        EXPECT_NE(times.find(("合计</td>" + std::string("<td align=\"center\" width=\"100\">"))), std::string::npos);
        // The activity report: one entry a session, the paper and the question in the first.
        Click(dialog, "#2_report");
        std::string activity = ReportPage();
        for (int n = 1; n <= sessions; ++n) {
            CString entry;
            entry.Format("第%d次", n);
            EXPECT_NE(activity.find(entry.str()), std::string::npos) << activity;
        }
        CString beyond;
        beyond.Format("第%d次", sessions + 1);
        EXPECT_EQ(activity.find(beyond.str()), std::string::npos);
        EXPECT_NE(activity.find(startsLine.str()), std::string::npos);
        // The progress report: the paper's last score and time as the analysis has them.
        Click(dialog, "#3_report");
        std::string progress = ReportPage();
        EXPECT_NE(progress.find("试卷一(模拟)</td><td  align=\"center\" width=\"100\">50分"), std::string::npos)
            << progress;
    }
};

TEST_F(LearnerHistory, TheAnalysisAndTheThreeReportsTellTheSameFiguresAsTheRows)
{
    Run([&](CStudioDlg& dialog) {
        // Practice: question 1001 of the unit study, played to its end, then left by the side panel.
        Click(dialog, "#btn_dyxx");
        Page(dialog).CallExternal("JSMoveTo", { "0" });
        host.Pump();
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        TakeTime();
        FinishQuestion();
        Click(*dialog.m_pSidePanel, "#btn_exerplay_back");
        // A paper: item 1 done, item 2 left, handed in from the panel.
        Click(dialog, "#btn_return");
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        TakeTime();
        FinishQuestion();
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        Click(dialog, "#btn_return");
        Click(dialog, "#btn_return");
        ASSERT_TRUE(Shows(dialog, ".index.htm"));
        CheckFiguresAgree(dialog, 1);
    });
    TakeTime(); // a session is named by the second it starts in
    Run([&](CStudioDlg& dialog) { CheckFiguresAgree(dialog, 2); });
}

} // namespace
