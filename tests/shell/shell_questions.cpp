/*
 * Makes four questions that each build a menu on step 1, and the two screens such a question is
 * played over. BuildStep creates the menu on the step's frame and puts a static getter into the
 * menu's global hook; the getter finds the menu again through g_pCurQuestion. The expected entry
 * closes the menu and leads on, while a press elsewhere just closes it. The Start and folder
 * questions state this with Rules, the application menus with callbacks set directly on the entry
 * and the frame.
 */
#include "tests/shell/shell_questions.h"

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "shell/menu_folder_main.h"
#include "shell/menu_movie_maker.h"
#include "shell/menu_painter.h"
#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/picture.h"

namespace shelltest {

mkcourse::QuestionSource ShellQuestionSource(const char* windowTitle)
{
    mkcourse::QuestionSource source;
    for (int step = 1; step <= 2; ++step) {
        std::string name = std::to_string(step) + ".jpg";
        // The name ties the step to its picture: the image pushed below carries the same one,
        // 1.jpg or 2.jpg.
        source.steps.push_back(
            mkcourse::StepSource { .background = name, .lines = { "(0,0,255),打开菜单，选择命令" } });
        mkcourse::Picture screen;
        screen.width = 800;
        screen.height = 600;
        screen.fill = 0x3A6EA5;
        screen.rects.push_back({ 0, 570, 800, 30, 0x245EDB });
        if (windowTitle) { // title bar, menu bar and the white window area
            // The rows meet without a gap: 27 + 21 = 48, and 48 + 522 = 570, where the bottom
            // strip begins.
            screen.rects.push_back({ 0, 0, 800, 27, 0x0054E3 });
            screen.rects.push_back({ 0, 27, 800, 21, 0xECE9D8 });
            screen.rects.push_back({ 0, 48, 800, 522, 0xFFFFFF });
            screen.shapes.push_back(
                { mkcourse::PictureShape::Kind::LeftText, 8, 0, 200, 27, 14, 0xFFFFFF, windowTitle });
        }
        source.images.push_back({ name, mkcourse::EncodePicture(screen) });
    }
    return source;
}

class CStartMenuQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        m_pMenu = new CTbXPSMenu(frame, 0, 0);
        m_pMenu->BuildMainPanel();
        g_pfnGetTbXPSMenu = GetMenu;
        // Built now rather than when the pointer first rests on an opener, because the blink list
        // and the rule below need the pointers of the entries inside these panels.
        m_pMenu->BuildProgramsPanel();
        m_pMenu->BuildAccessoriesPanel();
        m_pMenu->BuildAccessoriesSubpanel03();
        // The way to the target in the order it is walked: Start button, then 6, 29 and 49. The
        // cast below is unchecked, so only CButtonST windows may be listed here.
        std::vector<CWnd*> through { m_pMenu->m_pStartButton, m_pMenu->m_items[6], m_pMenu->m_items[29],
            m_pMenu->m_items[49] };
        for (CWnd* blink : through)
            frame->m_blinkCtrls.push_back(static_cast<CButtonST*>(blink));
        frame->m_blinkCtrls.push_back(m_pMenu->m_items[78]);
        Rules(frame, n,
            {
                { .on = On::Click, // System Restore
                    .control = m_pMenu->m_items[78],
                    .through = through,
                    .effect = CloseXPStartMenu,
                    .lead = MethodNext(1) },
                { .on = On::Press, .effect = CloseXPStartMenu }, // a press elsewhere only closes the menu
            });
    }

    // The menu on the step that shows it, none on the others.
    static CTbXPSMenu* GetMenu()
    {
        // The cast gives null when no question or one of another class is current, so a hook that
        // is still set then yields no menu.
        auto* question = dynamic_cast<CStartMenuQuestion*>(g_pCurQuestion);
        return question && question->m_nCurStep == 1 ? question->m_pMenu : nullptr;
    }
    CTbXPSMenu* m_pMenu { nullptr };
};

class CFolderMenuQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        // Puts the bar at y 27, right below the 27 pixel title row of a screen drawn with a window
        // title.
        m_pBar = new CMenu_FolderMain(frame, 1, 27);
        g_pfnGetMenu_FolderMain = GetBar;
        m_pBar->BuildViewMenu();
        m_pBar->BuildView09Submenu();
        for (CButtonST* blink : { m_pBar->m_pTitleView, m_pBar->m_pItemView09, m_pBar->m_pItemView09_01 })
            frame->m_blinkCtrls.push_back(blink);
        Rules(frame, n,
            {
                { .on = On::Click, // View > Arrange Icons By > Name
                    .control = m_pBar->m_pItemView09_01,
                    .through = { m_pBar->m_pTitleView, m_pBar->m_pItemView09 },
                    .effect = CloseBar,
                    .lead = MethodNext(1) },
                { .on = On::Press, .effect = CloseBar }, // a press elsewhere only closes the bar
            });
    }

    static CMenu_FolderMain* GetBar()
    {
        auto* question = dynamic_cast<CFolderMenuQuestion*>(g_pCurQuestion);
        return question && question->m_nCurStep == 1 ? question->m_pBar : nullptr;
    }
    static int CloseBar(CWnd*)
    {
        // With no bar to be found, as on step 2, nothing is touched and the result is still 0.
        if (CMenu_FolderMain* bar = GetBar()) {
            bar->m_bOpen = FALSE;
            bar->CloseAll();
        }
        return 0;
    }
    CMenu_FolderMain* m_pBar { nullptr };
};

// An application's menu bar on step 1 at origin; prepare builds what the step needs, takes the expected
// item's click over with OnExpected and adds the way to it to the hint's blink.
template <class Bar> class CAppMenuQuestion : public CFrameMgr {
public:
    using Prepare = void (*)(Bar& bar, CFrame* frame);
    // Prepare is a plain function pointer, so a lambda passed here must capture nothing; it gets
    // the bar and the frame as arguments.
    CAppMenuQuestion(POINT origin, Prepare prepare)
        : m_origin(origin)
        , m_prepare(prepare)
    {
    }
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        m_pBar = new Bar(frame, m_origin.x, m_origin.y);
        // The type of m_pBar picks the overload, so a further kind of bar needs a SetHook of its
        // own.
        SetHook(m_pBar);
        frame->m_pfnStepLDown = CloseBar;
        m_prepare(*m_pBar, frame);
        // Comes after prepare so that the submenus built there are laid out too.
        frame->LayoutChildren();
    }

    static Bar* GetBar()
    {
        // Each Bar makes a separate class, so the Paint getter gives null while the Movie Maker
        // question is current.
        auto* question = dynamic_cast<CAppMenuQuestion*>(g_pCurQuestion);
        return question && question->m_nCurStep == 1 ? question->m_pBar : nullptr;
    }
    static int CloseBar(CWnd*)
    {
        if (Bar* bar = GetBar()) {
            bar->m_bOpen = FALSE;
            bar->CloseAll();
        }
        return 0;
    }
    static int OnExpected(CWnd* raiser)
    {
        // Closing has to come first: GetBar answers only on step 1, so once Act has led on,
        // CloseBar would find no bar.
        CloseBar(raiser);
        return Act(MethodNext(1));
    }

private:
    static void SetHook(CMenu_Painter*) { g_pfnGetMenu_Painter = GetBar; }
    static void SetHook(CMenu_MovieMaker*) { g_pfnGetMenu_MovieMaker = GetBar; }

    POINT m_origin;
    Prepare m_prepare;
    Bar* m_pBar { nullptr };
};

CFrameMgr* MakeStartMenuQuestion() { return new CStartMenuQuestion; }
CFrameMgr* MakeFolderMenuQuestion() { return new CFolderMenuQuestion; }

CFrameMgr* MakePaintMenuQuestion()
{
    using Question = CAppMenuQuestion<CMenu_Painter>;
    return new Question({ 1, 26 }, [](CMenu_Painter& bar, CFrame* frame) {
        // Needs no Build call first: the bar's constructor has already made this entry.
        bar.m_pItemView05_02->m_pfnLDown = Question::OnExpected;
        frame->m_blinkCtrls.insert(
            frame->m_blinkCtrls.end(), { bar.m_pTitleView, bar.m_pItemView05, bar.m_pItemView05_02 });
    });
}

CFrameMgr* MakeMovieMakerMenuQuestion()
{
    using Question = CAppMenuQuestion<CMenu_MovieMaker>;
    return new Question({ 10, 28 }, [](CMenu_MovieMaker& bar, CFrame* frame) {
        // Unlike the Paint bar, this one gets its menu and submenu built here, before their
        // entries are used below.
        bar.BuildMenu05();
        bar.BuildSubmenu05_03();
        bar.m_pItem05_03_01->m_pfnLDown = Question::OnExpected;
        frame->m_blinkCtrls.insert(
            frame->m_blinkCtrls.end(), { bar.m_pTitle05, bar.m_pItem05_03, bar.m_pItem05_03_01 });
    });
}

} // namespace shelltest
