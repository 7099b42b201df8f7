#pragma once
// The Start-menu step: a step that starts from the simulated Start menu makes the menu on its step window
// at (0,0) with the main panel built, held for the step (StepStartMenu, step_menus.h; the classes written
// first keep it in m_pStartMenu with the hook StartMenuOf<CTMnnnn>), and accepts the expected item reached
// through the Start button (and any panels the question has pre-built); a press anywhere else on the
// screenshot only closes the menu.

#include "engine/question_rules.h"
#include "shell/tb_xp_smenu.h"

#include <vector>

// Entries of the Start menu's m_items the questions name.
constexpr int kAllPrograms = 6; // main panel
constexpr int kSearch = 16; // main panel
constexpr int kAccessories = 29; // All Programs panel
constexpr int kPaint = 54; // Accessories panel
constexpr int kNotepad = 56; // Accessories panel

// The hook a class hands to MakeStartMenu: the current question's m_pStartMenu, if it is a Question.
template <class Question> CTbXPSMenu* StartMenuOf()
{
    auto* question = dynamic_cast<Question*>(g_pCurQuestion);
    return question ? question->m_pStartMenu : nullptr;
}

// A new Start menu on the step window with its main panel built and the hook set.
CTbXPSMenu* MakeStartMenu(CFrame* frame, GetTbXPSMenu hook);

// The row of the Start-menu item m_items[item], reached through the Start button and then the entries of
// through (the items that open the panels on the way); the Start button, those entries and the item blink
// with the step's hint. The menu closes before the row leads on.
Rule StartMenuItem(CFrame* frame, CTbXPSMenu* menu, int item, Lead lead, std::vector<int> through = {});

// The row of the right button on m_items[item], which opens the pop-up menu of choice at the pointer; the
// item keeps its own click. Otherwise as StartMenuItem.
Rule StartMenuItemMenu(
    CFrame* frame, CTbXPSMenu* menu, int item, MenuChoice choice, Lead lead, std::vector<int> through = {});

// A left press elsewhere on the screenshot closes the menu and does nothing else.
Rule StartMenuClosesOnPress();
