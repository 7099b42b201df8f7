#include "questions/s07/system_tools_step.h"

#include "questions/s05/start_menu_step.h"

void CSystemToolsQuestion::BuildSystemToolsStep(CFrame* frame, int item)
{
    m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CSystemToolsQuestion>);
    m_pStartMenu->BuildProgramsPanel();
    m_pStartMenu->BuildAccessoriesPanel();
    m_pStartMenu->BuildAccessoriesSubpanel03();
    Rules(frame, 1,
        {
            StartMenuItem(frame, m_pStartMenu, item, Next(1), { kAllPrograms, kAccessories, kSystemTools }),
            StartMenuClosesOnPress(),
        });
}
