// The practice road in the running trainer, headless: the list pages, the practice player with its
// commands, the text questions, and what the learner files hold afterwards. Pages are clicked as the
// learner clicks them; double clicks on a row reach the window as the row's script calls it.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/data_messages.h"
#include "data/record_database.h"
#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace studiotest;

// Drives the practice pages of a headless trainer window and checks the window, the globals and
// the stored files against each other. The constructor lays down the course and question 1001; a
// test may then add learner files or settings before Run hands its lambda a dialog. Inside the
// lambda Click and Call act on the page, while ListedIds, Counts and ShownPanels read back the
// list, the filter labels and the open panels. What must outlive the window is copied into locals,
// or read from the learner folder and the session log after Run. The settings and the current
// question are globals, so a test that changes one has to mind the next Run.
class Practice : public StudioTest {
protected:
    Practice()
    {
        WriteCourse();
        WriteThreeStepQuestion(1001);
        // With an interval of 0 the clicks of a test, which follow each other at once, are not
        // dropped as too quick. Both values are globals and GoogleTest builds a new fixture for
        // each test, so a value left by an earlier test ends here.
        g_clickInterval = 0;
        g_lastClickTime = 0;
    }

    // Runs a script method of the page as a row's double click would, then pumps the host, so that
    // the checks after it see the window once its waiting messages are handled. The arguments are
    // strings, as the page passes them: row 0 is "0".
    void Call(CWnd& wnd, const char* method, std::vector<CString> args = {})
    {
        Page(wnd).CallExternal(method, std::move(args));
        host.Pump();
    }
    // Keeps the order of m_questionList, so comparing the result with an expected vector checks
    // the sorting as well as the choice of questions.
    static std::vector<int> ListedIds(const CStudioDlg& dialog)
    {
        std::vector<int> ids;
        for (const CTM* record : dialog.m_questionList)
            ids.push_back(record->m_nId);
        return ids;
    }
    // The texts of the three filter labels.
    static std::vector<std::string> Counts(HeadlessHtmlView& page)
    {
        // The labels come in page order: all, not done, done. The same class is used on the unit
        // study, the favourites and the error book, so one helper serves the three pages.
        std::vector<std::string> counts;
        for (int i = 0; i < page.Count(".input_text"); ++i)
            counts.emplace_back(HtmlDocument::Text(page.Document().Select(".input_text")[size_t(i)]).view());
        return counts;
    }
    // The panels on the screen showing pageName.
    static std::vector<CHtmlPopupDlg*> ShownPanels(const char* pageName)
    {
        std::vector<CHtmlPopupDlg*> shown;
        // Walks the top-level windows, since a panel is a window of its own and no child of the
        // dialog. The cast gives null for windows of other classes, and hidden panels are left
        // out. The result is a snapshot: a caller may close the panels while looping over it
        // without disturbing the walk.
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            if (panel && panel->IsWindowVisible() && panel->Shows(pageName))
                shown.push_back(panel);
        }
        return shown;
    }
};

TEST_F(Practice, TheUnitStudyListsTheQuestionsThatPassItsFiltersAndCountsThem)
{
    WriteLearnerFiles(); // 1001 and 9002 mastered
    // The cases run in this order in one window, and each starts from the chapter and filter the
    // one before it left. The counts describe the filtered list, not the whole course: "not
    // mastered" over all chapters lists 9001 alone, so the labels read 1, 1 and 0 although the
    // course has three questions.
    const struct {
        const char* name;
        std::function<void(CStudioDlg&)> act;
        std::vector<int> listed;
        std::vector<std::string> counts;
    } cases[] = {
        { "every chapter", [](CStudioDlg&) {}, { 1001, 9001, 9002 }, { "全部(3题)", "未掌握(1题)", "已掌握(2题)" } },
        { "chapter 2", [this](CStudioDlg& d) { Click(d, "div#chapter2"); }, { 9002 },
            { "全部(1题)", "未掌握(0题)", "已掌握(1题)" } },
        { "chapter 2 clicked again", [this](CStudioDlg& d) { Click(d, "div#chapter2"); }, { 9002 },
            { "全部(1题)", "未掌握(0题)", "已掌握(1题)" } },
        { "all chapters, not mastered",
            [this](CStudioDlg& d) {
                // Chapter 2 is still selected from the case before, and its one question is
                // mastered. Without the return to all chapters the list would be empty.
                Click(d, "div#chapter0");
                Click(d, "#rb_exer_notmaster");
            },
            { 9001 }, { "全部(1题)", "未掌握(1题)", "已掌握(0题)" } },
        { "mastered", [this](CStudioDlg& d) { Click(d, "#rb_exer_mastered"); }, { 1001, 9002 },
            { "全部(2题)", "未掌握(0题)", "已掌握(2题)" } },
        { "the id 9002abc, mastered kept",
            [this](CStudioDlg& d) {
                // The letters behind the digits do not spoil the search by id: 9002 is still
                // found. The mastered filter of the case before stays on, and 9002 passes it.
                Page(d).SetValue("#match", "9002abc");
                Click(d, "#btn_exer_search");
            },
            { 9002 }, { "全部(1题)", "未掌握(0题)", "已掌握(1题)" } },
        { "a text, all",
            [this](CStudioDlg& d) {
                // The filter goes back to all first, because 9001 is not mastered and the mastered
                // filter still in force would hide it.
                Click(d, "#rb_exer_all");
                Page(d).SetValue("#match", "关机");
                Click(d, "#btn_exer_search");
            },
            { 9001 }, { "全部(1题)", "未掌握(1题)", "已掌握(0题)" } },
        // What the learner types stays a value: it makes no element of the page.
        { "markup typed",
            [this](CStudioDlg& d) {
                Page(d).SetValue("#match", "<b id='typed'>x</b>'\"");
                Click(d, "#btn_exer_search");
            },
            {}, { "全部(0题)", "未掌握(0题)", "已掌握(0题)" } },
    };
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            c.act(dialog);
            ASSERT_TRUE(Shows(dialog, ".dyxx.htm"));
            // The page is fetched after the action, so the counts and rows are read from what the
            // action left on the screen.
            HeadlessHtmlView& page = Page(dialog);
            EXPECT_EQ(ListedIds(dialog), c.listed);
            EXPECT_EQ(Counts(page), c.counts);
            // One row for each listed question: the page and m_questionList must agree, because a
            // double click sends only the row's index.
            EXPECT_EQ(page.Count("tr.content"), int(c.listed.size()));
            EXPECT_FALSE(page.Has("#typed"));
        }
        // The typed text must come back into the search box character for character, with its
        // angle brackets and both kinds of quote, while no element with the id "typed" exists.
        EXPECT_EQ(Page(dialog).Value("#match"), "<b id='typed'>x</b>'\"");
        // The selected chapter is marked; rows carry the mastered pictures.
        Click(dialog, "div#chapter1");
        // Chapter 1 shows rows again although the last search found nothing. Row 0 is 1001,
        // mastered, and row 1 is 9001, not mastered, so both pictures are covered.
        EXPECT_EQ(Page(dialog).Attribute("#selecteditem div", "class").value_or(""), "ExerChapterSelected");
        EXPECT_EQ(Page(dialog).Attribute("#tr0 img", "src").value_or(""), "images/yes.png");
        EXPECT_EQ(Page(dialog).Attribute("#tr1 img", "src").value_or(""), "images/no.png");
    });
}

TEST_F(Practice, AQuestionPlayedFromTheUnitStudyIsMarkedFavouredAndKeptInTheLearnerFiles)
{
    // The starting values fail the checks after Run. An ASSERT inside the lambda leaves only the
    // lambda, so the locals must not look right when it ends early.
    int width = 0;
    bool sidePanel = false;
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        // Rows are counted from 0 and items from 1: row "0" becomes m_curItem 1, and its cell in
        // the practice page's grid is #tm1.
        Call(dialog, "JSMoveTo", { "0" });
        ASSERT_NE(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1001);
        EXPECT_EQ(dialog.m_listMode, 1);
        EXPECT_EQ(dialog.m_curItem, 1);
        sidePanel = dialog.m_pSidePanel && dialog.m_pSidePanel->IsWindowVisible()
            && dialog.m_pSidePanel->Shows(".exerplay_right.htm");
        RECT window {};
        dialog.GetWindowRect(&window);
        width = RectWidth(window);
        EXPECT_TRUE(Shows(dialog, ".exerplay_left.htm"));
        EXPECT_NE(Page(dialog).Text(".utop_objtext").Find("第一单元：Windows XP入门"), -1);

        // Finishing marks the record at once and replaces the page above the running question with
        // the practice page, whose grid and buttons the next checks use.
        FinishQuestion();
        EXPECT_EQ(g_pCurQuestion->m_pRecord->m_status, 1);
        ASSERT_TRUE(Shows(dialog, ".exerplay.htm"));
        // The current item keeps its own class even though 1001 has just been mastered; being
        // current wins over being done.
        EXPECT_EQ(Page(dialog).Attribute("#tm1", "class").value_or(""), "curseltm");
        EXPECT_EQ(Page(dialog).Attribute("#tm2", "class").value_or(""), "notmastertm");
        EXPECT_EQ(Page(dialog).Text(".title_display"), "第\u00a01\u00a0题，共\u00a03\u00a0题");

        Click(dialog, "#btn_exerplay_fav");
        // The picture shows what the next click would do, so a question that has just been marked
        // as a favourite carries the "unfav" picture.
        EXPECT_EQ(Page(dialog).Attribute("#btn_exerplay_fav", "src").value_or(""), "images/btn_exerplay_unfav_out.png");
        Click(dialog, "#btn_exerplay_back");
        ASSERT_TRUE(Shows(dialog, ".dyxx.htm"));
        // Going back to the list ends the question and closes its side panel; both pointers must
        // be null, or later clicks would work on a question that is no longer played.
        EXPECT_EQ(g_pCurQuestion, nullptr);
        EXPECT_EQ(dialog.m_pSidePanel, nullptr);
        EXPECT_EQ(Page(dialog).Attribute("#tr0 img", "src").value_or(""), "images/yes.png");
    });
    EXPECT_EQ(width, 802);
    EXPECT_TRUE(sidePanel);
    EXPECT_NE(folder.Read("resource/.tm.st").find("<tmid:1001><status:1>\r\n"), std::string::npos);
    // A favourite has a status of its own: 1001 is mastered in .tm.st, yet its new line here
    // starts with 0, not reviewed.
    EXPECT_EQ(folder.Read("resource/.favorite.dat"), "<tmid:1001><status:0>\r\n");
    // The attempt is in the session log: its id is "op" and its start.
    std::vector<std::string> log = SessionLog();
    // The row is found by its column list rather than by its place, since the log holds other
    // lines too. The order of these columns gives the values checked below their meaning.
    auto row = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,")
            != std::string::npos;
    });
    ASSERT_NE(row, log.end());
    EXPECT_NE(row->find("'default','" + lastSession + "','op"), std::string::npos) << *row;
    // Read against the column list, these are f_kmid 7, f_zjid 1, f_zsdid 1 and f_id 1001; the
    // quote opens the value that follows.
    EXPECT_NE(row->find(",7,1,1,1001,'"), std::string::npos) << *row;
    // No hint line was done before the last step: finished, not right.
    EXPECT_NE(row->find("',1,1)"), std::string::npos) << *row;
}

// The close button of the band above the question, during the question and at its end, leaves the player
// for the home page: the question and its side panel go, its attempt is stored, and the window has its home
// rectangle again. While a demonstration plays it only says so, as the player's back button does.
TEST_F(Practice, TheBandsCloseLeavesThePlayerForTheHomePageOnTheHomeRectangle)
{
    const struct {
        const char* name;
        bool finished;
        bool demonstration;
        const char* page; // the page whose band is clicked
    } cases[] = {
        { "during the question", false, false, ".exerplay_left.htm" },
        { "at its end", true, false, ".exerplay.htm" },
        { "while a demonstration plays", false, true, ".exerplay_left.htm" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_dyxx");
            RECT home {};
            // Taken on the list page, before the question opens and gives the window another size.
            // It is the rectangle the close button must restore.
            dialog.GetWindowRect(&home);
            Call(dialog, "JSMoveTo", { "0" });
            ASSERT_NE(g_pCurQuestion, nullptr);
            if (c.finished)
                FinishQuestion();
            ASSERT_TRUE(Shows(dialog, c.page)) << dialog.m_strCurrentUrl.str();
            // The flag alone is enough to make the window refuse to leave, so no replay has to be
            // started and no timing comes into the test.
            g_bDemoMode = c.demonstration ? 1 : 0;
            Click(dialog, "#btn_close");
            if (c.demonstration) {
                EXPECT_NE(g_pCurQuestion, nullptr);
                EXPECT_NE(dialog.m_pSidePanel, nullptr);
                EXPECT_TRUE(Shows(dialog, c.page)) << dialog.m_strCurrentUrl.str();
                EXPECT_EQ(ShownPanels(".inslide.htm").size(), 1u);
                // The notice is closed and the flag reset before the lambda ends. The flag is a
                // global, and left at 1 it would outlast this window.
                for (CHtmlPopupDlg* notice : ShownPanels(".inslide.htm"))
                    notice->OnOK();
                g_bDemoMode = 0;
                return;
            }
            EXPECT_EQ(g_pCurQuestion, nullptr);
            EXPECT_EQ(g_pCurFrame, nullptr);
            EXPECT_EQ(dialog.m_pSidePanel, nullptr);
            // Looks at the windows themselves as well as the pointer: a null m_pSidePanel would
            // not show that the panel has left the screen.
            EXPECT_TRUE(ShownPanels(".exerplay_right.htm").empty());
            EXPECT_TRUE(Shows(dialog, ".index.html")) << dialog.m_strCurrentUrl.str();
            RECT window {};
            dialog.GetWindowRect(&window);
            EXPECT_EQ(window, home);
        });
        // The refused close left the question open, so this case makes no claim about a stored
        // attempt.
        if (c.demonstration)
            continue;
        std::vector<std::string> log = SessionLog();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("insert into tb_op_tm (") != std::string::npos;
        })) << "the attempt is not stored";
    }
}

// A question whose container is cut short or holds a screen that is no picture does not open half: the
// learner is told once which file is damaged, and stays on the list, without the practice panel.
TEST_F(Practice, AQuestionWithADamagedContainerIsToldByItsFileAndTheLearnerStaysOnTheList)
{
    // The container itself is well formed and only the bytes of its background are no picture.
    // This case therefore gets past the reading of the file and fails on its parts, which is why
    // it expects a different message from the cut file.
    mkcourse::QuestionSource notAPicture;
    notAPicture.steps.push_back(mkcourse::StepSource { .background = "1.jpg", .lines = { "(0,0,255),做第一步" } });
    notAPicture.images.push_back({ "1.jpg", "not a picture" });
    // Read before the loop, because each case overwrites the question's file. The cut case needs
    // the first half of the good one.
    std::string whole = folder.Read("db/1001.dll");
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        { "cut in half", whole.substr(0, whole.size() / 2), kQuestionFileDamagedMessage },
        { "a screen that is no picture", mkcourse::BuildQuestionContainer(notAPicture), kQuestionFilePartsMessage },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("db/1001.dll", c.bytes);
        CString told;
        // The text holds the full path of the damaged file, so the same string can be compared
        // with the message box and with the log.
        told.Format(c.message, (folder / "db/1001.dll").c_str());
        // The host keeps the boxes of earlier windows. The number from before this case is cut off
        // below, so the second case does not count the box of the first.
        size_t boxesBefore = host.MessageBoxes().size();
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_dyxx");
            RECT before {};
            dialog.GetWindowRect(&before);
            Call(dialog, "JSMoveTo", { "0" });
            EXPECT_EQ(g_pCurQuestion, nullptr);
            EXPECT_EQ(g_pCurFrame, nullptr);
            EXPECT_EQ(dialog.m_pSidePanel, nullptr);
            EXPECT_TRUE(ShownPanels(".exerplay_right.htm").empty());
            EXPECT_TRUE(Shows(dialog, ".dyxx.htm")) << dialog.m_strCurrentUrl.str();
            RECT after {};
            dialog.GetWindowRect(&after);
            // The window must not take the player's size and then stay so: a question that fails
            // to open leaves the rectangle as it was.
            EXPECT_EQ(after, before);
        });
        std::vector<std::string> boxes = MessageBoxTexts();
        boxes.erase(boxes.begin(), boxes.begin() + std::ptrdiff_t(boxesBefore));
        // Comparing with a vector of one text also checks the number: a second box for the same
        // failure would fail here.
        EXPECT_EQ(boxes, std::vector<std::string> { told.str() });
        // The session log keeps it for whoever helps the learner.
        std::vector<std::string> log = SessionLog();
        EXPECT_NE(std::find(log.begin(), log.end(), told.str()), log.end());
    }
}

TEST_F(Practice, InDatabaseModeTheAttemptsAndTheStatusGoToTheRecordDatabaseAndTheFavouritesStayInTheirFile)
{
    // Replaces the settings written by the constructor. It has to happen before Run, whose window
    // then works in database mode from its start.
    WriteCourse(kCatalogue, "[Settings]\r\nUseDB=1\r\n");
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        Call(dialog, "JSMoveTo", { "0" });
        FinishQuestion();
        Click(dialog, "#btn_exerplay_fav");
        Click(dialog, "#btn_nexttm"); // the attempt at 1001 is stored as the player leaves it
        Page(dialog).SetChecked("input[name='answer'][value='1']", true);
        Click(dialog, "#btn_exerplay_back");
    });
    DbConnection db;
    db.Open(folder / "data.mdb", false);
    // Returns the first column of each row as text. The column is taken by position because the
    // joined expressions and the count in these queries have no plain name to ask for.
    auto rows = [&](const char* query) {
        std::vector<std::string> values;
        auto set = db.OpenRecordset(query);
        for (set->MoveFirst(); !set->IsEOF(); set->MoveNext())
            values.push_back(set->GetCollect(set->GetFieldName(0)).AsText().str());
        return values;
    };
    // One attempt only: answering the text question 9001 changes its status but adds no row here.
    // The value after the comma is f_result, 1 for a question finished without being right.
    EXPECT_EQ(rows("select f_id || ',' || f_result from tb_op_tm"), std::vector<std::string> { "1001,1" });
    // The attempt is named by its start: "op" and the time as the learner's rows write it.
    EXPECT_EQ(rows("select count(*) from tb_op_tm where f_opid glob "
                   "'op[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'"),
        std::vector<std::string> { "1" });
    // The table has a row for 9002 too, which was never opened, with status 0. 1001 was finished
    // and 9001 answered, so both hold 1.
    EXPECT_EQ(rows("select f_id || ',' || f_status from tb_st_tm order by f_id"),
        (std::vector<std::string> { "1001,1", "9001,1", "9002,0" }));
    EXPECT_EQ(folder.Read("resource/.favorite.dat"), "<tmid:1001><status:0>\r\n");
}

// What the learner did is stored as it happens, in file mode and in database mode: a program killed after
// any of these steps keeps it. Each step is checked on the disk while the program still runs.
TEST_F(Practice, EveryChangeOfTheLearnersStateIsStoredWhenItHappensNotOnlyAtExit)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database mode" : "file mode");
        // The second round must start with no trace of the first, or a status stored in file mode
        // could pass for one stored in database mode.
        std::filesystem::remove_all(folder / "resource");
        std::filesystem::remove(folder / "data.mdb");
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
        folder.Write("resource/.error.dat", "<tmid:9002><status:0>\r\n");
        // Reads the disk again on each call, from the store of the current mode. In a file a
        // missing line counts as 0; in the database a missing row gives -1, so a check for 0 there
        // also demands that the row exists.
        auto storedStatus = [&](int id) {
            if (!database) {
                std::string text = folder.Read("resource/.tm.st");
                return text.find("<tmid:" + std::to_string(id) + "><status:1>") != std::string::npos ? 1 : 0;
            }
            DbConnection db;
            db.Open(folder / "data.mdb", false);
            auto set = db.OpenRecordset(SqlStatement("select f_status from tb_st_tm where f_id = %d", id).GetString());
            set->MoveFirst();
            return set->IsEOF() ? -1 : set->GetCollect("f_status").AsInt32();
        };
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_dyxx");
            Call(dialog, "JSMoveTo", { "0" });
            FinishQuestion();
            EXPECT_EQ(storedStatus(1001), 1) << "a question finished";
            Click(dialog, "#btn_exerplay_fav");
            EXPECT_EQ(folder.Read("resource/.favorite.dat"), "<tmid:1001><status:0>\r\n") << "a favourite marked";
            Click(dialog, "#btn_nexttm");
            Page(dialog).SetChecked("input[name='answer'][value='1']", true);
            // Choosing an option stores nothing yet. The answer is graded and written when the
            // learner leaves the question, which the next click does.
            EXPECT_EQ(storedStatus(9001), 0);
            Click(dialog, "#btn_exerplay_back");
            EXPECT_EQ(storedStatus(9001), 1) << "a text question answered and left";
            Click(dialog, "#btn_return");
            Click(dialog, "#btn_myerror");
            Click(dialog, "#btn_clearerror");
            // The confirmation is a panel with a page of its own, so its button is clicked on that
            // panel and not on the dialog. Nothing is cleared before this OK.
            std::vector<CHtmlPopupDlg*> confirmations = ShownPanels(".clearerror.htm");
            ASSERT_EQ(confirmations.size(), 1u);
            Click(*confirmations.front(), "#btn_ok");
            EXPECT_EQ(folder.Read("resource/.error.dat"), "") << "the error book cleared";
        });
    }
}

TEST_F(Practice, TheGridMarksTheQuestionsDoneInTheListItPlays)
{
    const struct {
        int listMode;
        // A pointer to member, so that one loop can set and clear a different flag of CTM for each
        // list mode.
        int CTM::*flag;
    } cases[] = {
        { 1, &CTM::m_status },
        { 2, &CTM::m_favStatus },
        { 3, &CTM::m_paperStatus }, // a paper's review marks its questions with the paper flag
        { 4, &CTM::m_errStatus },
    };
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        // A copy, as are the other items below, so the flags set here do not touch the records of
        // the loaded course.
        CTM current = *dialog.m_questionList[0];
        for (const auto& c : cases) {
            SCOPED_TRACE(c.listMode);
            // Item 2 has no flag, item 3 only the flag of the list played, item 4 all but that
            // one. For mode 2, item 3 has just m_favStatus and must show as mastered, while item 4
            // has the other three and must not. A grid that read the wrong flag would fail on
            // both.
            std::vector<CTM> others(3, current);
            for (CTM& other : others)
                other.m_status = other.m_favStatus = other.m_paperStatus = other.m_errStatus = 0;
            others[1].*c.flag = 1; // item 3
            others[2].m_status = others[2].m_favStatus = others[2].m_paperStatus = others[2].m_errStatus = 1;
            others[2].*c.flag = 0; // item 4: every other list's flag
            dialog.m_questionList = { &current, &others[0], &others[1], &others[2] };
            dialog.m_listMode = c.listMode;
            dialog.m_curItem = 1;
            dialog.WritePracticePage(&current);
            host.Pump();
            HeadlessHtmlView& page = Page(dialog);
            EXPECT_EQ(page.Attribute("#tm1", "class").value_or(""), "curseltm");
            EXPECT_EQ(page.Attribute("#tm2", "class").value_or(""), "notmastertm");
            EXPECT_EQ(page.Attribute("#tm3", "class").value_or(""), "masteredtm");
            EXPECT_EQ(page.Attribute("#tm4", "class").value_or(""), "notmastertm");
        }
        // The list held addresses of copies local to this test. It is emptied so that the closing
        // window finds none of them.
        dialog.m_questionList.clear();
    });
}

TEST_F(Practice, ATextQuestionIsAnsweredOnItsPageAndGradedWhenItIsLeft)
{
    // Both start at 0, which the checks after Run refuse, so a lambda left early by an ASSERT
    // cannot pass.
    int result = 0, status = 0;
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        Call(dialog, "JSMoveTo", { "1" });
        ASSERT_TRUE(Shows(dialog, ".exersingle.htm"));
        HeadlessHtmlView& page = Page(dialog);
        // The options text holds one separator: two options, each with its letter, its input and its text.
        EXPECT_EQ(page.Count("input[name='answer']"), 2);
        EXPECT_EQ(page.Count(".ans_options li"), 2);
        EXPECT_EQ(page.Count(".ans_txt textarea"), 2);
        EXPECT_EQ(page.Text("#tmkey"), "正确答案：A");
        // The key is already in the page but hidden. Find returns the position, so 0 means that
        // the style begins with display:none.
        EXPECT_EQ(page.Attribute("#tmkey", "style").value_or("").Find("display:none"), 0);
        EXPECT_EQ(page.Attribute("#tm2", "class").value_or(""), "curseltm");
        // The favourite mark keeps the chosen option on the page written again.
        page.SetChecked("input[name='answer'][value='1']", true);
        Click(dialog, "#btn_exerplay_fav");
        EXPECT_TRUE(Page(dialog).IsChecked("input[name='answer'][value='1']"));
        Click(dialog, "#btn_exerplay_back");
        ASSERT_TRUE(Shows(dialog, ".dyxx.htm"));
        // Leaving the question has graded it by now. The pointer is kept to look at the same
        // record again after another question is opened.
        CTM* record = dialog.m_questionList[1];
        result = record->m_result;
        status = record->m_status;
        // Left from the list page, the record is not graded again with the values of another page.
        Call(dialog, "JSMoveTo", { "2" });
        EXPECT_TRUE(Shows(dialog, ".exerfill.htm"));
        // Opening 9002 from the list must not grade 9001 a second time: its input is no longer on
        // the page, and the result would change from 2.
        EXPECT_EQ(record->m_result, 2);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(status, 1);
    EXPECT_NE(folder.Read("resource/.tm.st").find("<tmid:9001><status:1>\r\n"), std::string::npos);
}

TEST_F(Practice, TheEndOfAQuestionTurnsToTheNextItemOnlyWhenTheSettingSaysSo)
{
    const struct {
        const char* name;
        int autoTurn;
        int item; // the item finished
        int itemAfter;
        bool lastItemBox;
    } cases[] = {
        { "turning on", 1, 1, 2, false },
        { "turning off", 0, 1, 1, false },
        { "turning on at the last item", 1, 3, 3, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t boxes = host.MessageBoxes().size();
        int itemAfter = 0;
        bool practicePage = false;
        Run([&](CStudioDlg& dialog) {
            g_autoTurnNext = c.autoTurn;
            // Three operation questions in a list of their own.
            Click(dialog, "#btn_dyxx");
            CTM* operation = dialog.m_questionList[0];
            // The same record three times is enough, since turning goes by the item's place in the
            // list and not by its id. It also keeps text questions, which FinishQuestion does not
            // play, out of the way.
            dialog.m_questionList = { operation, operation, operation };
            dialog.m_listMode = 1;
            // Takes the item counted from 1, unlike JSMoveTo with its row counted from 0, so 3 is
            // the last item here.
            dialog.ShowListQuestion(c.item);
            FinishQuestion();
            itemAfter = dialog.m_curItem;
            practicePage = Shows(dialog, ".exerplay.htm");
        });
        EXPECT_EQ(itemAfter, c.itemAfter);
        // With turning on, the practice page is not shown even at the last item: the learner gets
        // the message box and m_curItem stays 3.
        EXPECT_EQ(practicePage, !c.autoTurn);
        // The count is compared first, so back() is reached only when there is a box. It also
        // makes sure that exactly one was added by this case.
        bool box = host.MessageBoxes().size() == boxes + 1 && host.MessageBoxes().back().text == "已到最后一题!"
            && host.MessageBoxes().back().caption == "重要提示";
        EXPECT_EQ(box, c.lastItemBox);
    }
}

TEST_F(Practice, WhileADemonstrationRunsTheNavigationOnlySaysSoAndTooQuickAClickIsDropped)
{
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        Call(dialog, "JSMoveTo", { "0" });
        // Puts the practice page up while the question is unfinished, because the buttons clicked
        // below belong to that page.
        dialog.WritePracticePage(dialog.m_pCurTM);
        host.Pump();
        g_bDemoMode = 1;
        for (const char* button : { "#btn_nexttm", "#btn_redo", "#btn_exerplay_back", "#tm2" }) {
            SCOPED_TRACE(button);
            Click(dialog, button);
            EXPECT_EQ(dialog.m_curItem, 1);
            // One notice for each refused click. It is closed before the next button, or the next
            // count would be 2.
            EXPECT_EQ(ShownPanels(".inslide.htm").size(), 1u);
            for (CHtmlPopupDlg* notice : ShownPanels(".inslide.htm"))
                notice->OnOK();
            host.Pump();
        }
        // The demonstration's own button stops it and shows "start" again.
        Click(dialog, "#btn_slide");
        EXPECT_EQ(g_bDemoMode, 0);
        EXPECT_EQ(Page(dialog).Attribute("#btn_slide", "src").value_or(""), "images/btn_slide_out.png");

        // With ClickInterval 2, the second click within two seconds does nothing.
        g_clickInterval = 2;
        g_lastClickTime = 0;
        // The last click time is 0, so this click counts as long after it and moves from item 1 to
        // 2. The one that follows comes within the two seconds; had it been taken, the item would
        // be 1 again.
        Click(dialog, "#btn_nexttm");
        EXPECT_EQ(dialog.m_curItem, 2);
        Click(dialog, "#btn_prevtm");
        EXPECT_EQ(dialog.m_curItem, 2);
        // The interval is a global, so it goes back to 0 before the window closes.
        g_clickInterval = 0;
    });
}

TEST_F(Practice, TheDemonstrationFromThePracticePageBeginsWhereTheLearnersOptionSays)
{
    // The learner is on step 2 of the three; the option beside the side panel's button decides whether the
    // rebuilt question goes back there before the replay begins, on the practice page as on the panel.
    const struct {
        int fromCurrentStep;
        int step;
    } cases[] = { { 0, 1 }, { 1, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromCurrentStep);
        Run([&](CStudioDlg& dialog) {
            // Set inside the lambda, with the window already there, so this value is the one in
            // force when the demonstration begins.
            g_demoFromCurrentStep = c.fromCurrentStep;
            Click(dialog, "#btn_dyxx");
            Call(dialog, "JSMoveTo", { "0" });
            ASSERT_NE(g_pCurQuestion, nullptr);
            g_pCurQuestion->GotoStep(2);
            dialog.WritePracticePage(dialog.m_pCurTM);
            host.Pump();
            Click(dialog, "#btn_slide");
            ASSERT_NE(g_pCurQuestion, nullptr);
            // The question is looked up through the global again because the demonstration
            // rebuilds it. Without the option the new one stands at step 1; with it, it has been
            // taken forward to step 2.
            EXPECT_EQ(g_pCurQuestion->m_nCurStep, c.step);
        });
    }
}

TEST_F(Practice, RecordingTheItemOnScreenBeforeTheScoreOpensNoItemHoweverLongTheList)
{
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        Call(dialog, "JSMoveTo", { "0" });
        ASSERT_NE(g_pCurQuestion, nullptr);
        // A list long enough to hold an item of the request's own number.
        dialog.m_questionList.assign(1200, dialog.m_questionList.front());
        // The request travels in the place where an item number would stand. With 1200 items its
        // value would also fit the list, so it has to be told apart before any range check.
        // SendMessage returns only after the window has handled it, so no pump is needed.
        dialog.SendMessage(WM_QUESTION_DONE, kRecordItemOnScreen, 0);
        EXPECT_EQ(g_pCurQuestion, nullptr);
        EXPECT_EQ(dialog.m_curItem, 1);
    });
}

TEST_F(Practice, TheFavouritesAreFilteredReviewedAndClearedWithTheLinesOfQuestionsNoLongerTaught)
{
    // 1001 is reviewed, 9001 is not, and 4242 is a question the course does not have. It is
    // neither listed nor counted, and its line is gone from the file at the end.
    folder.Write(
        "resource/.favorite.dat", "<tmid:1001><status:1>\r\n<tmid:9001><status:0>\r\n<tmid:4242><status:0>\r\n");
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_fav");
        ASSERT_TRUE(Shows(dialog, ".fav.htm"));
        EXPECT_EQ(ListedIds(dialog), (std::vector<int> { 1001, 9001 }));
        EXPECT_EQ(Counts(Page(dialog)), (std::vector<std::string> { "全部(2题)", "未复习(1题)", "已复习(1题)" }));
        Click(dialog, "#rb_fav_notreview");
        EXPECT_EQ(ListedIds(dialog), (std::vector<int> { 9001 }));
        EXPECT_EQ(Counts(Page(dialog)), (std::vector<std::string> { "全部(1题)", "未复习(1题)", "已复习(0题)" }));
        // A review from the marked row plays the favourites; its end comes back here.
        Call(dialog, "JSMoveTo", { "" });
        EXPECT_EQ(dialog.m_listMode, 2);
        EXPECT_TRUE(Shows(dialog, ".exersingle.htm"));
        Click(dialog, "#btn_exerplay_back");
        ASSERT_TRUE(Shows(dialog, ".fav.htm"));

        // 9001 was left unanswered: still not reviewed. Clearing the reviewed ones leaves it.
        Click(dialog, "#rb_fav_reviewed");
        EXPECT_EQ(ListedIds(dialog), (std::vector<int> { 1001 }));
        Click(dialog, "#btn_clearfav");
        std::vector<CHtmlPopupDlg*> confirmations = ShownPanels(".clearfav.htm");
        ASSERT_EQ(confirmations.size(), 1u);
        Click(*confirmations.front(), "#btn_ok");
        EXPECT_EQ(ListedIds(dialog), (std::vector<int> { 9001 }));
        // The filter returns to all after clearing. Under "reviewed" the list would now be empty,
        // though 9001 is still a favourite.
        EXPECT_TRUE(Page(dialog).IsChecked("#rb_fav_all"));
    });
    EXPECT_EQ(folder.Read("resource/.favorite.dat"), "<tmid:9001><status:0>\r\n");
}

TEST_F(Practice, TheErrorBookReviewsItsQuestionsAndClearingItKeepsNoneOfThem)
{
    // 4242 is not in the course, so only 9002 is listed; clearing must remove both lines from the
    // file.
    folder.Write("resource/.error.dat", "<tmid:9002><status:0>\r\n<tmid:4242><status:0>\r\n");
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_myerror");
        ASSERT_TRUE(Shows(dialog, ".error.htm"));
        EXPECT_EQ(ListedIds(dialog), (std::vector<int> { 9002 }));
        Call(dialog, "JSMoveTo", { "0" });
        EXPECT_EQ(dialog.m_listMode, 4);
        ASSERT_TRUE(Shows(dialog, ".exerfill.htm"));
        // A filled-in blank is enough to make the question count as reviewed once it is left: the
        // labels then read 1, 0 and 1.
        Page(dialog).SetValue("#key1", "任务栏");
        Click(dialog, "#btn_exerplay_back");
        ASSERT_TRUE(Shows(dialog, ".error.htm"));
        EXPECT_EQ(Counts(Page(dialog)), (std::vector<std::string> { "全部(1题)", "未复习(0题)", "已复习(1题)" }));
        Click(dialog, "#btn_clearerror");
        std::vector<CHtmlPopupDlg*> confirmations = ShownPanels(".clearerror.htm");
        ASSERT_EQ(confirmations.size(), 1u);
        Click(*confirmations.front(), "#btn_ok");
        EXPECT_TRUE(ListedIds(dialog).empty());
    });
    EXPECT_EQ(folder.Read("resource/.error.dat"), "");
}

TEST_F(Practice, TheSidePanelTurnsToAQuestionAnsweredInARealFileOnTheWindowsHomeRectangle)
{
    bool realTaskPage = false, panelGone = false;
    RECT home {}, shown {};
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        // A copy of a text question turned into one answered in a real file by its m_nLeix of 4,
        // so the course on the disk needs no such question. The copy must live as long as the list
        // points at it.
        CTM realFile = *dialog.m_questionList[1];
        realFile.m_nLeix = 4;
        realFile.m_strTmDesc = "第一行<BR>第二行";
        dialog.m_questionList = { dialog.m_questionList[0], &realFile };
        Call(dialog, "JSMoveTo", { "0" });
        home = dialog.m_rcHome;
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        // The button sits on the very panel that the next question has no use for, so the panel
        // goes away during its own click. The test does not touch the old pointer afterwards.
        Click(*dialog.m_pSidePanel, "#btn_exernexttm");
        realTaskPage = Shows(dialog, ".exerrealtm.htm");
        // The <BR> of the description becomes a line break, since a textarea would show the tag as
        // text.
        EXPECT_EQ(Page(dialog).Value("textarea[name='tmdesc']"), "第一行\n第二行");
        panelGone = dialog.m_pSidePanel == nullptr && ShownPanels(".exerplay_right.htm").empty();
        // Measured while the window exists; the comparison with the home rectangle can then wait
        // until after Run.
        dialog.GetWindowRect(&shown);
        dialog.m_questionList.clear();
    });
    EXPECT_TRUE(realTaskPage);
    EXPECT_TRUE(panelGone);
    EXPECT_EQ(shown, home);
}

TEST_F(Practice, AnOperationQuestionWithoutAClassIsReportedAndLeavesTheListUsable)
{
    std::vector<std::string> notices;
    bool listShown = false;
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_dyxx");
        CTM unknown = *dialog.m_questionList[0];
        // An id for which there is no question class. The record itself stays whole, so the list
        // can show it and the failure comes only when it is opened.
        unknown.m_nId = 1099;
        dialog.m_questionList = { &unknown };
        Call(dialog, "JSMoveTo", { "0" });
        EXPECT_EQ(g_pCurQuestion, nullptr);
        // The texts are copied out, because the panels do not outlast the window and the checks on
        // them come after Run.
        for (CHtmlPopupDlg* tip : ShownPanels(".tip.htm"))
            notices.emplace_back(Page(*tip).Text().view());
        // Unlike a question with a damaged container, this one leaves the side panel open, and its
        // back button is the learner's way to the list.
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        Click(*dialog.m_pSidePanel, "#btn_exerplay_back");
        listShown = Shows(dialog, ".dyxx.htm");
        dialog.m_questionList.clear();
    });
    // An ASSERT, because front() below needs at least one notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices.front().find("题目1099不存在"), std::string::npos) << notices.front();
    EXPECT_TRUE(listShown);
}

} // namespace
