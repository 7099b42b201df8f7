#include "tests/shell/shell_questions.h"

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "shell/menu_folder_main.h"
#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/picture.h"

namespace shelltest {

mkcourse::QuestionSource ShellQuestionSource(bool explorerWindow)
{
    mkcourse::QuestionSource source;
    for (int step = 1; step <= 2; ++step) {
        std::string name = std::to_string(step) + ".jpg";
        source.steps.push_back(
            mkcourse::StepSource { .background = name, .lines = { "(0,0,255),打开菜单，选择命令" } });
        mkcourse::Picture screen;
        screen.width = 800;
        screen.height = 600;
        screen.fill = 0x3A6EA5;
        screen.rects.push_back({ 0, 570, 800, 30, 0x245EDB });
        if (explorerWindow) { // title bar, menu bar and the white folder area
            screen.rects.push_back({ 0, 0, 800, 27, 0x0054E3 });
            screen.rects.push_back({ 0, 27, 800, 21, 0xECE9D8 });
            screen.rects.push_back({ 0, 48, 800, 522, 0xFFFFFF });
            screen.shapes.push_back(
                { mkcourse::PictureShape::Kind::LeftText, 8, 0, 200, 27, 14, 0xFFFFFF, "我的电脑" });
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
        m_pMenu->BuildProgramsPanel();
        m_pMenu->BuildAccessoriesPanel();
        m_pMenu->BuildAccessoriesSubpanel03();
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
                    .closes = CloseXPStartMenu,
                    .lead = Next(1) },
                { .on = On::Press, .closes = CloseXPStartMenu }, // a press elsewhere only closes the menu
            });
    }

    // The menu on the step that shows it, none on the others.
    static CTbXPSMenu* GetMenu()
    {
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
                    .closes = CloseBar,
                    .lead = Next(1) },
                { .on = On::Press, .closes = CloseBar }, // a press elsewhere only closes the bar
            });
    }

    static CMenu_FolderMain* GetBar()
    {
        auto* question = dynamic_cast<CFolderMenuQuestion*>(g_pCurQuestion);
        return question && question->m_nCurStep == 1 ? question->m_pBar : nullptr;
    }
    static int CloseBar(CWnd*)
    {
        if (CMenu_FolderMain* bar = GetBar()) {
            bar->m_bOpen = FALSE;
            bar->CloseAll();
        }
        return 0;
    }
    CMenu_FolderMain* m_pBar { nullptr };
};

CFrameMgr* MakeStartMenuQuestion() { return new CStartMenuQuestion; }
CFrameMgr* MakeFolderMenuQuestion() { return new CFolderMenuQuestion; }

} // namespace shelltest
