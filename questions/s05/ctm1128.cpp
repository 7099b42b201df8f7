// Run Notepad with the Task Manager's New Task command, by its full path in any letter case.

#include "questions/s05/task_manager_step.h"

namespace ctm1128 {

class CTM1128 : public CFrameMgr {
public:
    void BuildStep(int n) override { BuildRunNewTaskStep(StepFrame(n), n, "c:\\windows\\notepad.exe", m_pCommandEdit); }

    CEditEx* m_pCommandEdit { nullptr };
};
STUDIO_QUESTION(1128, CTM1128);

} // namespace ctm1128
