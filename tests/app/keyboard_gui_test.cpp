// Where the learner's keys go on the desktop without a window manager: into a step's name box while the
// step's hint shows over the question, and into the step window of the question that the practice panel's
// 下一题 has just opened, not into the panel.

#include "tests/app/desktop_fixture.h"

#include "platform/base/gbk.h"
#include "tests/support/bound_keys.h"

namespace {

using namespace desktoptest;

class KeysOnTheDesktop : public StudioOnTheDesktop {
protected:
    // The program on the home page, in the Chinese locale a Chinese desktop sets.
    void StartProgram()
    {
        ASSERT_NE(m_display, nullptr) << "no X display";
        m_program = std::make_unique<Program>(folder.path(), folder / "program.out");
        m_window = StartOnHomePage(*m_program, folder / "program.out", m_at);
        ASSERT_NE(m_window, 0u);
    }

    // The unit study's list of the questions a search for text finds, once it shows the one with `shown`
    // in its task.
    void Search(const char* text, const char* shown)
    {
        ASSERT_TRUE(OpenUnitStudy(m_at));
        HBITMAP wholeList = Screen(ListPlace());
        // The page sets its search box's value once it has completed, a moment after it is drawn: what was
        // typed before that is gone, and the learner, who sees the search find nothing, types it again.
        bool found = false;
        for (int tries = 0; tries < 3 && !found; ++tries) {
            ASSERT_TRUE(ClickAt(m_at.left + 833, m_at.top + 98));
            ASSERT_TRUE(Xdo("key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace"));
            ASSERT_TRUE(Xdo(std::string("type --delay 100 ") + text));
            ASSERT_TRUE(ClickAt(m_at.left + 959, m_at.top + 98));
            // In a row of the list, not in the page's own texts around it.
            found = WaitUntil([&] { return RowOf(shown) > 0; }, 20s);
        }
        ASSERT_TRUE(found) << "the search for " << text << " did not list it";
        // The rows are there to be clicked once the page view has drawn the list found.
        ASSERT_TRUE(WaitUntilDrawnAnew(ListPlace(), wholeList, 30s)) << "the list found was not drawn";
    }
    // The list's rows on the screen.
    RECT ListPlace() const { return RECT { m_at.left + 230, m_at.top + 140, m_at.left + 930, m_at.top + 480 }; }
    // The row (from 1) of the list that shows `shown`; 0 for none. The page's texts above the list (its
    // title band says 考试) are no row.
    int RowOf(const char* shown) const
    {
        std::string page = ListPage();
        size_t first = page.find(kRow);
        size_t at = first == std::string::npos ? first : page.find(shown, first);
        int row = 0;
        for (size_t tr = page.find(kRow); tr < at; tr = page.find(kRow, tr + 1))
            ++row;
        return at == std::string::npos ? 0 : row;
    }
    // Opens the question of a row (from 1; the rows above it one line high each) by a double click, with the
    // practice panel beside it. The panel's page is written as the question opens; a double click the list's
    // page lost while busy writes none, and is made again, as a learner would.
    void OpenRow(int row)
    {
        ASSERT_GT(row, 0);
        std::string panel_page = folder / "resource/.exerplay_right.htm";
        std::filesystem::remove(panel_page);
        bool opened = false;
        for (int tries = 0; tries < 3 && !opened; ++tries) {
            ASSERT_TRUE(Xdo("mousemove " + At(m_at, POINT { 461, 174 + 31 * (row - 1) })
                + " sleep 0.2 click --repeat 2 --delay 80 1"));
            opened = WaitUntil([&] { return std::filesystem::exists(panel_page); }, 10s);
        }
        ASSERT_TRUE(opened) << "the row's question never opened";
        ASSERT_TRUE(WaitUntil([&] { return ShownAt(PanelPlace()); }, 30s)) << "no practice panel";
        ASSERT_TRUE(WaitUntilDrawnAnew(PanelPlace(), nullptr, 30s)) << "the practice panel's page was not drawn";
    }

    // 下一题 on the practice panel, until the question it opens has its panel's page drawn. A click that
    // comes while the panel's web view is still loading its page is lost, as a learner's would be, and the
    // page stays as it was: click again, as a learner would. Each click is waited for until its question
    // opened or the click was surely lost, so that a slow one never adds to the next and skips a question.
    void NextQuestion()
    {
        std::string before = PanelPage();
        HBITMAP shown = Screen(PanelPlace());
        bool opened = false;
        for (int tries = 0; tries < 3 && !opened; ++tries) {
            ASSERT_TRUE(ClickPanel(kNextQuestion));
            opened = WaitUntil([&] { return PanelPage() != before; }, 20s);
        }
        ASSERT_TRUE(opened) << "the next question never opened";
        ASSERT_TRUE(WaitUntilDrawnAnew(PanelPlace(), shown, 30s)) << "the panel's new page was not drawn";
    }

    std::string ListPage() const { return GbkToUtf8Lossy(folder.Read("resource/.dyxx.htm")); }
    std::string PanelPage() const { return GbkToUtf8Lossy(folder.Read("resource/.exerplay_right.htm")); }
    // Whether the practice panel's task text shows `shown`.
    bool PanelShows(const char* shown) const { return PanelPage().find(shown) != std::string::npos; }

    // Whether the learner's store has question id mastered: finished to its end.
    bool Mastered(int id) const { return Stored().StatusOf(id) == 1; }

    // The practice panel beside the question, 302 x 553.
    RECT PanelPlace() const
    {
        int x = (ScreenWidth() - 800 - 204) / 2 + 802, y = (ScreenHeight() - 600 - 38) / 2;
        return RECT { x, y, x + 302, y + 553 };
    }
    bool ClickPanel(POINT offset) const { return ClickAt(PanelPlace().left + offset.x, PanelPlace().top + offset.y); }
    // The question's step window, below the window's 38-pixel band.
    bool ClickStep(POINT offset) const { return ClickAt(m_at.left + 1 + offset.x, m_at.top + 38 + offset.y); }

    void SaveScreen(const std::string& name) const
    {
        if (HBITMAP screen = Screen())
            screen->WritePng(std::string(STUDIO_SCREENSHOT_FOLDER) + "/keys-" + name + ".png");
    }

    static constexpr const char* kRow = "<tr class=\"content\"";
    static constexpr POINT kNextQuestion { 92, 333 };
    static constexpr POINT kStepByStep { 65, 400 };

    std::unique_ptr<Program> m_program;
    Window m_window { 0 };
    RECT m_at {};
};

TEST_F(KeysOnTheDesktop, WhatTheLearnerTypesWhileTheHintShowsGoesIntoTheStepsNameBox)
{
    BoundKeys chinese(m_display, "考试");
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    // Question 1092: open a folder, make a new folder in it and name it 考试, with the step hints on.
    ASSERT_NO_FATAL_FAILURE(Search("1092", "考试"));
    ASSERT_NO_FATAL_FAILURE(OpenRow(1));
    ASSERT_TRUE(ClickPanel(kStepByStep));
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(ClickStep(POINT { 41, 26 })); // the folder icon selected
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(Xdo("key Return")); // and opened
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(ClickStep(POINT { 150, 198 })); // the new folder: its name box, the name selected
    std::this_thread::sleep_for(1500ms);
    SaveScreen("name-box-and-hint");
    // Typed over the selected name while the step's hint shows: the name box takes it, and Enter ends it.
    ASSERT_TRUE(Xdo("type --delay 100 考试"));
    std::this_thread::sleep_for(500ms);
    SaveScreen("name-typed");
    ASSERT_TRUE(Xdo("key Return"));
    EXPECT_TRUE(WaitUntil([&] { return Mastered(1092); }, 20s)) << "the name typed never reached the name box";
    SaveScreen("named");
}

TEST_F(KeysOnTheDesktop, KeysPressedRightAfterTheNextQuestionButtonGoToTheNewQuestion)
{
    BoundKeys chinese(m_display, "记事本");
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    // The questions about Notepad: the one with "vudu" in its task (1321), then 1322, whose step takes what is
    // typed into Notepad's text.
    ASSERT_NO_FATAL_FAILURE(Search("记事本", "vudu"));
    // Its row may lie below the rows the list shows, and rows above it that a long task makes two lines
    // high leave an earlier question at its one-line place: a row in sight, then on to it, one question at a
    // time.
    ASSERT_NO_FATAL_FAILURE(OpenRow(std::min(RowOf("vudu"), 6)));
    for (int tries = 0; tries < 24 && !PanelShows("vudu"); ++tries)
        ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_TRUE(PanelShows("vudu")) << "the question with vudu in its task never showed";
    // The panel's page is written in the same turn that opens the question, so keys typed once it shows
    // the new task come after the question is there.
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_TRUE(PanelShows("在记事本中输入")) << "the next question is not 1322";
    SaveScreen("next-question");
    ASSERT_TRUE(Xdo("type --delay 100 '~!@#$%'"));
    EXPECT_TRUE(WaitUntil([&] { return Mastered(1322); }, 20s)) << "the keys never reached the new question";
    SaveScreen("next-question-typed");
}

} // namespace
