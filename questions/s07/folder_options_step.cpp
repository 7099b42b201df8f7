#include "questions/s07/folder_options_step.h"

#include "questions/kit/menu_bar_rows.h"

void CFolderOptionsQuestion::BuildOpeningStep(CFrame* frame)
{
    m_pMenuBar = MakeMenuBar(frame, 121, 118, MenuBarOf<CFolderOptionsQuestion>);
    m_pMenuBar->BuildToolsMenu();
    Rules(frame, 1,
        {
            MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemTools04, { m_pMenuBar->m_pTitleTools }, MethodNext(1)),
            MenuBarClosesOnPress(m_pMenuBar),
        });
}

Rule ViewTab(Lead lead) { return ClickOn(Blinking({ 185, 133, "btn_look" }), lead); }

std::vector<Rule> UnchangedOptionRows(const OptionToggle& toggle)
{
    const DialogFoot foot = FolderOptionsFoot(toggle.closeBox);
    return {
        foot.Ok(ShowStep(1)),
        foot.Cancel(ShowStep(1)),
        PressIn(toggle.option, MethodNext(1)),
        foot.Close(ShowStep(1)),
    };
}

std::vector<Rule> ChangedOptionRows(const OptionToggle& toggle, int unchangedStep)
{
    const DialogFoot foot = FolderOptionsFoot(toggle.changedCloseBox);
    return {
        foot.BlinkingOk(MethodNext(1)),
        foot.Apply(MethodNext(1)),
        foot.Cancel(ShowStep(1)),
        { .on = On::Press, .area = { toggle.undo }, .except = toggle.undoExcept, .lead = ShowStep(unchangedStep) },
        foot.Close(ShowStep(1)),
    };
}

void CViewTabOptionQuestion::BuildStep(int n)
{
    CFrame* frame = StepFrame(n);
    switch (n) {
    case 1:
        BuildOpeningStep(frame);
        break;
    case 2:
        Rules(frame, n, FolderOptionsFoot(m_toggle.closeBox).Rows(ViewTab(MethodNext(1)), 1));
        break;
    case 3:
        Rules(frame, n, UnchangedOptionRows(m_toggle));
        break;
    case 4:
        Rules(frame, n, ChangedOptionRows(m_toggle, 3));
        break;
    }
}

void COpeningTabOptionQuestion::BuildStep(int n)
{
    CFrame* frame = StepFrame(n);
    switch (n) {
    case 1:
        BuildOpeningStep(frame);
        break;
    case 2:
        Rules(frame, n, UnchangedOptionRows(m_toggle));
        break;
    case 3:
        Rules(frame, n, ChangedOptionRows(m_toggle, 2));
        break;
    }
}
