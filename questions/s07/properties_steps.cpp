#include "questions/s07/properties_steps.h"

std::vector<Rule> PropertiesTwoWaysRows(CMenu_FolderMain* bar, Box item)
{
    bar->BuildEditMenu();
    ShowItemAs(bar->m_pItemEdit03, "menu_foldermain\\btn_edit_03_ck");
    std::vector<Rule> rows = FileItemRows(bar, 5, MethodNext(1)); // 属性
    rows.push_back(PropertiesMenu(item, kMenuBelow, MethodNext(2)));
    return rows;
}
