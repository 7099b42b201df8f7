#pragma once
// The menu-bar step: a step that shows a window with its menu bar makes the bar on its step window at the
// window's menu row, held for the step (StepMenuBar, step_menus.h), builds in advance the drop-downs and
// submenus on the way to the expected item, and accepts that item reached through the bar's title (and
// the items that open its submenus). The item closes the bar before the row leads on; a left press
// elsewhere on the screenshot only closes the bar.
//
// It works for every menu bar of the shell: each bar class has its hook variable (MenuHook, step_menus.h),
// an open flag m_bOpen and CloseAll, which hides its panels and leaves the flag to its caller.
//
//   auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 89, 60);
//   bar->BuildFileMenu();
//   bar->BuildFile01Submenu();
//   Rules(frame, n, {
//       MenuBarItem(bar, bar->m_pItemFile01_03, { bar->m_pTitleFile, bar->m_pItemFile01 }, MethodNext(1)),
//       MenuBarClosesOnPress(bar),
//   });
//
// The classes written first keep their one bar in a member m_pMenuBar and hand MakeMenuBar the hook
// MenuBarOf<CTMnnnn>, which gives that bar on every step; a new class holds its bars per step.

#include "questions/kit/step_menus.h"

#include <vector>

// The hook a class hands to MakeMenuBar: the current question's m_pMenuBar, if it is a Question.
template <class Question> decltype(Question::m_pMenuBar) MenuBarOf()
{
    auto* question = dynamic_cast<Question*>(g_pCurQuestion);
    return question ? question->m_pMenuBar : nullptr;
}

// A new menu bar on the step window with its titles from (x, y), its hook set to hook. StepMenuBar
// (step_menus.h) holds the bar for its step without a hook of the question's own.
template <class Bar> Bar* MakeMenuBar(CFrame* frame, int x, int y, Bar* (*hook)())
{
    auto* bar = new Bar(frame, x, y);
    MenuHook(bar) = hook;
    return bar;
}

// Closes the bar the hook gives, if any: out of menu mode, every panel hidden.
template <class Bar> int CloseMenuBar(CWnd*)
{
    auto hook = MenuHook(static_cast<Bar*>(nullptr));
    if (Bar* bar = hook ? hook() : nullptr) {
        bar->m_bOpen = FALSE;
        bar->CloseAll();
    }
    return 0;
}

// The row of a bar item whose click closes the bar with closes and then leads on; way names the buttons
// that bring it into sight, the title first, then the items that open its submenus. The item, then the
// way back to the title, blink with the step's hint, unless the row says Blink::No.
enum class Blink { Yes, No };
Rule MenuItemRow(CFrame* frame, CButtonST* item, std::vector<CButtonST*> way, WndCallback closes, Lead lead,
    Blink blink = Blink::Yes);

// The same for an item of bar, closed through its hook.
template <class Bar>
Rule MenuBarItem(Bar* bar, CButtonST* item, std::vector<CButtonST*> way, Lead lead, Blink blink = Blink::Yes)
{
    return MenuItemRow(bar->m_pFrame, item, std::move(way), CloseMenuBar<Bar>, lead, blink);
}

// A left press elsewhere on the screenshot closes the bar and does nothing else.
template <class Bar> Rule MenuBarClosesOnPress(Bar*) { return { .on = On::Press, .effect = CloseMenuBar<Bar> }; }
