#pragma once
// The rows the Control Panel questions (CTM1253 on, this folder) share, and the way their tables are
// written with the kit (questions/kit/kit.h is the index; read it first).
//
// How the tables of these questions read:
// - Boxes "72≤x≤797, 0≤y≤565" are Xy(72, 797, 0, 565): both bounds inside; "71<x" is 72≤x.
// - A hot-spot "btn_ok_out.jpg" at (x, y) is stem "btn_ok" at its top-left corner. Every hot-spot blinks
//   with the step's hint ("marked": Blinking(hs)) unless its row says "not marked". The
//   dialogs' buttons: OK "btn_ok", Cancel "btn_qx", Apply "btn_app", Close "btn_close", Yes "btn_yes", No
//   "btn_no"; the buttons of a smaller dialog on top: "btn_ok1", "btn_qx1".
// - A dialog's foot is the kit's DialogFoot (questions/kit/dialog_foot.h), one constant per dialog: its
//   Cancel, its close box (a 20 x 20 box at the title bar's right) or a confirm pressed before the change
//   sends the learner back, without a method, to the step the table names: foot.Cancel(ShowStep(j)),
//   foot.Close(ShowStep(j)), foot.Rows(wayOn, j). "OK or Apply" are two rows with the same result.
// - A confirm that reads the dialog's controls is foot.BlinkingOk(lead, { gates }); "with any other
//   combination → step j" is the row after it, Otherwise(foot.Ok(ShowStep(j))); "in any other state →
//   nothing" needs no row.
// - In one callback the first matching test decides. Where two rows of a step match one action ("any
//   other click on the step window"), the narrower row comes first and the wider one is written as
//   Otherwise(...) or PressOutside(...), so that the first match decides.
// - Context menus: sub-menu 0 of the resource, one pixel below the cursor (kMenuBelow), with its greyed
//   entries and its bold default by command: RightMenuIn (greyed entries as MenuEdit rows) and ContextMenu
//   (a bold default: My Computer's 187 with 32794 打开(O), a printer's 208 with 32794 打开(&O)) of the
//   kit; the desktop's menu is DesktopProperties below. Taskbar menus open upward: kMenuAbove for
//   "TPM_BOTTOMALIGN", kMenuAboveLeft for "TPM_BOTTOMALIGN and TPM_RIGHTALIGN". A menu that opens under a
//   menu title at a fixed client point is the kit's MenuBelowHotSpot(..., OnePixelBelow(point), ...); a left press in a
//   box that opens a menu is the kit's MenuIn(On::Press, ...).
// - The Start menu's entry k ("Start menu, entry 12"): StepStartMenu(frame, n), then
//   StartMenuItem(frame, menu, k, lead) and StartMenuClosesOnPress() (questions/kit/start_menu_rows.h).
//   The Explorer menu bar ("menu bar at (1,27), Tools item 04"): StepMenuBar<CMenu_FolderMain>(frame, n,
//   x, y), bar->BuildToolsMenu() (or BuildFileMenu()), MenuBarItem(bar, bar->m_pItemTools04,
//   { bar->m_pTitleTools }, lead) and MenuBarClosesOnPress(bar) (questions/kit/menu_bar_rows.h).
// - A class of the shared-dispatch shape (CTM1386, CTM1417 on) writes its tables like any other: a key,
//   double-click or right press that no row names does nothing.
// - The menu resources these tables name are resources/menus/<id>.menu.

#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"
#include "questions/kit/rows.h"

#include <string>
#include <vector>

// The desktop of the Display Properties questions, where a right press opens the desktop's menu.
inline constexpr Box kDesktopArea = Xy(72, 797, 0, 565);

// The desktop's menu (154, the paste entries greyed) opened by a right press in area; 属性(&R) leads on.
Rule DesktopProperties(Lead lead, Box area = kDesktopArea);

// A list's selection, a box left ticked and a field's text as a row needs them: the kit's SelectionTo,
// ClickLeavingChecked and TextChangeTo (questions/kit/rows.h).

// The right button pressed on a hot-spot: "right button on OK".
Rule RightButtonOn(HotSpotAt at, Lead lead);

// A printer's menu (208, 打开(&O) bold) opened by a right press in area; command leads on.
inline Rule PrinterMenu(Box area, UINT command, Lead lead) { return ContextMenu({ area }, 208, 32794, command, lead); }

// A dialog's last step: OK (blinking) and Apply lead on with method 1, Cancel and the close box go back to
// the Control Panel (step 1). The tables try Apply after Cancel, or right after OK.
inline std::vector<Rule> ConfirmRows(const DialogFoot& foot, ApplyRow apply)
{
    if (apply == ApplyRow::AfterOk)
        return { foot.BlinkingOk(MethodNext(1)), foot.Apply(MethodNext(1)), foot.Cancel(ShowStep(1)),
            foot.Close(ShowStep(1)) };
    return { foot.BlinkingOk(MethodNext(1)), foot.Cancel(ShowStep(1)), foot.Apply(MethodNext(1)),
        foot.Close(ShowStep(1)) };
}

// Date and Time where the Control Panel's icon and the clock's menu open it: OK, Cancel and its close box.
inline constexpr DialogFoot kDateTimeFoot { { 225, 390, "btn_ok" }, { 306, 390, "btn_qx" }, {}, Xy(444, 464, 92, 112) };

// The screen savers of the Screen Saver page's list, in its order; Windows XP (1) is chosen at the start.
inline const std::vector<const char*> kScreenSavers = { "(无)", "Windows XP", "变幻线", "穿梭彩线", "肥皂泡泡", "空白",
    "三维飞行物", "三维管道", "三维文字", "图片收藏幻灯片", "夜光时钟", "字幕" };
