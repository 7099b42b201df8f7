#pragma once
// The menus of a question's steps: a menu bar of any of the shell's applications, the Start menu and the
// Movie Maker pop-up panels, each held for the step it stands on. The shell's callbacks find each kind of
// menu through a hook; the kit points that hook at the menu the current step holds, so every step shows
// and closes its own menu, and on a step without one the hook gives none. A question keeps no member
// and writes no hook of its own for them:
//
//   case 5: {
//       auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 27, 59);
//       bar->BuildEditMenu();
//       Rules(frame, n, { MenuBarItem(bar, bar->m_pItemEdit10, { bar->m_pTitleEdit }, MethodNext(1)),
//           MenuBarClosesOnPress(bar) });
//       break;
//   }

#include "engine/question_rules.h"
#include "shell/menu_folder_main.h"
#include "shell/menu_ie_main.h"
#include "shell/menu_movie_maker.h"
#include "shell/menu_mp_main.h"
#include "shell/menu_notepad.h"
#include "shell/menu_oe_txb.h"
#include "shell/menu_painter.h"
#include "shell/menu_record_main.h"
#include "shell/menu_wordpad.h"
#include "shell/pop_movie_maker.h"
#include "shell/tb_xp_smenu.h"

// The hook through which the shell's callbacks of a kind of menu find their menu.
inline GetFolderMainMenu& MenuHook(CMenu_FolderMain*) { return g_pfnGetMenu_FolderMain; }
inline GetIEMainMenu& MenuHook(CMenu_IEMain*) { return g_pfnGetMenu_IEMain; }
inline GetMovieMakerMenu& MenuHook(CMenu_MovieMaker*) { return g_pfnGetMenu_MovieMaker; }
inline GetMpMainMenu& MenuHook(CMenu_MpMain*) { return g_pfnGetMenu_MpMain; }
inline GetNotepadMenu& MenuHook(CMenu_Notepad*) { return g_pfnGetMenu_Notepad; }
inline GetOETxbMenu& MenuHook(CMenu_OETxb*) { return g_pfnGetMenu_OETxb; }
inline GetPainterMenu& MenuHook(CMenu_Painter*) { return g_pfnGetMenu_Painter; }
inline GetRecordMainMenu& MenuHook(CMenu_RecordMain*) { return g_pfnGetMenu_RecordMain; }
inline GetWordpadMenu& MenuHook(CMenu_Wordpad*) { return g_pfnGetMenu_Wordpad; }
inline GetTbXPSMenu& MenuHook(CTbXPSMenu*) { return g_pfnGetTbXPSMenu; }
inline GetPopMMJJ& MenuHook(CPopMMJJ*) { return g_pfnGetPopMMJJ; }
inline GetPopMMQjty& MenuHook(CPopMMQjty*) { return g_pfnGetPopMMQjty; }

// The menu of that kind the current question holds for its current step; nullptr when it holds none.
template <class Menu> Menu* CurrentStepMenu()
{
    return static_cast<Menu*>(StepMenu(g_pCurQuestion, CurStep(), typeid(Menu)));
}

// Holds menu for step (a menu that several steps show is held for each of them) and points the hook of
// its kind at the current step's menu.
template <class Menu> Menu* HoldForStep(Menu* menu, int step)
{
    HoldStepMenu(menu->m_pFrame->m_pQuestion, step, typeid(Menu), menu);
    MenuHook(menu) = CurrentStepMenu<Menu>;
    return menu;
}

// A new menu bar of class Bar with its titles from (x, y) of step's window, held for the step.
template <class Bar> Bar* StepMenuBar(CFrame* frame, int step, int x, int y)
{
    return HoldForStep(new Bar(frame, x, y), step);
}

// A new Start menu on step's window with its main panel built, held for the step.
inline CTbXPSMenu* StepStartMenu(CFrame* frame, int step)
{
    auto* menu = new CTbXPSMenu(frame, 0, 0); // clears the hook: held after
    menu->BuildMainPanel();
    return HoldForStep(menu, step);
}

// A new Movie Maker pop-up panel (CPopMMJJ, CPopMMQjty) on step's window, hidden, held for the step.
template <class Popup> Popup* StepPopup(CFrame* frame, int step) { return HoldForStep(new Popup(frame, 0, 0), step); }
