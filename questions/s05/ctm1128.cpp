// Run Notepad with the Task Manager's New Task command, by its full path in any letter case.

#include "questions/s05/task_manager_step.h"
#include "questions/s05/typed_command_step.h"

class CTM1128 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { TaskManagerFromTaskbar(Next(1), kMenuBelow) });
            break;
        case 2:
            Rules(frame, n, { NewTaskFromFileMenu(Next(1)) });
            break;
        case 3:
            m_pCommandEdit = NewTaskEdit(frame);
            Rules(frame, n,
                { OkWhenTyped({ 114, 205, "btn_ok", true }, m_pCommandEdit, { "c:\\windows\\notepad.exe" }) });
            break;
        }
    }

    CEditEx* m_pCommandEdit { nullptr };
};
STUDIO_QUESTION(1128, CTM1128);
