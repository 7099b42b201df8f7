#pragma once
// The Display Properties questions that start on the desktop: step 1 is the desktop's menu, whose
// 属性(&R) opens the dialog with the result each question gives (most "method 1, next"); the question's own
// steps follow from step 2.

#include "questions/s08/control_panel_rows.h"

class CDisplayFromDesktop : public CFrameMgr {
public:
    explicit CDisplayFromDesktop(Lead opened, Box desktop = kDesktopArea)
        : m_opened(opened)
        , m_desktop(desktop)
    {
    }

    void BuildStep(int n) final
    {
        if (n == 1)
            Rules(StepFrame(n), n, { DesktopProperties(m_opened, m_desktop) });
        else if (n > 1)
            BuildDialogStep(StepFrame(n), n);
    }

protected:
    // Builds step n (2 on) of the dialog on its step window.
    virtual void BuildDialogStep(CFrame* frame, int n) = 0;

private:
    Lead m_opened;
    Box m_desktop;
};
