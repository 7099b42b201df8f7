#include "engine/question_kit.h"

#include "app/globals.h"
#include "data/km.h"
#include "platform/wnd/menus/cmenu.h"

// The current question, its step and the window of its step.

int CurStep() { return g_pCurQuestion ? g_pCurQuestion->m_nCurStep : 0; }

CFrame* CurFrame() { return g_pCurQuestion ? g_pCurQuestion->StepFrame(g_pCurQuestion->m_nCurStep) : nullptr; }

// The pointer.

CPoint CursorInStep()
{
    POINT pt {};
    GetSimCursorPos(&pt);
    if (CFrame* frame = CurFrame())
        frame->ScreenToClient(&pt);
    return CPoint(pt);
}

bool InBox(POINT pt, Box box) { return pt.x >= box.left && pt.x <= box.right && pt.y >= box.top && pt.y <= box.bottom; }

bool Near(POINT pt, POINT target, int tolerance)
{
    return InBox(pt, Box { target.x - tolerance, target.y - tolerance, target.x + tolerance, target.y + tolerance });
}

// Results.

int Right(int method)
{
    if (CFrameMgr* question = g_pCurQuestion) {
        question->RecordMethod(question->m_nCurStep, method);
        question->NextStep();
    }
    return 0;
}

int RightTo(int method, int step)
{
    if (CFrameMgr* question = g_pCurQuestion) {
        question->RecordMethod(question->m_nCurStep, method);
        question->GotoStep(step);
    }
    return 0;
}

int Pass() { return NextStepCallback(nullptr); }

int GoTo(int step)
{
    if (g_pCurQuestion)
        g_pCurQuestion->GotoStep(step);
    return 0;
}

// Images.

HBITMAP QuestionImage(const char* name) { return g_pCurQuestion ? g_pCurQuestion->GetImageByName(name) : nullptr; }

HBITMAP SharedImage(const char* path) { return g_pCurKM ? g_pCurKM->GetImage(path) : nullptr; }

// Hot-spots.

CButtonST* HotSpotImages(CFrame* frame, int x, int y, HBITMAP in, HBITMAP out, const HotSpotSpec& spec)
{
    auto* button = new CButtonST;
    button->Create("", spec.style, CRect(x, y, 5, 5), frame, spec.id);
    button->SetBitmaps(std::move(in), 2, std::move(out), 2);
    button->SizeToContent();
    if (spec.tip)
        button->SetTooltipText(spec.tip, TRUE);
    button->m_pfnLDown = spec.click;
    button->m_pfnRButton = spec.rightButton;
    button->m_pfnHover = spec.hover;
    button->m_pfnDblClk = spec.doubleClick;
    button->m_pfnLUp = spec.release;
    button->m_pfnLeave = spec.leave;
    frame->m_controls.push_back(button);
    if (spec.blink)
        frame->m_blinkCtrls.push_back(button);
    return button;
}

CButtonST* HotSpot(CFrame* frame, int x, int y, const char* stem, const HotSpotSpec& spec)
{
    CString in = CString(stem) + "_in.jpg";
    CString out = CString(stem) + "_out.jpg";
    return HotSpotImages(frame, x, y, QuestionImage(in), QuestionImage(out), spec);
}

// Controls.

namespace {

CButtonEx* MakeButton(CFrame* frame, RECT rc, DWORD style, const char* caption, const CheckSpec& spec)
{
    auto* button = new CButtonEx;
    button->Create(spec.caption ? spec.caption : caption, style, rc, frame, spec.id);
    if (spec.checked)
        button->SendMessage(BM_SETCHECK, BST_CHECKED);
    button->m_pfnClick = spec.click;
    return button;
}

} // namespace

CButtonEx* CheckBox(CFrame* frame, RECT rc, const CheckSpec& spec)
{
    return MakeButton(frame, rc, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, "复选框", spec);
}

CButtonEx* RadioButton(CFrame* frame, RECT rc, const CheckSpec& spec)
{
    DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (spec.group ? WS_GROUP : 0);
    return MakeButton(frame, rc, style, "单选按钮", spec);
}

bool IsChecked(const CButtonEx* button) { return button && button->SendMessage(BM_GETCHECK) == BST_CHECKED; }

CEditEx* Edit(CFrame* frame, RECT rc, const EditSpec& spec)
{
    auto* edit = new CEditEx;
    edit->Create(spec.style, rc, frame, spec.id);
    edit->SetFont(g_pSimFont, TRUE);
    if (spec.text && *spec.text)
        edit->SetWindowText(spec.text);
    edit->m_pfnChange = spec.change;
    edit->m_pfnEnter = spec.enter;
    return edit;
}

CEditEx* FocusHolder(CFrame* frame) { return Edit(frame, RECT { 0, 0, 1, 1 }, { .style = kEditMultiLine }); }

void TakeKeyFocus(CEditEx* holder)
{
    if (holder && holder->m_hWnd)
        holder->SetFocus();
}

CComboBox_Ex* Combo(CFrame* frame, RECT rc, const ComboSpec& spec)
{
    auto* combo = new CComboBox_Ex;
    combo->Create(spec.style, rc, frame, spec.id);
    for (const char* item : spec.items)
        combo->AddString(item);
    if (spec.selected >= 0)
        combo->SetCurSel(spec.selected);
    combo->m_pfnSelChange = spec.selChange;
    combo->m_pfnEditChange = spec.editChange;
    combo->m_pfnSelEndOk = spec.selEndOk;
    return combo;
}

CScrollBarEx* ScrollBar(CFrame* frame, RECT rc, const ScrollSpec& spec)
{
    auto* bar = new CScrollBarEx;
    bar->Create(spec.style, rc, frame, spec.id);
    bar->SetScrollRange(0, spec.max, TRUE);
    bar->SetScrollPos(spec.pos, TRUE);
    bar->m_pfnVScroll = spec.vScroll;
    bar->m_pfnHScroll = spec.hScroll;
    return bar;
}

CSliderCtrlEx* Slider(CFrame* frame, RECT rc, const SliderSpec& spec)
{
    auto* slider = new CSliderCtrlEx;
    slider->Create(spec.style, rc, frame, spec.id);
    slider->SetRange(spec.min, spec.max, FALSE);
    slider->SetPos(spec.pos);
    slider->m_pfnRelease = spec.release;
    slider->m_pfnScroll = spec.scroll;
    return slider;
}

CSpinButtonCtrlEx* Spin(CFrame* frame, RECT rc, CEditEx* buddy, const SpinSpec& spec)
{
    auto* spin = new CSpinButtonCtrlEx;
    spin->Create(spec.style, rc, frame, spec.id);
    spin->SetBuddy(buddy);
    spin->SetRange32(spec.min, spec.max);
    spin->SetPos32(spec.pos);
    spin->m_pfnDelta = spec.delta;
    return spin;
}

// Typed text and keys.

bool TextIs(const CWnd* edit, Fold fold, std::initializer_list<const char*> variants)
{
    if (!edit)
        return false;
    CString text;
    edit->GetWindowText(text);
    if (fold == Fold::Lower)
        text.MakeLower();
    else if (fold == Fold::Upper)
        text.MakeUpper();
    for (const char* variant : variants)
        if (text == variant)
            return true;
    return false;
}

bool KeyHeld(int virtualKey) { return ::GetKeyState(virtualKey) < 0; }
bool CtrlHeld() { return KeyHeld(VK_CONTROL); }
bool ShiftHeld() { return KeyHeld(VK_SHIFT); }
bool AltHeld() { return KeyHeld(VK_MENU); }

// Menus.

UINT PopupMenu(UINT resourceId, POINT client, UINT flags, std::initializer_list<MenuEdit> edits)
{
    CFrame* frame = CurFrame();
    CMenu menu;
    if (!frame || !menu.LoadMenu(resourceId))
        return 0;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return 0;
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
    return UINT(popup->TrackPopupMenu(flags, screen.x, screen.y + 1, frame));
}

// Keyboard hooks.

CKeyHook::CKeyHook(HOOKPROC proc)
    : m_hHook(::SetWindowsHookEx(WH_KEYBOARD, proc, nullptr, ::GetCurrentThreadId()))
{
    RegisterWithCurrentQuestion(this);
}

CKeyHook::~CKeyHook() { Remove(); }

void CKeyHook::Remove()
{
    if (m_hHook)
        ::UnhookWindowsHookEx(m_hHook);
    m_hHook = nullptr;
}

CKeyHook* InstallKeyHook(HOOKPROC proc) { return new CKeyHook(proc); }
