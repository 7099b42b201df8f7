#include "questions/s12/folder_steps.h"

CEditEx* NewFolderNameEdit(CFrame* frame, RECT rc) { return Edit(frame, rc, { .text = "新建文件夹", .style = kEditMultiLine }); }

std::vector<Rule> NewNameRows(CEditEx* edit, const char* name)
{
    const Gate typed = Reads(edit, name);
    return {
        { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(1) },
        { .on = On::Press, .when = { typed }, .lead = MethodNext(2) },
    };
}
