/*
 * Makes the rules that lead from the taskbar through Task Manager to a typed command, one step
 * each.
 */
#include "questions/s05/task_manager_step.h"

#include "questions/s05/typed_command_step.h"

Rule TaskManagerFromTaskbar(Lead lead, UINT flags)
{
    return { .on = On::RightPress,
        .area = { Span("[172,703]", "[572,597]") },
        .menu = TaskbarMenu(32786, flags),
        .lead = lead };
}

Rule NewTaskFromFileMenu(Lead lead)
{
    // The area starts inside the hot-spot's corner, at (16, 41) against (15, 39); the menu's own
    // point keeps it from following the pointer.
    return { .on = On::Click,
        .area = { Span("[16,61]", "[41,58]") },
        .hotSpot = { 15, 39, "btn_file", true },
        .menu = MenuChoice { 203, { 33001 }, kMenuBelow, {}, POINT { 15, 61 } }, // 新建任务(运行...)(N)
        .lead = lead };
}

CEditEx* NewTaskEdit(CFrame* frame) { return Edit(frame, { 85, 152, 330, 167 }); }

void BuildRunNewTaskStep(CFrame* frame, int n, const char* command, CEditEx*& commandEdit)
{
    switch (n) {
    case 1:
        Rules(frame, n, { TaskManagerFromTaskbar(MethodNext(1), kMenuBelow) });
        break;
    case 2:
        Rules(frame, n, { NewTaskFromFileMenu(MethodNext(1)) });
        break;
    case 3:
        commandEdit = NewTaskEdit(frame);
        // OkWhenTyped lower-cases the typed text, so command must be given in lower case.
        Rules(frame, n, { OkWhenTyped({ 114, 205, "btn_ok", true }, commandEdit, { command }) });
        break;
    }
}
