// The shell questions on the display: real windows of the desktop host, real pointer input through
// the X server. Each menu is opened down to its submenu, compared with the layer's own picture of the
// screen and photographed, then its entry is clicked and the question moves on.

#include "tests/platform/host/gtk_test_support.h"
#include "tests/shell/shell_questions.h"
#include "tests/support/temp_folder.h"

#include "data/km.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "engine/question_player.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/cwinapp.h"
#include "shell/menu_folder_main.h"
#include "shell/menu_movie_maker.h"
#include "shell/menu_painter.h"
#include "shell/tb_xp_smenu.h"
#include "state/globals.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/picture.h"

#include <memory>

namespace {

using namespace shelltest;

// The top-level window the questions are played in. It is created and shown by its constructor, so
// it can only be made once the desktop host runs.
class MainWindow : public CDialog {
public:
    MainWindow()
    {
        Create(102, nullptr);
        // Position and size are set here alone; the tests read the rectangle back with
        // GetWindowRect, so moving the window needs no other change.
        SetWindowPos(HWND_TOP, 40, 30, 802, 638, SWP_SHOWWINDOW);
    }
};

// Plays one question per test in a course built in a temporary folder. Xdo sends the input through
// the X server, so the effect of a click or move is waited for with WaitUntil rather than expected
// at once.
class ShellOnTheDisplay : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_appPath = m_folder.path();
        m_folder.Write("resource/images/finish.bmp", mkcourse::SolidPicture(400, 100, 0xFFCC00, "bmp"));
        mkcourse::BuildReport report;
        // The packs must be written before LoadSharePacks below. A failure here leaves SetUp early
        // and skips the test body, but TearDown still runs, with the window pointers and the
        // question still null.
        ASSERT_TRUE(mkcourse::BuildCourse(STUDIO_COURSE_DIR "/db/share", m_folder / "db/share", report));
        g_pCurKM = &m_subject;
        m_subject.LoadSharePacks(m_subject);
        // The file name carries the same id that the test later hands to Play, so the two must
        // stay in step.
        m_folder.Write("db/" + std::to_string(kStartMenuQuestion) + ".dll",
            mkcourse::BuildQuestionContainer(ShellQuestionSource(nullptr)));
        m_folder.Write("db/" + std::to_string(kFolderMenuQuestion) + ".dll",
            mkcourse::BuildQuestionContainer(ShellQuestionSource("我的电脑")));
        m_folder.Write("db/" + std::to_string(kPaintMenuQuestion) + ".dll",
            mkcourse::BuildQuestionContainer(ShellQuestionSource("未命名 - 画图")));
        m_folder.Write("db/" + std::to_string(kMovieMakerMenuQuestion) + ".dll",
            mkcourse::BuildQuestionContainer(ShellQuestionSource("未命名 - Windows Movie Maker")));
        // The windows are made once the host of the test exists.
        m_app = std::make_unique<CWinApp>("Studio");
        m_owner = std::make_unique<MainWindow>();
        m_app->m_pMainWnd = m_owner.get();
        m_player = std::make_unique<WindowPlayer>(m_owner.get());
    }
    // Takes things down in reverse: the question goes while the owner window and the player it was
    // given still exist, then the player before its window, and the host last. Deleting a null
    // question is harmless when Play was never reached.
    void TearDown() override
    {
        delete m_question;
        g_pCurQuestion = nullptr;
        g_pCurKM = nullptr;
        m_player.reset();
        m_owner.reset();
        m_app.reset();
        g_appPath.Empty();
        GtkHostTest::TearDown();
    }

    // The question on its first step, once the display shows it.
    CFrameMgr* Play(QuestionMaker make, int id)
    {
        // The fixture owns the returned question through a raw pointer that TearDown deletes, so
        // call Play once per test.
        m_question = LoadQuestion(make(), m_owner.get(), *m_player, 0, 0, FALSE, id);
        m_question->SetOwnerWnd(m_owner.get());
        m_question->FirstStep();
        RECT screen {};
        m_owner->GetWindowRect(&screen);
        // Pointer input starts only after this wait. A mismatch fails the test but still returns
        // the question, so the steps after it run.
        EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(screen) == 0; }));
        return m_question;
    }
    // Gives the first object of the question that casts to Menu, or null when there is none; it
    // does not check for a second one.
    template <class Menu> Menu* Only() const
    {
        for (const auto& object : m_question->m_objects)
            if (auto* menu = dynamic_cast<Menu*>(object.get()))
                return menu;
        return nullptr;
    }

    // The middle in screen coordinates, which the pointer commands need: a window from (40, 30) to
    // (842, 668) gives (441, 349).
    static POINT Centre(const CWnd* wnd)
    {
        CRect rc;
        wnd->GetWindowRect(&rc);
        return { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    bool ClickOn(const CWnd* wnd) { return Xdo("mousemove " + At(Centre(wnd)) + " click 1"); }
    bool MoveOnto(const CWnd* wnd) { return Xdo("mousemove " + At(Centre(wnd))); }
    // The pointer is copied at the call. A panel must therefore be built by then: a null one stays
    // null through the whole wait and the result is false.
    bool Visible(const CWnd* wnd)
    {
        return WaitUntil([&] { return wnd && wnd->IsWindowVisible(); });
    }

    // Waits until the display shows what the layer draws over the main window, then writes it to file.
    void Photograph(const std::string& file)
    {
        RECT screen {};
        m_owner->GetWindowRect(&screen);
        // Not fatal, so the picture is still written when the display and the layer differ, and
        // can be looked at.
        EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(screen) == 0; })) << file;
        HBITMAP picture = Host().CaptureDisplay(screen);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->WritePng(std::string(STUDIO_SHELL_SCREENSHOTS) + "/" + file));
    }

    // Opens a menu bar's drop-down with a click on its title, its submenu by resting on the opener, and
    // photographs the submenu's entry under the pointer before clicking it; the question moves on.
    void ChooseThroughSubmenu(
        CButtonST* title, CWnd* dropDown, CButtonST* opener, CWnd* submenu, CButtonST* entry, const std::string& file)
    {
        // The arguments were read before this click, so both panels and the entry must already be
        // built by the question's step. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(ClickOn(title));
        ASSERT_TRUE(Visible(dropDown));
        ASSERT_TRUE(MoveOnto(opener));
        ASSERT_TRUE(Visible(submenu));
        ASSERT_TRUE(MoveOnto(entry));
        // Waiting for the hover state puts the entry's highlight in the photograph instead of the
        // moment before the move arrives.
        ASSERT_TRUE(WaitUntil([&] { return entry->m_bHover; }));
        Photograph(file);
        ASSERT_TRUE(ClickOn(entry));
        EXPECT_TRUE(WaitUntil([&] { return m_question->m_nCurStep == 2; }));
        // Checked without a wait: the menu has to be closed by the time the step has changed.
        EXPECT_FALSE(dropDown->IsWindowVisible());
        EXPECT_FALSE(submenu->IsWindowVisible());
    }

    TempFolder m_folder;
    CKM m_subject;
    std::unique_ptr<CWinApp> m_app;
    std::unique_ptr<MainWindow> m_owner;
    std::unique_ptr<WindowPlayer> m_player;
    CFrameMgr* m_question { nullptr };
};

TEST_F(ShellOnTheDisplay, StartAllProgramsAccessoriesSystemToolsOpensUnderThePointerAndItsEntryMovesOn)
{
    ASSERT_TRUE(Play(MakeStartMenuQuestion, kStartMenuQuestion));
    CTbXPSMenu* menu = Only<CTbXPSMenu>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickOn(menu->m_pStartButton));
    ASSERT_TRUE(Visible(menu->m_panels[0]));
    // Pairs an item with the slot of the panel it opens: resting on item 6 opens panel 2, item 29
    // there opens panel 4, and item 49 opens panel 7. Each panel must be visible before the
    // pointer can move to an item inside it.
    for (auto [item, slot] : { std::pair { 6, 2 }, { 29, 4 }, { 49, 7 } }) {
        ASSERT_TRUE(MoveOnto(menu->m_items[item]));
        ASSERT_TRUE(Visible(menu->m_panels[slot])) << "#" << item;
    }
    ASSERT_TRUE(MoveOnto(menu->m_items[78]));
    ASSERT_TRUE(WaitUntil([&] { return menu->m_items[78]->m_bHover; }));
    Photograph("shell-start-menu.png");
    ASSERT_TRUE(ClickOn(menu->m_items[78]));
    EXPECT_TRUE(WaitUntil([&] { return m_question->m_nCurStep == 2; }));
    EXPECT_FALSE(menu->m_panels[2]->IsWindowVisible());
}

TEST_F(ShellOnTheDisplay, AnExplorerWindowsViewMenuOpensUnderThePointerAndItsEntryMovesOn)
{
    ASSERT_TRUE(Play(MakeFolderMenuQuestion, kFolderMenuQuestion));
    CMenu_FolderMain* bar = Only<CMenu_FolderMain>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(ClickOn(bar->m_pTitleView));
    ASSERT_TRUE(Visible(bar->m_pPanelView));
    // Resting is enough to open the submenu, because the click on the title put the bar in menu
    // mode.
    ASSERT_TRUE(MoveOnto(bar->m_pItemView09));
    ASSERT_TRUE(Visible(bar->m_pPanelView09));
    ASSERT_TRUE(MoveOnto(bar->m_pItemView09_01));
    ASSERT_TRUE(WaitUntil([&] { return bar->m_pItemView09_01->m_bHover; }));
    Photograph("shell-explorer-view-menu.png");
    ASSERT_TRUE(ClickOn(bar->m_pItemView09_01));
    EXPECT_TRUE(WaitUntil([&] { return m_question->m_nCurStep == 2; }));
    EXPECT_FALSE(bar->m_pPanelView->IsWindowVisible());
}

TEST_F(ShellOnTheDisplay, PaintsZoomSubmenuOpensUnderThePointerAndItsEntryMovesOn)
{
    ASSERT_TRUE(Play(MakePaintMenuQuestion, kPaintMenuQuestion));
    CMenu_Painter* bar = Only<CMenu_Painter>();
    ASSERT_TRUE(bar);
    // Read after Play has run the first step, which is when the helper's panel and entry pointers
    // have to be set.
    ChooseThroughSubmenu(bar->m_pTitleView, bar->m_pPanelView, bar->m_pItemView05, bar->m_pPanelView05,
        bar->m_pItemView05_02, "shell-paint-zoom-menu.png");
}

TEST_F(ShellOnTheDisplay, MovieMakersClipAudioSubmenuOpensUnderThePointerAndItsEntryMovesOn)
{
    ASSERT_TRUE(Play(MakeMovieMakerMenuQuestion, kMovieMakerMenuQuestion));
    CMenu_MovieMaker* bar = Only<CMenu_MovieMaker>();
    ASSERT_TRUE(bar);
    ChooseThroughSubmenu(bar->m_pTitle05, bar->m_pPanel05, bar->m_pItem05_03, bar->m_pPanel05_03, bar->m_pItem05_03_01,
        "shell-movie-maker-clip-menu.png");
}

} // namespace
