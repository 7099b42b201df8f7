#pragma once
// The widgets and queries the question classes CTMnnnn are written with: hot-spots, simulated controls,
// the pointer and the keys, pop-up menus, keyboard hooks. Most classes name them in rule tables
// (engine/question_rules.h); questions/kit/kit.h is the index a newcomer reads first. A class that needs a
// hand-written slot for a step a table cannot say keeps it as a plain function and ends it with a result
// of the tables: "return Act(MethodNext(1));".
//
// Coordinates are client pixels of the step window; every box includes both of its bounds.

#include "engine/controls/button_ex.h"
#include "engine/controls/button_st.h"
#include "engine/controls/combo_box_ex.h"
#include "engine/controls/edit_ex.h"
#include "engine/controls/scroll_bar_ex.h"
#include "engine/controls/slider_ctrl_ex.h"
#include "engine/controls/spin_button_ctrl_ex.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "state/globals.h"

#include <initializer_list>
#include <vector>

// The current question, its step and the window of its step.

template <class Question> Question* Current() { return static_cast<Question*>(g_pCurQuestion); }
int CurStep();
CFrame* CurFrame();

// Where the pointer is, in client pixels of the current step window (the demonstration's cursor while
// one runs).

struct Box {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };
};
CPoint CursorInStep();
bool InBox(POINT pt, Box box); // left <= x <= right and top <= y <= bottom
bool Near(POINT pt, POINT target, int tolerance); // within tolerance in both directions, bounds included
// The points within tolerance of centre in both directions, bounds included: "(72, 182) ± 15".
Box Around(POINT centre, int tolerance);

// Cursor feedback on the current step window. ShowStepCursor takes the window class's cursor away, so that
// the cursor set here stays while the pointer moves (the class cursor is not put back), and shows the
// cross (IDC_CROSS) or the arrow (IDC_ARROW). CursorFeedback changes it once per crossing: the cross when
// the pointer comes over the hot area with crossShown clear, the arrow when it leaves with crossShown set;
// crossShown is the caller's flag and follows.
void ShowStepCursor(UINT_PTR cursor);
void CursorFeedback(BOOL& crossShown, bool over);

// Images: the question's own (with the shared pack "share" behind them), or a shared pack's by its path.

HBITMAP QuestionImage(const char* name);
HBITMAP SharedImage(const char* path);

// A hot-spot: the images stem + "_in.jpg" (hover and pressed) and stem + "_out.jpg" (at rest), with its
// top-left corner at (x, y) and its size from the "in" image; added to the step window's controls and,
// when it blinks, to its blink list.

constexpr DWORD kHotSpotStyle = 0x54000000; // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS
constexpr DWORD kHotSpotCheckStyle = 0x54000002; // the same with BS_CHECKBOX: stays pressed while checked

struct HotSpotSpec {
    WndCallback click { nullptr }; // left press
    bool blink { false };
    const char* tip { nullptr };
    WndCallback rightButton { nullptr }; // right press and release
    WndCallback hover { nullptr };
    WndCallback doubleClick { nullptr };
    WndCallback release { nullptr };
    WndCallback leave { nullptr };
    DWORD style { kHotSpotStyle };
    UINT id { 1001 };
};
CButtonST* HotSpot(CFrame* frame, int x, int y, const char* stem, const HotSpotSpec& setup = {});
CButtonST* HotSpotImages(CFrame* frame, int x, int y, HBITMAP in, HBITMAP out, const HotSpotSpec& setup = {});

// Simulated controls, each with the style and id the question tables use unless told otherwise.

struct CheckSpec {
    bool checked { false };
    WndCallback click { nullptr };
    bool group { false }; // a radio button that starts a new group
    const char* caption { nullptr }; // "复选框" or "单选按钮" by default
    UINT id { 1001 };
};
CButtonEx* CheckBox(CFrame* frame, RECT rc, const CheckSpec& setup = {});
CButtonEx* RadioButton(CFrame* frame, RECT rc, const CheckSpec& setup = {});
bool IsChecked(const CButtonEx* button);
// Whether control is an option (radio) button: a click chooses it, and only choosing another of its group
// clears it.
bool IsRadioButton(const CWnd* control);

constexpr DWORD kEditText = 0x50010080; // WS_TABSTOP | ES_AUTOHSCROLL
constexpr DWORD kEditMultiLine = 0x50010004; // WS_TABSTOP | ES_MULTILINE
constexpr DWORD kEditPlain = 0x50010000;
constexpr DWORD kEditPassword = 0x50010020;

struct EditSpec {
    const char* text { "" };
    WndCallback change { nullptr };
    WndCallback enter { nullptr };
    DWORD style { kEditText };
    UINT id { 1 };
};
CEditEx* Edit(CFrame* frame, RECT rc, const EditSpec& setup = {});
// A one-pixel field at the window's corner that holds the keyboard focus, so that key presses made over
// the screenshot pass through the step window's key filter; TakeKeyFocus gives it the focus.
CEditEx* FocusHolder(CFrame* frame);
void TakeKeyFocus(CEditEx* holder);

struct ComboSpec {
    std::vector<const char*> items {};
    int selected { -1 };
    WndCallback selChange { nullptr };
    WndCallback editChange { nullptr };
    WndCallback selEndOk { nullptr };
    DWORD style { 0x50210002 }; // WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN
    UINT id { 1005 };
};
CComboBox_Ex* Combo(CFrame* frame, RECT rc, const ComboSpec& setup);

struct ScrollSpec {
    int max { 0 };
    int pos { 0 };
    WndCallback vScroll { nullptr };
    WndCallback hScroll { nullptr };
    DWORD style { 0x50000003 }; // SBS_VERT | SBS_LEFTALIGN
    UINT id { 1004 };
};
CScrollBarEx* ScrollBar(CFrame* frame, RECT rc, const ScrollSpec& setup);

struct SliderSpec {
    int min { 0 };
    int max { 0 };
    int pos { 0 };
    WndCallback release { nullptr };
    WndCallback scroll { nullptr };
    DWORD style { 0x50000000 };
    UINT id { 1002 };
};
CSliderCtrlEx* Slider(CFrame* frame, RECT rc, const SliderSpec& setup);

struct SpinSpec {
    int min { 0 };
    int max { 100 };
    int pos { 0 };
    WndCallback delta { nullptr };
    DWORD style { 0x50000002 }; // UDS_SETBUDDYINT
    UINT id { 1001 };
};
CSpinButtonCtrlEx* Spin(CFrame* frame, RECT rc, CEditEx* buddy, const SpinSpec& setup);

// Typed text: the edit's whole text, folded on ASCII letters only where the table says so, equal to one of
// the variants byte for byte (nothing is trimmed).

enum class Fold { Exact, Lower, Upper };
bool TextIs(const CWnd* edit, Fold fold, std::initializer_list<const char*> variants);

// Keys: a modifier is held while its key is down.

bool CtrlHeld();
bool ShiftHeld();
bool AltHeld();
bool KeyHeld(int virtualKey);

// A context menu: sub-menu 0 of a menu resource, opened one pixel below a client point of the current
// step window; the chosen command, or 0 when the menu is dismissed.

constexpr UINT kMenuBelow = 0x182; // TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON
constexpr UINT kMenuAbove = 0x1A2; // and TPM_BOTTOMALIGN: taskbar menus
constexpr UINT kMenuAboveLeft = 0x1AA; // and TPM_RIGHTALIGN
constexpr UINT kMenuCentred = 0x192; // TPM_VCENTERALIGN

struct MenuEdit {
    enum Kind { Grey, Check, Uncheck, Default };
    Kind kind { Grey };
    UINT command { 0 };
};
UINT PopupMenu(UINT resourceId, POINT client, UINT flags = kMenuBelow, std::initializer_list<MenuEdit> edits = {});
UINT PopupMenuWith(UINT resourceId, POINT client, UINT flags, const std::vector<MenuEdit>& edits);
// The menu PopupMenu shows now (nullptr when none): a tester chooses its items by command.
HMENU OpenPopupMenu();

// A keyboard hook of the user-interface thread for keys no window sees (Print Screen). The question owns
// it: Remove takes it out, and so does the question's end.

class CKeyHook : public CObject {
public:
    explicit CKeyHook(HOOKPROC proc);
    ~CKeyHook() override;
    void Remove();

    HHOOK m_hHook { nullptr };
};
CKeyHook* InstallKeyHook(HOOKPROC proc);
