// Run the command prompt with the Task Manager's New Task command, by its full path in any letter case.

#include "questions/s05/task_manager_step.h"

namespace ctm1129 {

class CTM1129 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildRunNewTaskStep(StepFrame(n), n, "c:\\windows\\system32\\cmd.exe", m_pCommandEdit);
    }

    CEditEx* m_pCommandEdit { nullptr };
};
STUDIO_QUESTION(1129, CTM1129);

} // namespace ctm1129
