#include "questions/s07/folder_options_step.h"

#include "questions/s05/menu_bar_step.h"

void CFolderOptionsQuestion::BuildOpeningStep(CFrame* frame)
{
    m_pMenuBar = MakeMenuBar(frame, 121, 118, MenuBarOf<CFolderOptionsQuestion>);
    m_pMenuBar->BuildToolsMenu();
    Rules(frame, 1,
        {
            MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemTools04, { m_pMenuBar->m_pTitleTools }, Next(1)),
            MenuBarClosesOnPress(m_pMenuBar),
        });
}

Rule ViewTab(Lead lead) { return BlinkingButton(185, 133, "btn_look", lead); }
Rule OkButton(Lead lead, bool blink, int y) { return Button(266, y, "btn_ok", lead, blink); }
Rule CancelButton(Lead lead, int y) { return Button(347, y, "btn_qx", lead); }
Rule ApplyButton(Lead lead, int y) { return Button(428, y, "btn_app", lead); }

std::vector<Rule> UnchangedOptionRows(const OptionToggle& toggle)
{
    return {
        OkButton(Back(1)),
        CancelButton(Back(1)),
        PressIn(toggle.option, Next(1)),
        PressIn(toggle.closeBox, Back(1)),
    };
}

std::vector<Rule> ChangedOptionRows(const OptionToggle& toggle, int unchangedStep)
{
    return {
        OkButton(Next(1), true),
        ApplyButton(Next(1)),
        CancelButton(Back(1)),
        { .on = On::Press, .area = { toggle.undo }, .except = toggle.undoExcept, .lead = Back(unchangedStep) },
        PressIn(toggle.changedCloseBox, Back(1)),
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
        Rules(frame, n,
            { ViewTab(Next(1)), OkButton(Back(1)), CancelButton(Back(1)), PressIn(m_toggle.closeBox, Back(1)) });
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
