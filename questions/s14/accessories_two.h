#pragma once
// What the second series' accessory questions (Notepad, Paint, WordPad, the printer's properties, Internet
// Explorer's settings, the player, Movie Maker and Sound Recorder, files and search) share beyond the kit
// (questions/kit/kit.h) and the first series' accessory rows
// (questions/kit/accessory_steps.h: menu-bar steps, Start-menu launches, Open dialogs, drawn figures).
//
//   a file dialog whose location list is dropped: a press on the entry leads on; the dialog's close box
//   leaves the dialog (or, where the dialog stays, closes only the list); any other press outside the list
//   closes the list again:
//     DroppedListStep(Span(...entry), closeBox, beforeDialog, Span(...list), dialogStep)
//   a drag picture shown whole, no colour of it transparent: kWholePicture as the drag's mask colour

#include "questions/kit/accessory_steps.h"
#include "questions/kit/kit.h"

#include <vector>

// What a press on the dialog's close box does while its location list is dropped down: the dialog closes as
// its Cancel does, or the press, which lies outside the list as well, shows the step before the dialog and
// then closes the list, so that the dialog stays without it.
enum class CloseBoxWhileDropped { ClosesDialog, ClosesList };

// The rows of a file dialog's step with its location list dropped down. A press the entry took is not
// looked at again.
std::vector<Rule> DroppedListStep(Box entry, Box closeBox, int beforeDialog, Box list, int dialogStep,
    CloseBoxWhileDropped closeBoxDoes = CloseBoxWhileDropped::ClosesDialog);

// Paint's Attributes dialog (Image > Attributes), where the questions of Paint show it.
inline constexpr DialogFoot kPaintAttributesFoot { { 490, 219, "btn_ok" }, { 490, 244, "btn_qx" }, {},
    Xy(553, 573, 183, 203) };
// Paint's Save As dialog, Save in OK's place, where it first shows.
inline constexpr DialogFoot kPaintSaveAsFoot { { 479, 404, "btn_keep" }, { 479, 431, "btn_qx1" }, {},
    Xy(536, 556, 52, 72) };

// The mask colour of a drag picture added to its image list as it is, without a transparent colour: no
// pixel's colour equals it, so the whole picture shows.
constexpr COLORREF kWholePicture = 0xFFFFFFFF;

// A figure drawn in red on an overlay from the fixed point start, its press tested in from (anywhere while
// Strict is above 1) with every modifier of mods held, and its release in to (anywhere while Strict is not
// 0), for tables whose regions are not squares around the points.
Rule FigureDrawn(Figure figure, POINT start, Box from, Box to, Lead lead, unsigned mods = 0, int pen = 3);

// Paint started from the Start menu: through All Programs and Accessories, or as a recently used program of
// the main panel; either records method 1.
std::vector<Rule> PaintLaunch(CFrame* frame, int n);

// Sound Recorder's entry of the Start menu: through All Programs, Accessories and Entertainment, whose
// panel the menu of step n builds in advance.
constexpr int kEntertainment = 50; // the Accessories entry that opens the fourth sub-panel
constexpr int kSoundRecorder = 82; // the second entry of that sub-panel
Rule SoundRecorderItem(CFrame* frame, int n, Lead lead);

// A Paint menu-bar step whose bar stands at at (where it is not the usual (1, 26)): the item's row (method
// 1), the step's other rows, and a press elsewhere closing the bar.
std::vector<Rule> PaintMenuAt(CFrame* frame, int n, POINT at, PaintItemOf item, std::vector<Rule> others = {});
