/*
 * Builds the Start menu and the panels leading to one System Tools item, then ties that item to
 * step 1; m_pStartMenu keeps the menu for the question's other code.
 */
#include "questions/s07/system_tools_step.h"

#include "questions/kit/start_menu_rows.h"

void CSystemToolsQuestion::BuildSystemToolsStep(CFrame* frame, int item)
{
    m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CSystemToolsQuestion>);
    m_pStartMenu->BuildProgramsPanel();
    m_pStartMenu->BuildAccessoriesPanel();
    m_pStartMenu->BuildAccessoriesSubpanel03();
    Rules(frame, 1,
        {
            StartMenuItem(frame, m_pStartMenu, item, MethodNext(1), { kAllPrograms, kAccessories, kSystemTools }),
            StartMenuClosesOnPress(),
        });
}
