/*
 * Builds dialogs from templates and gives them their focus, keyboard and default-button behaviour,
 * modeless or in a modal loop. A dialog's state lives in a DialogData owned by its window; it is
 * handed over through t_pending during WM_NCCREATE and afterwards found again by handle, because a
 * handler may destroy the window. DefDlgProc offers a message to the dialog's own procedure first,
 * then to DialogDefault, which leaves the rest to DefWindowProc. IsDialogMessage turns Tab, Enter
 * and Escape into messages to the dialog. EndDialog only records the result and hides the window;
 * the modal loop notices this, and DialogBoxIndirectParam destroys it.
 */
#include "platform/wnd/dialog_manager.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/window_system.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

struct DialogData : wnd::WindowExtra {
    DLGPROC proc { nullptr };
    // The answer to a message whose procedure returned non-zero, except for those DefDlgProc
    // answers directly.
    LONG_PTR msgResult { 0 };
    // Can outlive the control it names, so users check it with IsWindow and IsChild before giving
    // it the focus.
    HWND savedFocus { nullptr };
    WORD defaultId { IDOK };
    // Set only for a template with DS_SETFONT. The font pointer below may refer to this one or to
    // a font received by WM_SETFONT, which the dialog does not own.
    std::unique_ptr<CFont> ownFont;
    HFONT font { nullptr };
    // Used when the template names no font. At 8 by 16, one dialog unit is 2 pixels in either
    // direction (8 / 4 and 16 / 8).
    SIZE baseUnits { 8, 16 };
    bool ended { false };
    INT_PTR result { 0 };
};

// Owns the data between CreateDialogIndirectParam and the WM_NCCREATE that CreateWindowEx sends on
// the same thread.
thread_local DialogData* t_pending = nullptr;

// Null for an unknown window, and also for one whose extra data is of another type, so callers
// must check it.
DialogData* DataOf(HWND hwnd)
{
    wnd::Window* w = wnd::Find(hwnd);
    return w ? dynamic_cast<DialogData*>(w->extra.get()) : nullptr;
}

LRESULT DialogDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(hwnd, message, wParam, lParam);
}

// The product is formed in 64 bits so it cannot overflow an int; the division drops the fraction.
int MulDiv(int value, int numerator, int denominator) { return int((long long)value * numerator / denominator); }

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// a base of 8 by 16, position 7,7 and size 50 by 14 give left 14, top 14, right 114, bottom 42.
// The size is scaled apart from the position, so equal sizes stay equal wherever they stand.
RECT ToPixels(SIZE base, short x, short y, short cx, short cy)
{
    int left = MulDiv(x, base.cx, 4);
    int top = MulDiv(y, base.cy, 8);
    return RECT { left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8) };
}

std::vector<HWND> TabOrder(HWND dialog)
{
    std::vector<wnd::Window*> items;
    if (wnd::Window* w = wnd::Find(dialog))
        items = w->children;
    // Tab order is creation order, which for a template is the order of its items. A copy is
    // sorted, so the window's own child list keeps its order.
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->creationOrder < b->creationOrder; });
    std::vector<HWND> out;
    for (auto* item : items)
        out.push_back(item->handle);
    return out;
}

// A control Tab may stop at: judged by its own styles, so that a dialog not shown yet (before
// WM_INITDIALOG) has its stops already.
bool IsTabStop(HWND item)
{
    auto style = DWORD(GetWindowLongPtr(item, GWL_STYLE));
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND FirstTabStop(HWND dialog)
{
    for (HWND item : TabOrder(dialog))
        if (IsTabStop(item))
            return item;
    return nullptr;
}

// The direct child of the dialog that holds a window (the window itself for a control).
HWND ControlOf(HWND dialog, HWND hwnd)
{
    // Climbs from a window nested in a control to that control. The dialog itself or a window
    // outside it ends the loop at once and yields null.
    while (hwnd && GetParent(hwnd) != dialog && IsChild(dialog, hwnd))
        hwnd = GetParent(hwnd);
    return GetParent(hwnd) == dialog ? hwnd : nullptr;
}

bool IsPushButton(HWND control)
{
    return control && (SendMessage(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// The push button that shows the default look now.
HWND DefaultLookButton(HWND dialog)
{
    for (HWND item : TabOrder(dialog))
        if (SendMessage(item, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            return item;
    return nullptr;
}

// A push button that takes the focus shows the default look; any other control gives it back to the
// dialog's default button (DM_GETDEFID stays as it was).
void MoveDefaultLook(HWND dialog, HWND to)
{
    HWND wanted = to;
    if (!IsPushButton(wanted)) {
        wanted = GetDlgItem(dialog, LOWORD(UINT_PTR(SendMessage(dialog, DM_GETDEFID, 0, 0))));
        if (!IsPushButton(wanted))
            wanted = nullptr;
    }
    HWND shown = DefaultLookButton(dialog);
    // Leaving early avoids restyling a button that already has the look. Otherwise the old button
    // loses it before the new one gains it, so that two do not show it together.
    if (shown == wanted)
        return;
    if (shown)
        SendMessage(shown, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (wanted)
        SendMessage(wanted, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Gives a control of the dialog the focus as the dialog manager does: an edit comes with its whole text
// selected before it takes the focus, and the default look follows the focus.
void FocusControl(HWND dialog, HWND control)
{
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    MoveDefaultLook(dialog, control);
}

// Falls back in steps: the control that last had the focus if it still belongs to this dialog,
// then the first tab stop, then the dialog window itself.
void RestoreFocus(HWND dialog, DialogData& data)
{
    HWND target
        = IsWindow(data.savedFocus) && IsChild(dialog, data.savedFocus) ? data.savedFocus : FirstTabStop(dialog);
    if (target)
        FocusControl(dialog, target);
    else
        SetFocus(dialog);
}

void Command(HWND dialog, WORD id)
{
    HWND control = GetDlgItem(dialog, id);
    // A disabled button blocks its command even from the keyboard. An id with no control still
    // goes out, with a null lParam, so Escape works in a dialog that has no Cancel button.
    if (control && !IsWindowEnabled(control))
        return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control));
}

LRESULT DialogDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogData* data = DataOf(hwnd);
    switch (message) {
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        // The dialog is asked for its own background first, so its procedure can choose the brush;
        // the button-face colour is only the fallback.
        auto brush = reinterpret_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLORDLG, wParam, LPARAM(hwnd)));
        if (!dc)
            return 0;
        RECT client;
        GetClientRect(hwnd, &client);
        dc->FillRect(client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_CLOSE:
        // Closing does not destroy the dialog: it becomes a Cancel command, and the dialog's
        // procedure decides what follows.
        Command(hwnd, IDCANCEL);
        return 0;
    case WM_SETFONT:
        if (data)
            data->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return data ? reinterpret_cast<LRESULT>(data->font) : 0;
    case WM_ACTIVATE:
        if (!data)
            break;
        // Deactivation remembers the focused control and activation gives it back, so switching
        // away and returning lands on the same control.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd, focus))
                data->savedFocus = focus;
        } else {
            RestoreFocus(hwnd, *data);
        }
        return 0;
    case WM_SETFOCUS:
        if (data) {
            // Focus given to the dialog itself is passed on to a control. Plain SetFocus is used,
            // so unlike FocusControl this neither selects an edit's text nor moves the default
            // look.
            HWND target
                = IsWindow(data->savedFocus) && IsChild(hwnd, data->savedFocus) ? data->savedFocus : FirstTabStop(hwnd);
            if (target)
                SetFocus(target);
        }
        return 0;
    case WM_KILLFOCUS:
        if (data && wParam && IsChild(hwnd, HWND(wParam)))
            data->savedFocus = HWND(wParam);
        return 0;
    case DM_GETDEFID:
        return data ? MAKELONG(data->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (data)
            data->defaultId = WORD(wParam);
        return TRUE;
    case WM_NEXTDLGCTL: {
        // A non-zero lParam means wParam is the window to focus; otherwise wParam is a direction,
        // non-zero for backwards.
        HWND next = lParam ? HWND(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam ? TRUE : FALSE);
        if (next)
            FocusControl(hwnd, next);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

namespace wnd {

void RegisterDialogClass()
{
    // The class has no background brush; DialogDefault fills the background in WM_ERASEBKGND
    // instead.
    WNDCLASS dialog { CS_DBLCLKS | CS_SAVEBITS, DialogWindowProc, LoadCursor(nullptr, IDC_ARROW), nullptr,
        kDialogClass };
    RegisterClass(&dialog);
    // The window an HTML view takes over; until then it is an empty child.
    WNDCLASS browser { 0, nullptr, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW), kWebBrowserClass };
    RegisterClass(&browser);
}

} // namespace wnd

SIZE DialogBaseUnits(const std::string& face, int pointSize)
{
    // Measured once a face and size: every dialog made asks (each step of a question is one), and laying
    // out the text costs more than the rest of making the dialog. The fonts do not change while the
    // program runs.
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, SIZE> measured;
    // Held until the measurement is stored, because try_emplace has already put a zero size in the
    // map that another thread could otherwise read.
    std::lock_guard lock(mutex);
    auto [it, fresh] = measured.try_emplace({ face, pointSize });
    if (fresh) {
        CFont font;
        font.CreatePointFont(pointSize * 10, face.c_str());
        SIZE letters = font.MeasureText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The width is the average over 52 letters, rounded to the nearest pixel: a text 338 wide
        // gives 338 / 26 = 13, then (13 + 1) / 2 = 7 for an average of 6.5.
        it->second = SIZE { (letters.cx / 26 + 1) / 2, font.Metrics().tmHeight };
    }
    return it->second;
}

LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // Attached before the lookup below, so the dialog's procedure sees WM_NCCREATE too. Taking
        // the pointer also clears t_pending, which keeps another dialog from claiming it. A window
        // of this class made by other means gets empty data without a procedure.
        if (wnd::Window* w = wnd::Find(hwnd); w && !w->extra)
            w->extra = t_pending ? std::unique_ptr<wnd::WindowExtra>(std::exchange(t_pending, nullptr))
                                 : std::make_unique<DialogData>();
    }
    DialogData* data = DataOf(hwnd);
    if (data && data->proc) {
        // Cleared so that an answer left by an earlier message is not returned for this one.
        data->msgResult = 0;
        INT_PTR handled = data->proc(hwnd, message, wParam, lParam);
        if (handled) {
            // For WM_INITDIALOG and the colour messages the procedure's return value is itself the
            // answer (a focus flag or a brush). For others it only says "handled", and the data is
            // looked up again because the procedure may have destroyed the window.
            bool direct = message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
            return direct ? handled : (DataOf(hwnd) ? DataOf(hwnd)->msgResult : 0);
        }
    }
    return DialogDefault(hwnd, message, wParam, lParam);
}

HWND CreateDialogIndirectParam(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM param, bool modal)
{
    wnd::RequireUiThread(__func__);
    auto data = std::make_unique<DialogData>();
    data->proc = proc;
    if (t.style & DS_SETFONT) {
        data->ownFont = std::make_unique<CFont>();
        data->ownFont->CreatePointFont(t.pointSize * 10, t.fontFace.c_str());
        data->font = data->ownFont.get();
        data->baseUnits = DialogBaseUnits(t.fontFace, t.pointSize);
    }
    SIZE base = data->baseUnits;
    HFONT font = data->font;
    RECT rc = ToPixels(base, t.x, t.y, t.cx, t.cy);
    // A dialog's style bits are its own: its modal frame becomes the window's extended style, so that the
    // same bit (ES_AUTOHSCROLL, BS_LEFTTEXT) means nothing to a frame elsewhere.
    DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    // The template gives the client size, so the frame is added to it: with insets of 3 left,
    // right and bottom and 22 top, a 200 by 100 client needs a window of 206 by 125.
    RECT insets = wnd::FrameInsets(t.style, exStyle);
    rc.right += insets.left + insets.right;
    rc.bottom += insets.top + insets.bottom;
    // The template's position counts from the parent's client corner, while a window that is not a
    // child is placed in screen coordinates.
    if (!(t.style & WS_CHILD) && !(t.style & DS_ABSALIGN) && parent) {
        POINT origin {};
        ClientToScreen(parent, &origin);
        OffsetRect(rc, origin.x, origin.y);
    }
    if (t.style & DS_CENTER) {
        int width = RectWidth(rc);
        int height = RectHeight(rc);
        rc.left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        rc.top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        rc.right = rc.left + width;
        rc.bottom = rc.top + height;
    }
    t_pending = data.release();
    // Created hidden, so the dialog is not seen before its controls exist and WM_INITDIALOG has
    // run.
    DWORD style = t.style & ~WS_VISIBLE;
    HWND hwnd = CreateWindowEx(exStyle, kDialogClass, t.caption.c_str(), style, rc.left, rc.top, RectWidth(rc),
        RectHeight(rc), parent, 0, nullptr);
    // Frees the data if creation failed before WM_NCCREATE took it. Once taken, the pointer is
    // already null and this does nothing.
    delete std::exchange(t_pending, nullptr);
    if (!hwnd)
        return nullptr;
    SendMessage(hwnd, WM_SETFONT, WPARAM(font), FALSE);
    for (const DialogItemTemplate& item : t.items) {
        RECT at = ToPixels(base, item.x, item.y, item.cx, item.cy);
        HWND control = CreateWindowEx(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
            at.left, at.top, RectWidth(at), RectHeight(at), hwnd, item.id, nullptr);
        if (!control) {
            // One control that cannot be made fails the whole dialog, and destroying the window
            // takes the controls made so far with it.
            DestroyWindow(hwnd);
            return nullptr;
        }
        SendMessage(control, WM_SETFONT, WPARAM(font), FALSE);
    }
    HWND first = FirstTabStop(hwnd);
    // Sent once all controls exist and have their font, so the handler can fill them. A non-zero
    // answer leaves the initial focus to the dialog manager; zero means the handler has dealt with
    // it.
    LRESULT wantsFocus = SendMessage(hwnd, WM_INITDIALOG, WPARAM(first), param);
    DialogData* created = DataOf(hwnd);
    // The handler may have destroyed the dialog, so its data is fetched anew.
    if (!created)
        return nullptr;
    if (wantsFocus && first && IsWindow(first))
        created->savedFocus = first;
    if ((t.style & WS_VISIBLE) && !modal && !IsWindowVisible(hwnd)) {
        ShowWindow(hwnd, SW_SHOWNORMAL);
        UpdateWindow(hwnd);
    }
    // Focus is taken only inside the active top-level window. Elsewhere savedFocus waits for the
    // WM_ACTIVATE that will use it.
    if (wantsFocus && IsWindowVisible(hwnd) && GetActiveWindow() == GetAncestorTopLevel(hwnd))
        RestoreFocus(hwnd, *created);
    return hwnd;
}

HWND CreateDialogParam(UINT templateId, HWND parent, DLGPROC proc, LPARAM param)
{
    const DialogTemplate* t = FindDialogTemplate(templateId);
    return t ? CreateDialogIndirectParam(*t, parent, proc, param) : nullptr;
}

INT_PTR DialogBoxIndirectParam(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM param)
{
    wnd::RequireUiThread(__func__);
    HWND owner = GetAncestorTopLevel(parent);
    // Remembers whether this call disabled the owner. One already disabled, say by an outer modal
    // dialog, must stay so when this dialog ends.
    bool disabled = owner && IsWindowEnabled(owner);
    if (disabled)
        EnableWindow(owner, FALSE);
    HWND dialog = CreateDialogIndirectParam(t, parent, proc, param, true);
    // Stays -1 if the dialog cannot be created or is destroyed without EndDialog.
    INT_PTR result = -1;
    bool shown = false;
    if (dialog)
        wnd::RunModalLoop(
            [&] {
                // Checked before showing, so a dialog that calls EndDialog during WM_INITDIALOG is
                // not shown by this loop.
                if (!IsWindow(dialog) || IsDialogEnded(dialog, &result))
                    return true;
                if (!shown) {
                    shown = true;
                    ShowWindow(dialog, SW_SHOWNORMAL);
                    UpdateWindow(dialog);
                }
                return false;
            },
            false);
    // The owner is enabled before the dialog goes away, since a disabled window could not take
    // over the activation.
    if (disabled)
        EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) {
        if (owner)
            SetActiveWindow(owner);
        DestroyWindow(dialog);
    }
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    wnd::RequireUiThread(__func__);
    DialogData* data = DataOf(dialog);
    if (!data)
        return FALSE;
    // The window is kept alive, so a dialog procedure can call this from inside its own handler
    // and the result can still be read afterwards.
    data->ended = true;
    data->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

bool IsDialogEnded(HWND dialog, INT_PTR* result)
{
    DialogData* data = DataOf(dialog);
    if (!data || !data->ended)
        return false;
    if (result)
        *result = data->result;
    return true;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> stops;
    for (HWND item : TabOrder(dialog))
        if (IsTabStop(item))
            stops.push_back(item);
    if (stops.empty())
        return nullptr;
    HWND current = ControlOf(dialog, control);
    auto it = std::find(stops.begin(), stops.end(), current);
    if (it == stops.end())
        return previous ? stops.back() : stops.front();
    size_t index = size_t(it - stops.begin());
    size_t count = stops.size();
    // Wraps at both ends. Adding count first keeps the unsigned index from going below zero: with
    // 3 stops, going back from index 0 gives (0 + 3 - 1) % 3 = 2.
    return stops[previous ? (index + count - 1) % count : (index + 1) % count];
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    DialogData* data = DataOf(dialog);
    if (!data || !rect)
        return FALSE;
    *rect = ToPixels(data->baseUnits, short(rect->left), short(rect->top), short(rect->right - rect->left),
        short(rect->bottom - rect->top));
    return TRUE;
}

// TRUE means the message is finished, including translation and dispatch, so the caller must not
// dispatch it again. Messages other than keyboard and mouse ones return FALSE and stay with the
// caller.
BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    wnd::RequireUiThread(__func__);
    if (!msg || !IsWindow(dialog) || !(msg->hwnd == dialog || IsChild(dialog, msg->hwnd)))
        return FALSE;
    bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    bool mouse = msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST;
    if (!keyboard && !mouse)
        return FALSE;
    if (msg->message == WM_KEYDOWN) {
        // The control that gets the key can claim it: DLGC_WANTMESSAGE keeps any key from the
        // dialog, DLGC_WANTTAB only Tab. A claimed key is dispatched below as usual.
        LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, LPARAM(msg));
        if (!(code & DLGC_WANTMESSAGE)) {
            switch (msg->wParam) {
            case VK_TAB:
                if (!(code & DLGC_WANTTAB)) {
                    SendMessage(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
                    return TRUE;
                }
                break;
            case VK_RETURN: {
                // Enter on a push button presses that button; elsewhere it presses the dialog's
                // default. An id of 0 falls back to IDOK.
                WORD id = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                    ? WORD(GetDlgCtrlID(msg->hwnd))
                    : LOWORD(UINT_PTR(SendMessage(dialog, DM_GETDEFID, 0, 0)));
                Command(dialog, id ? id : WORD(IDOK));
                return TRUE;
            }
            case VK_ESCAPE:
                Command(dialog, IDCANCEL);
                return TRUE;
            default:
                break;
            }
        }
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
