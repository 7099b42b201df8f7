/*
 * Builds the controls a question's step window shows and answers what the rules ask about pointer,
 * keys, typed text and menus. The builders share one pattern: create the control on the given step
 * window, set its initial state, then attach the callbacks from its spec. Queries about the
 * pointer, the cursor and pop-up menus go through CurFrame, so they depend on the global current
 * question and its step at the moment of the call. Pop-up menus also keep the handle of the open
 * one in shared state while they are tracked.
 */
#include "engine/question_kit.h"

#include "data/km.h"
#include "platform/wnd/menus/cmenu.h"
#include "state/globals.h"

// The current question, its step and the window of its step.

int CurStep() { return g_pCurQuestion ? g_pCurQuestion->m_nCurStep : 0; }

CFrame* CurFrame() { return g_pCurQuestion ? g_pCurQuestion->StepFrame(g_pCurQuestion->m_nCurStep) : nullptr; }

// The pointer.

CPoint CursorInStep()
{
    // Without a step window the point is returned unconverted, still in screen coordinates.
    POINT pt {};
    GetSimCursorPos(&pt);
    if (CFrame* frame = CurFrame())
        frame->ScreenToClient(&pt);
    return CPoint(pt);
}

bool InBox(POINT pt, Box box) { return pt.x >= box.left && pt.x <= box.right && pt.y >= box.top && pt.y <= box.bottom; }

Box Around(POINT centre, int tolerance)
{
    // Centre (72, 182) with tolerance 15 gives left 57, top 167, right 87, bottom 197; InBox then
    // accepts x = 87 and refuses x = 88.
    return Box { centre.x - tolerance, centre.y - tolerance, centre.x + tolerance, centre.y + tolerance };
}

bool Near(POINT pt, POINT target, int tolerance) { return InBox(pt, Around(target, tolerance)); }

// Cursor feedback.

void ShowStepCursor(UINT_PTR cursor)
{
    if (CFrame* frame = CurFrame())
        ::SetClassLong(frame->m_hWnd, GCL_HCURSOR, 0);
    ::SetCursor(::LoadCursor(nullptr, cursor));
}

void CursorFeedback(BOOL& crossShown, bool over)
{
    // Called on every pointer move, so the cursor is touched only when the state flips. The flag
    // is a BOOL, and the cast makes any nonzero value count as shown.
    if (over == bool(crossShown))
        return;
    crossShown = over;
    ShowStepCursor(over ? IDC_CROSS : IDC_ARROW);
}

// Images.

HBITMAP QuestionImage(const char* name) { return g_pCurQuestion ? g_pCurQuestion->GetImageByName(name) : nullptr; }

HBITMAP SharedImage(const char* path) { return g_pCurKM ? g_pCurKM->GetImage(path) : nullptr; }

// Hot-spots.

CButtonST* HotSpotImages(CFrame* frame, int x, int y, HBITMAP in, HBITMAP out, const HotSpotSpec& setup)
{
    auto* button = new CButtonST;
    // CRect takes right and bottom edges, so 5, 5 is no width and height. The rectangle only
    // places the top-left corner; SizeToContent gives the size, and needs the bitmaps set first.
    button->Create("", setup.style, CRect(x, y, 5, 5), frame, setup.id);
    button->SetBitmaps(std::move(in), 2, std::move(out), 2);
    button->SizeToContent();
    if (setup.tip)
        button->SetTooltipText(setup.tip, TRUE);
    button->m_pfnLDown = setup.click;
    button->m_pfnRButton = setup.rightButton;
    button->m_pfnHover = setup.hover;
    button->m_pfnDblClk = setup.doubleClick;
    button->m_pfnLUp = setup.release;
    button->m_pfnLeave = setup.leave;
    frame->m_controls.push_back(button);
    if (setup.blink)
        frame->m_blinkCtrls.push_back(button);
    return button;
}

CButtonST* HotSpot(CFrame* frame, int x, int y, const char* stem, const HotSpotSpec& setup)
{
    CString in = CString(stem) + "_in.jpg";
    CString out = CString(stem) + "_out.jpg";
    return HotSpotImages(frame, x, y, QuestionImage(in), QuestionImage(out), setup);
}

// Controls.

namespace {

CButtonEx* MakeButton(CFrame* frame, RECT rc, DWORD style, const char* caption, const CheckSpec& setup)
{
    auto* button = new CButtonEx;
    button->Create(setup.caption ? setup.caption : caption, style, rc, frame, setup.id);
    if (setup.checked)
        button->SendMessage(BM_SETCHECK, BST_CHECKED);
    // Attached after the initial check mark, so building a checked button cannot run the click
    // callback.
    button->m_pfnClick = setup.click;
    return button;
}

} // namespace

CButtonEx* CheckBox(CFrame* frame, RECT rc, const CheckSpec& setup)
{
    return MakeButton(frame, rc, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, "复选框", setup);
}

CButtonEx* RadioButton(CFrame* frame, RECT rc, const CheckSpec& setup)
{
    DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (setup.group ? WS_GROUP : 0);
    return MakeButton(frame, rc, style, "单选按钮", setup);
}

bool IsChecked(const CButtonEx* button) { return button && button->SendMessage(BM_GETCHECK) == BST_CHECKED; }

bool IsRadioButton(const CWnd* control)
{
    const auto* button = dynamic_cast<const CButtonEx*>(control);
    if (!button)
        return false;
    // Button types are numbers within the mask, not separate flags: BS_RADIOBUTTON is 4 and
    // BS_AUTORADIOBUTTON is 9, so testing a single bit would miss one or let a group box (7)
    // through.
    const DWORD type = button->GetStyle() & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

CEditEx* Edit(CFrame* frame, RECT rc, const EditSpec& setup)
{
    auto* edit = new CEditEx;
    edit->Create(setup.style, rc, frame, setup.id);
    edit->SetFont(g_pSimFont, TRUE);
    if (setup.text && *setup.text)
        edit->SetWindowText(setup.text);
    // The initial text is already in place, so filling the field does not reach this callback.
    edit->m_pfnChange = setup.change;
    edit->m_pfnEnter = setup.enter;
    return edit;
}

CEditEx* FocusHolder(CFrame* frame) { return Edit(frame, RECT { 0, 0, 1, 1 }, { .style = kEditMultiLine }); }

void TakeKeyFocus(CEditEx* holder)
{
    if (holder && holder->m_hWnd)
        holder->SetFocus();
}

CComboBox_Ex* Combo(CFrame* frame, RECT rc, const ComboSpec& setup)
{
    auto* combo = new CComboBox_Ex;
    combo->Create(setup.style, rc, frame, setup.id);
    for (const char* item : setup.items)
        combo->AddString(item);
    // The index refers to the items just added, so they must come first. The default style does
    // not sort, which keeps list order and index the same; -1 leaves nothing selected.
    if (setup.selected >= 0)
        combo->SetCurSel(setup.selected);
    combo->m_pfnSelChange = setup.selChange;
    combo->m_pfnEditChange = setup.editChange;
    combo->m_pfnSelEndOk = setup.selEndOk;
    return combo;
}

CScrollBarEx* ScrollBar(CFrame* frame, RECT rc, const ScrollSpec& setup)
{
    auto* bar = new CScrollBarEx;
    bar->Create(setup.style, rc, frame, setup.id);
    // The range precedes the position because Windows clamps a position to the range in force:
    // with max 200 and pos 150, the control's default range of 0 to 100 would cut the position to
    // 100.
    bar->SetScrollRange(0, setup.max, TRUE);
    bar->SetScrollPos(setup.pos, TRUE);
    bar->m_pfnVScroll = setup.vScroll;
    bar->m_pfnHScroll = setup.hScroll;
    return bar;
}

CSliderCtrlEx* Slider(CFrame* frame, RECT rc, const SliderSpec& setup)
{
    auto* slider = new CSliderCtrlEx;
    slider->Create(setup.style, rc, frame, setup.id);
    slider->SetRange(setup.min, setup.max, FALSE);
    slider->SetPos(setup.pos);
    slider->m_pfnRelease = setup.release;
    slider->m_pfnScroll = setup.scroll;
    return slider;
}

CSpinButtonCtrlEx* Spin(CFrame* frame, RECT rc, CEditEx* buddy, const SpinSpec& setup)
{
    auto* spin = new CSpinButtonCtrlEx;
    spin->Create(setup.style, rc, frame, setup.id);
    // With UDS_SETBUDDYINT the spin writes its position into the buddy's text, so the buddy must
    // be known before SetPos32 for the field to show the starting value.
    spin->SetBuddy(buddy);
    spin->SetRange32(setup.min, setup.max);
    spin->SetPos32(setup.pos);
    spin->m_pfnDelta = setup.delta;
    return spin;
}

// Typed text and keys.

bool TextIs(const CWnd* edit, Fold fold, std::initializer_list<const char*> variants)
{
    if (!edit)
        return false;
    CString text;
    edit->GetWindowText(text);
    // Only the field's text is folded, so variants must already be in the folded case: under
    // Fold::Lower a typed "ABC" equals "abc", but a variant written "Abc" never matches.
    if (fold == Fold::Lower)
        text.MakeLower();
    else if (fold == Fold::Upper)
        text.MakeUpper();
    for (const char* variant : variants)
        if (text == variant)
            return true;
    return false;
}

// The high bit of the SHORT means down, which makes it negative; the low bit is only the toggle
// state, so a lit Caps Lock that is not pressed gives 1 and counts as up. The state is that of the
// last message the thread took from its queue.
bool KeyHeld(int virtualKey) { return ::GetKeyState(virtualKey) < 0; }
bool CtrlHeld() { return KeyHeld(VK_CONTROL); }
bool ShiftHeld() { return KeyHeld(VK_SHIFT); }
bool AltHeld() { return KeyHeld(VK_MENU); }

// Menus.

namespace {
HMENU g_hOpenPopup = nullptr;
} // namespace

UINT PopupMenu(UINT resourceId, POINT client, UINT flags, std::initializer_list<MenuEdit> edits)
{
    return PopupMenuWith(resourceId, client, flags, std::vector<MenuEdit>(edits));
}

UINT PopupMenuWith(UINT resourceId, POINT client, UINT flags, const std::vector<MenuEdit>& edits)
{
    CFrame* frame = CurFrame();
    CMenu menu;
    // A missing step window, resource or sub-menu also returns 0, which callers cannot tell from a
    // dismissed menu.
    if (!frame || !menu.LoadMenu(resourceId))
        return 0;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return 0;
    // The resource is loaded afresh on each call, so these edits last for this showing only.
    for (const MenuEdit& edit : edits) {
        switch (edit.kind) {
        case MenuEdit::Grey:
            popup->EnableMenuItem(edit.command, MF_BYCOMMAND | MF_GRAYED);
            break;
        case MenuEdit::Check:
            popup->CheckMenuItem(edit.command, MF_BYCOMMAND | MF_CHECKED);
            break;
        case MenuEdit::Uncheck:
            popup->CheckMenuItem(edit.command, MF_BYCOMMAND | MF_UNCHECKED);
            break;
        case MenuEdit::Default:
            popup->SetDefaultItem(edit.command, FALSE);
            break;
        }
    }
    POINT screen = client;
    frame->ClientToScreen(&screen);
    // TrackPopupMenu runs its own message loop, in which another pop-up may open; saving and
    // restoring the handle lets OpenPopupMenu report the outer menu again once the inner one
    // closes.
    HMENU outer = g_hOpenPopup;
    g_hOpenPopup = *popup;
    // The menu stays on the simulated screen, the step window, as a menu stays on the screen.
    RECT simulated {};
    frame->GetWindowRect(&simulated);
    // The result is a command only when flags contain TPM_RETURNCMD, as the kMenu constants do.
    // The extra pixel is why MenuChosen passes a fixed point one higher: y = 300 goes in as 299
    // and opens at 300.
    UINT chosen = UINT(popup->TrackPopupMenu(flags, screen.x, screen.y + 1, frame, &simulated));
    g_hOpenPopup = outer;
    return chosen;
}

HMENU OpenPopupMenu() { return g_hOpenPopup; }

// Keyboard hooks.

CKeyHook::CKeyHook(HOOKPROC proc)
    : m_hHook(::SetWindowsHookEx(WH_KEYBOARD, proc, nullptr, ::GetCurrentThreadId()))
{
    // Registration happens even if the hook could not be set; m_hHook is then null and Remove does
    // nothing.
    RegisterWithCurrentQuestion(this);
}

CKeyHook::~CKeyHook() { Remove(); }

void CKeyHook::Remove()
{
    if (m_hHook)
        ::UnhookWindowsHookEx(m_hHook);
    // Cleared so that the destructor, after an earlier Remove, does not unhook the same handle
    // twice.
    m_hHook = nullptr;
}

CKeyHook* InstallKeyHook(HOOKPROC proc) { return new CKeyHook(proc); }
