#pragma once
// Rows the file and folder questions share: boxes as their tables write them, the Explorer bar's Edit,
// File and View ways, the bar kept per step, and the search pane's three ways of opening.

#include "engine/question_kit.h"
#include "questions/s05/menu_bar_step.h"
#include "questions/s05/table_rows.h"

#include <array>
#include <vector>

// The rectangle (l,t)-(r,b) of the file questions' tables: the left and top edges lie outside it.
constexpr Box Within(int l, int t, int r, int b) { return { l + 1, t + 1, r, b }; }

// A question with a menu bar on several steps keeps one per step in m_bars; its hook answers with the bar
// of the current step and with none on a step that has no bar.
constexpr int kMostBarSteps = 8;
using StepBars = std::array<CMenu_FolderMain*, kMostBarSteps + 1>;
template <class Question> CMenu_FolderMain* BarOfCurrentStep()
{
    auto* question = dynamic_cast<Question*>(g_pCurQuestion);
    const int step = CurStep();
    return question && step > 0 && step <= kMostBarSteps ? question->m_bars[size_t(step)] : nullptr;
}

// Gives a bar item the pictures of another text in its place, from the shared pack: stem + "_in.jpg"
// (hover) and stem + "_out.jpg" (at rest).
void ShowItemAs(CButtonST* item, const char* stem);

// The item of a drop-down built in advance, taken on the bar's title as the step's way method; a left
// press elsewhere closes the bar.
std::vector<Rule> DropDownItemRows(CMenu_FolderMain* bar, CButtonST* title, CButtonST* item, Lead lead);

// The bar's Edit drop-down built at once, item number item (from 1) leading on with method.
std::vector<Rule> EditItemRows(CMenu_FolderMain* bar, int item, Lead lead);
// The same for the File drop-down.
std::vector<Rule> FileItemRows(CMenu_FolderMain* bar, int item, Lead lead);

// The step that opens the search pane: the toolbar's Search button at (x, y) (method 2), View > Explorer
// Bar > Search on the bar (method 1), Ctrl+E (method 3); each leads to the next step.
std::vector<Rule> SearchOpeningRows(CMenu_FolderMain* bar, int x, int y);

// The context menu of a file or folder icon (menu 195) with "打开(&O)" as its bold default item.
MenuChoice FileIconMenu(UINT command, UINT flags = kMenuBelow);

// A right press in box that opens menu and leads on when its command is chosen.
inline Rule RightMenu(Box box, MenuChoice menu, Lead lead)
{
    return { .on = On::RightPress, .area = { box }, .menu = std::move(menu), .lead = lead };
}

// The dialog that asks for a target folder (copy to, move to): clicks in its tree choose the folder and
// its button (goButton at go) finishes; its close box, its cancel button and the button pressed before the
// folder is chosen lead back to the step that opened it.
struct FolderDialog {
    const char* goButton;
    POINT go;
    POINT cancel;
    Box close;
    int opener;
};
// A step before the folder is chosen: a press in target (method 1), or a way back.
std::vector<Rule> FolderDialogChoiceRows(const FolderDialog& dialog, Box target);
// The last step: the dialog's button (method 1, blinking), or a way back.
std::vector<Rule> FolderDialogFinishRows(const FolderDialog& dialog);

// The name typed into edit, in any letter case, taken by a left press anywhere (method 1) or Enter
// (method 2).
std::vector<Rule> NameCheckRows(CEditEx* edit, const char* name);

// Appends rows to a step's rows.
void Append(std::vector<Rule>& rows, std::vector<Rule> more);
