#pragma once
// The dialog manager: dialogs made from templates (sizes in dialog units of the template's font), their
// default window procedure, and the keyboard handling that moves among controls and turns Enter and Esc
// into the default and cancel commands.

#include "platform/wnd/dialog_template.h"
#include "platform/wnd/window_api.h"

// Creates a dialog from a template, owned by or child of parent. proc may be nullptr for dialogs whose
// window procedure handles everything (the framework's). A modal dialog is made hidden; a modeless one
// is shown when its template says WS_VISIBLE.
HWND CreateDialogIndirectParam(
    const DialogTemplate& dialogTemplate, HWND parent, DLGPROC proc, LPARAM param, bool modal = false);
HWND CreateDialogParam(UINT templateId, HWND parent, DLGPROC proc, LPARAM param);
// Runs a modal dialog in its own loop and returns what EndDialog was given (-1 when it could not be made
// or WM_QUIT ended the loop).
INT_PTR DialogBoxIndirectParam(const DialogTemplate& dialogTemplate, HWND parent, DLGPROC proc, LPARAM param);
// Ends a modal dialog's loop with the result; hides a modeless dialog.
BOOL EndDialog(HWND dialog, INT_PTR result);
bool IsDialogEnded(HWND dialog, INT_PTR* result);
LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Handles a keyboard or mouse message for the dialog or one of its controls and returns TRUE; any other
// message returns FALSE.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Dialog units of the dialog's font to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The horizontal and vertical base units of a font face and point size (pixels per 4 and 8 units).
SIZE DialogBaseUnits(const std::string& face, int pointSize);
