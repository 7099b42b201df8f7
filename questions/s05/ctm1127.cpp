// Open drive D with the Task Manager's New Task command: "d:" or "d:\" in either letter case; Cancel and
// the close box go back to the Task Manager.

#include "questions/kit/dialog_foot.h"
#include "questions/s05/task_manager_step.h"
#include "questions/s05/typed_command_step.h"

namespace ctm1127 {

// Create New Task: OK, Cancel and the close box.
const DialogFoot kNewTaskFoot { { 115, 204, "btn_ok" }, { 196, 204, "btn_qx" }, {}, Span("[335,356]", "[65,86]") };

class CTM1127 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { TaskManagerFromTaskbar(MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { NewTaskFromFileMenu(MethodTo(1, 3)) });
            break;
        case 3:
            m_pCommandEdit = NewTaskEdit(frame);
            Rules(frame, n,
                kNewTaskFoot.Rows(OkWhenTyped(Blinking(kNewTaskFoot.ok), m_pCommandEdit, { "d:", "d:\\" }), 2, false));
            break;
        }
    }

    CEditEx* m_pCommandEdit { nullptr };
};
STUDIO_QUESTION(1127, CTM1127);

} // namespace ctm1127
