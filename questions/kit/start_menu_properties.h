#pragma once
// The Taskbar and Start Menu Properties family: the properties dialog (P-), its two tabs (T-), the
// Customize Start Menu dialog (C-) and the taskbar's Start button, each at the place the screenshots draw
// it; the Start button's context menu (145) whose 属性 opens the dialog; and the dialogs' close boxes.

#include "questions/kit/rows.h"

inline constexpr HotSpotAt kPOk { 159, 537, "btn_ok" };
inline constexpr HotSpotAt kPCancel { 240, 537, "btn_qx" };
inline constexpr HotSpotAt kPCancelAlt { 240, 537, "btn_cancel" }; // the other cancel pictures
inline constexpr HotSpotAt kPApply { 321, 537, "btn_app" };
inline constexpr HotSpotAt kPCustomize { 302, 388, "btn_zidingyi" };
inline constexpr HotSpotAt kTStartMenu { 61, 152, "btn_kscd" };
inline constexpr HotSpotAt kTTaskbar { 11, 153, "btn_rwl" };
inline constexpr HotSpotAt kCOk { 268, 537, "btn_ok" };
inline constexpr HotSpotAt kCCancel { 349, 537, "btn_qx" };
inline constexpr HotSpotAt kCCancelAlt { 349, 537, "btn_cancel" };
inline constexpr HotSpotAt kCGeneral { 40, 184, "btn_cg" };
inline constexpr HotSpotAt kCAdvanced { 89, 184, "btn_gaoji" };
inline constexpr HotSpotAt kClearList { 316, 477, "btn_clist" };
inline constexpr HotSpotAt kStart { 0, 570, "btn_start" };

// The same button moved by (dx, dy), where a screenshot draws it a pixel off.
constexpr HotSpotAt Moved(HotSpotAt at, int dx, int dy)
{
    at.x += dx;
    at.y += dy;
    return at;
}

inline constexpr Box kPropertiesClose = Xy(378, 398, 121, 141);
inline constexpr Box kCustomizeClose = Xy(406, 426, 152, 172);

// Menu 145 opened by a right click on the Start button (x 0..150, y 570..598), command 属性.
constexpr UINT kStartButtonMenu = 145;
inline Rule PropertiesFromStartButton(Lead lead, UINT flags = kMenuAbove)
{
    return RightMenuIn(Xy(0, 150, 570, 598), kStartButtonMenu, flags, 32788, lead);
}
