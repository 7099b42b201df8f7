#include "questions/s12/folder_steps.h"

CEditEx* NewFolderNameEdit(CFrame* frame, RECT rc)
{
    return Edit(frame, rc, { .text = "新建文件夹", .style = kEditMultiLine });
}

std::vector<Rule> NewNameRows(CEditEx* edit, const char* name)
{
    const Gate typed = Reads(edit, name);
    return {
        { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(1) },
        { .on = On::Press, .when = { typed }, .lead = MethodNext(2) },
    };
}

std::vector<Rule> PropertiesTwoWays(CMenu_FolderMain* bar, Box item, MenuChoice menu)
{
    std::vector<Rule> rows = FileItemRows(bar, 5, MethodNext(1)); // 属性(R)
    rows.push_back(RightClickIn(item, std::move(menu), MethodNext(2)));
    return rows;
}

std::vector<Rule> OkCancelApply(int x, int y, int back)
{
    return {
        BlinkingButton(x, y, "btn_ok", MethodNext(1)),
        Button(x + 81, y, "btn_qx", ShowStep(back)),
        Button(x + 162, y, "btn_app", MethodNext(1)),
    };
}
