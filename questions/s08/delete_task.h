#pragma once
// The delete task of User Accounts (CTM1299, CTM1300): the icon double-clicked, an entry and its task
// link clicked, then Delete; Cancel, where there is one, goes back to the task link.

#include "questions/s08/control_panel_rows.h"

class CUserAccountsDeleteTask : public CFrameMgr {
public:
    CUserAccountsDeleteTask(Box entry, bool withCancel)
        : m_entry(entry)
        , m_withCancel(withCancel)
    {
    }

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the User Accounts icon
            Rules(frame, n, { DoubleClickIn(Xy(616, 666, 453, 495), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(m_entry, MethodNext(1)) });
            break;
        case 3: // the task link
            Rules(frame, n, { PressIn(Xy(274, 337, 223, 238), MethodNext(1)) });
            break;
        case 4: {
            std::vector<Rule> rows { ClickOn(Blinking({ 560, 257, "btn_delete" }), MethodNext(1)) };
            if (m_withCancel)
                rows.push_back(ClickOn({ 667, 257, "btn_qx" }, ShowStep(3)));
            Rules(frame, n, rows);
            break;
        }
        }
    }

private:
    Box m_entry;
    bool m_withCancel;
};
