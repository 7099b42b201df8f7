#include "engine/question_rules.h"

#include "engine/image_drag.h"
#include "engine/rule_book.h"
#include "engine/trans_wnd.h"
#include "engine/two_draw.h"
#include "platform/wnd/menus/popup_menu.h"
#include "state/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

CRuleBook* BookOf(const CFrameMgr* question) { return question ? question->m_rules.get() : nullptr; }

CRuleBook* EnsureBook(CFrameMgr* question)
{
    if (!question->m_rules)
        question->m_rules = std::make_unique<CRuleBook>();
    return question->m_rules.get();
}

bool ModsHeld(unsigned mods)
{
    if ((mods & kOrDemo) && g_bDemoMode)
        return true;
    const bool shiftWaived = (mods & kShiftOrDemo) && g_bDemoMode;
    return (!(mods & kCtrl) || CtrlHeld()) && (!(mods & kShift) || shiftWaived || ShiftHeld())
        && (!(mods & kAlt) || AltHeld());
}

int PositionOf(CWnd* control)
{
    if (auto* bar = dynamic_cast<CScrollBarEx*>(control))
        return bar->GetScrollPos();
    if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control))
        return slider->GetPos();
    if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control))
        return spin->GetPos(); // the whole result: a text out of range sets the error word
    return -1;
}

void Follow(const Lead& lead, int step)
{
    CFrameMgr* question = g_pCurQuestion;
    if (!question)
        return;
    if (lead.method > 0)
        question->RecordMethod(MethodStepOf(lead, step), lead.method);
    switch (lead.move) {
    case Lead::Stay:
        break;
    case Lead::Next:
        question->NextStep();
        break;
    case Lead::To:
        question->GotoStep(lead.step);
        break;
    case Lead::Timer:
        StartNextStepTimer();
        break;
    }
}

// Whether a result does anything: records a method or shows another step.
bool Acts(const Lead& lead) { return lead.method > 0 || lead.move != Lead::Stay; }

// Whether the row waits for this action; pt is where the pointer stood on the step window when it came.
bool Matches(const StepRule& row, On on, CWnd* raiser, UINT key, POINT pt)
{
    const Rule& rule = row.rule;
    if (rule.on != on)
        return false;
    switch (on) {
    case On::Click:
    case On::Hover:
    case On::Leave:
    case On::HotSpotDoubleClick:
    case On::HotSpotRightButton:
        return raiser == row.button && ModsHeld(rule.mods) && InArea(rule, pt);
    case On::PanelItem:
        return raiser == rule.control && ModsHeld(rule.mods);
    case On::Change:
        return raiser == rule.control;
    case On::Key:
        return key == rule.key && ModsHeld(rule.mods) && (!(rule.mods & kKeyDown) || KeyHeld(int(key)));
    default:
        return ModsHeld(rule.mods) && InArea(rule, pt);
    }
}

bool GatesHold(const Rule& rule)
{
    for (const Gate& gate : rule.when)
        if (!GateHolds(gate))
            return false;
    return true;
}

bool MenuChosen(const MenuChoice& menu, POINT pt)
{
    POINT at = menu.at ? *menu.at : pt;
    // PopupMenu opens one pixel below the point it is given; a fixed point stands where it is written.
    if (menu.at)
        --at.y;
    UINT chosen = PopupMenuWith(menu.resource, at, menu.flags, menu.edits);
    for (UINT command : menu.commands)
        if (chosen == command)
            return ModsHeld(menu.mods);
    return false;
}

bool IsDragRow(On on) { return on == On::Drag || on == On::Draw || on == On::Select; }

bool Waived(int above) { return g_strict > above; }

bool StartsAt(const Rule& rule, POINT pt)
{
    return ModsHeld(rule.mods) && (InDragStart(rule, pt) || Waived(rule.strict.start));
}

bool DropsAt(const Rule& rule, POINT pt) { return InArea(rule, pt) || Waived(rule.strict.drop); }

int OnOverlayDone(CWnd*);

void DrawFigure(CDC* dc)
{
    CRuleBook* book = BookOf(g_pCurQuestion);
    if (!book || book->m_overlayRow >= book->m_rows.size())
        return;
    const DragOf& drag = *book->m_rows[book->m_overlayRow].rule.drag;
    const POINT s = drag.anchor;
    const POINT c = CursorInStep();
    CPen pen(PS_SOLID, drag.penWidth, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    switch (drag.figure) {
    case Figure::Line:
        dc->MoveTo(s);
        dc->LineTo(c);
        break;
    case Figure::Rectangle:
        dc->MoveTo(s);
        dc->LineTo(s.x, c.y);
        dc->LineTo(c.x, c.y);
        dc->LineTo(c.x, s.y);
        dc->LineTo(s);
        break;
    case Figure::Ellipse:
        // An arc that starts and ends at one point draws the whole ellipse.
        dc->Arc(s.x, s.y, c.x, c.y, (s.x + c.x) / 2, c.y, (s.x + c.x) / 2, c.y);
        break;
    }
    dc->SelectObject(old);
}

// A press that starts the row's drag: the image drag takes the mouse, an overlay is put over the step.
void StartDrag(CRuleBook& book, size_t index, const StepRule& row, CPoint pt)
{
    CFrame* frame = CurFrame();
    const DragOf& drag = *row.rule.drag;
    switch (row.rule.on) {
    case On::Drag:
        book.m_drags[index]->Begin(pt);
        book.m_cross[row.step] = FALSE;
        break;
    case On::Draw: {
        auto* overlay = new CTwoDraw;
        overlay->m_ptStart = drag.anchor;
        overlay->Create(frame);
        overlay->m_pfnDraw = DrawFigure;
        overlay->m_ptTarget = drag.target;
        overlay->m_pfnDone = OnOverlayDone;
        book.m_overlayRow = index;
        overlay->ShowWindow(SW_SHOW);
        break;
    }
    case On::Select: {
        auto* overlay = new CTransWnd(frame);
        overlay->m_ptAnchor = drag.anchor;
        overlay->CreateOverlay(RECT { 0, 0, CTwoDraw::kWidth, CTwoDraw::kHeight });
        overlay->m_ptTarget = drag.target;
        overlay->m_pfnDone = OnOverlayDone;
        book.m_overlayRow = index;
        overlay->ShowWindow(SW_SHOW);
        break;
    }
    default:
        break;
    }
}

// A drag row's part in a press or a release; true when the row led on.
bool DragEvent(CRuleBook& book, size_t index, const StepRule& row, On on)
{
    const CPoint pt = CursorInStep();
    const bool right = row.rule.drag->rightButton;
    if (on == (right ? On::RightPress : On::Press)) {
        if (StartsAt(row.rule, pt) && GatesHold(row.rule))
            StartDrag(book, index, row, pt);
        return false;
    }
    CImageDrag* drag = row.rule.on == On::Drag ? book.m_drags[index] : nullptr;
    if (on != (right ? On::RightRelease : On::Release) || !drag || !drag->m_bDragging)
        return false;
    drag->End();
    if (!DropsAt(row.rule, pt))
        return false;
    Follow(row.rule.lead, row.step);
    return true;
}

// A press that showed the next step while the button stays down: where that step drags an image from
// the pressed point (a press on an icon selects it, the next step drags it), the drag goes on from this
// press, as the same gesture does on a desktop, rather than waiting for a second press. A demonstration
// presses again as its script says.
void CarryPressIntoDrag(CRuleBook& book, int step, CPoint pt)
{
    if (g_bDemoMode)
        return;
    for (size_t i = 0; i < book.m_rows.size(); ++i) {
        const StepRule& row = book.m_rows[i];
        if (row.step == step && row.rule.on == On::Drag && !row.rule.drag->rightButton && StartsAt(row.rule, pt)
            && GatesHold(row.rule)) {
            StartDrag(book, i, row, pt);
            return;
        }
    }
}

// A press that showed another step, where that step takes a double-click at the pressed point (a press
// on an icon selects it, the next step opens it): the learner's next press on that step's window, within
// the double-click time and distance of this one, is taken as the step's double-click, as the window layer
// takes two presses on one window; the layer, which met the two presses on two windows, would pair a third
// press with the second as a double-click, and that one is taken back to the press it is. Whatever press
// comes first ends the carry, as does the double-click time running out. A press that a step window in
// double-click mode delivers late is known to start no double-click, and a demonstration presses as its
// script says.
struct CarriedClick {
    CarriedClick() = default;
    CarriedClick(const CarriedClick&) = delete;
    CarriedClick& operator=(const CarriedClick&) = delete;
    ~CarriedClick()
    {
        if (hook)
            ::UnhookWindowsHookEx(hook);
    }

    const CRuleBook* book { nullptr };
    int step { 0 }; // the step the press showed, and its window
    HWND window { nullptr };
    DWORD time { 0 }; // the last press's time and screen point
    POINT pt {};
    bool taken { false }; // the second press was taken as the double-click
    HHOOK hook { nullptr }; // sees each message taken from the queue while the carry lasts
};

std::unique_ptr<CarriedClick> g_carried;

// Whether a press lies within the double-click time and distance of an earlier one, as the window layer
// pairs two presses on one window.
bool WithinDoubleClick(DWORD time, POINT pt, const MSG& press)
{
    return press.time - time <= ::GetDoubleClickTime()
        && std::abs(press.pt.x - pt.x) <= ::GetSystemMetrics(SM_CXDOUBLECLK) / 2
        && std::abs(press.pt.y - pt.y) <= ::GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

bool IsButtonPress(UINT message)
{
    constexpr UINT kDouble = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    for (UINT down :
        { WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN })
        if (message == down || message == down + kDouble)
            return true;
    return false;
}

bool StillOnCarriedStep(const CarriedClick& carried)
{
    const CFrameMgr* question = g_pCurQuestion;
    return question && BookOf(question) == carried.book && question->m_nCurStep == carried.step;
}

// The first press taken after the carried one; true when the carry goes on (the second press was taken as
// the double-click and a third may follow).
bool TakeCarriedPress(CarriedClick& carried, MSG& msg)
{
    if (msg.hwnd != carried.window)
        return false;
    if (carried.taken) {
        if (msg.message == WM_LBUTTONDBLCLK)
            msg.message = WM_LBUTTONDOWN;
        return false;
    }
    if (msg.message != WM_LBUTTONDOWN || g_bDemoMode || !StillOnCarriedStep(carried)
        || !WithinDoubleClick(carried.time, carried.pt, msg))
        return false;
    msg.message = WM_LBUTTONDBLCLK;
    carried.taken = true;
    carried.time = msg.time;
    carried.pt = msg.pt;
    return true;
}

LRESULT OnMessageTaken(int code, WPARAM wParam, LPARAM lParam)
{
    CarriedClick* carried = g_carried.get();
    const HHOOK hook = carried ? carried->hook : nullptr;
    bool ends = false;
    if (code == HC_ACTION && carried) {
        MSG& msg = *reinterpret_cast<MSG*>(lParam);
        if (IsButtonPress(msg.message))
            ends = !TakeCarriedPress(*carried, msg);
        else
            ends = LONG(msg.time - carried->time) > LONG(::GetDoubleClickTime());
    }
    const LRESULT next = ::CallNextHookEx(hook, code, wParam, lParam);
    if (ends)
        g_carried.reset();
    return next;
}

// Whether a step window in double-click mode delivered the press now, once the double-click time had
// passed without a second one.
bool PressCameLate(CWnd* raiser)
{
    const auto* frame = dynamic_cast<const CFrame*>(raiser);
    return frame && frame->m_bDblClickMode;
}

void CarryPressIntoDoubleClick(const CRuleBook& book, const CFrameMgr& question, CWnd* raiser, CPoint pt)
{
    if (g_bDemoMode || PressCameLate(raiser))
        return;
    const int step = question.m_nCurStep;
    const CFrame* frame = question.StepFrame(step);
    const bool takes = std::any_of(book.m_rows.begin(), book.m_rows.end(), [&](const StepRule& row) {
        return row.step == step && row.rule.on == On::DoubleClick && InArea(row.rule, pt);
    });
    if (!frame || !takes)
        return;
    auto carried = std::make_unique<CarriedClick>();
    carried->book = &book;
    carried->step = step;
    carried->window = frame->m_hWnd;
    carried->time = ::GetMessageTime();
    const DWORD pos = ::GetMessagePos();
    carried->pt = { short(LOWORD(pos)), short(HIWORD(pos)) };
    carried->hook = ::SetWindowsHookEx(WH_GETMESSAGE, OnMessageTaken, nullptr, ::GetCurrentThreadId());
    if (carried->hook)
        g_carried = std::move(carried);
}

// The release over an overlay: the overlay is gone, and the drop decides.
int OnOverlayDone(CWnd*)
{
    CFrameMgr* question = g_pCurQuestion;
    CRuleBook* book = BookOf(question);
    if (!book || book->m_overlayRow >= book->m_rows.size())
        return 0;
    const StepRule row = book->m_rows[book->m_overlayRow];
    if (row.step != question->m_nCurStep || !DropsAt(row.rule, CursorInStep()))
        return 0;
    if (row.rule.drag->arrowAfter)
        ShowStepCursor(IDC_ARROW);
    Follow(row.rule.lead, row.step);
    return 0;
}

int Dispatch(On on, CWnd* raiser, UINT key = 0);

// Whether the pointer lies where an image drag shows the cross: its own boxes, else where the drag starts
// and where it drops.
bool OverCrossArea(const DragOf& drag, const Rule& rule, POINT pt)
{
    if (drag.crossOver.empty())
        return InDragStart(rule, pt) || InArea(rule, pt);
    return std::any_of(drag.crossOver.begin(), drag.crossOver.end(), [&](const Box& box) { return InBox(pt, box); });
}

// The pointer moving over the step window: a running image drag moves its picture; otherwise the cursor
// shows whether the pointer is over a hot area of the step's drag and pointer rows, and the step's move
// rows run.
int OnMove(CWnd* raiser)
{
    CFrameMgr* question = g_pCurQuestion;
    CRuleBook* book = BookOf(question);
    if (!book)
        return 0;
    const int step = question->m_nCurStep;
    const CPoint pt = CursorInStep();
    bool feedback = false;
    bool hot = false;
    for (size_t i = 0; i < book->m_rows.size(); ++i) {
        const StepRule& row = book->m_rows[i];
        if (row.step != step)
            continue;
        if (row.rule.on == On::Drag && book->m_drags[i]->m_bDragging) {
            book->m_drags[i]->Move();
            return 0;
        }
        if (row.rule.on == On::Pointer) {
            feedback = true;
            hot = hot || InArea(row.rule, pt) || Waived(row.rule.strict.start);
        } else if (row.rule.on == On::Drag && row.rule.drag->feedback) {
            feedback = true;
            hot = hot || OverCrossArea(*row.rule.drag, row.rule, pt)
                || (row.rule.drag->crossStays && book->m_cross[step]);
        }
    }
    if (feedback)
        CursorFeedback(book->m_cross[step], hot);
    return Dispatch(On::Move, raiser);
}

// What the pop-up panel rows of the step do besides their items: a right press in a row's area shows
// its panel at the pointer, any left press hides the step's panels.
void PanelEvent(const CRuleBook& book, int step, On on)
{
    if (on != On::Press && on != On::RightPress)
        return;
    const CPoint pt = CursorInStep();
    for (const StepRule& row : book.m_rows) {
        CWnd* panel = row.rule.panel;
        if (row.step != step || row.rule.on != On::PanelItem || !panel)
            continue;
        if (on == On::Press) {
            if (!row.rule.panelStays)
                panel->ShowWindow(SW_HIDE);
        } else if (InArea(row.rule, pt)) {
            RECT rc {};
            panel->GetWindowRect(&rc);
            POINT at = PanelPlace(pt, { rc.right - rc.left, rc.bottom - rc.top });
            panel->SetWindowPos(HWND {}, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            panel->ShowWindow(SW_SHOW);
        }
    }
}

// Runs the rows of the current step that wait for this action.
int Dispatch(On on, CWnd* raiser, UINT key)
{
    CFrameMgr* question = g_pCurQuestion;
    CRuleBook* book = BookOf(question);
    if (!book)
        return 0;
    const int step = question->m_nCurStep;
    const Matching matching = book->m_matching;
    // Every row sees the action where it came: a row that shows another step, or ends a demonstration
    // (the pointer read is then the system's, not the demonstration's), moves no later row's point.
    const CPoint pt = CursorInStep();
    PanelEvent(*book, step, on);
    bool acted = false;
    // Leads may build the next step and so add rows: walk by index over the rows there were.
    const size_t count = book->m_rows.size();
    const unsigned long menus = wnd::PopupMenu::TrackedCount();
    for (size_t i = 0; i < count; ++i) {
        if (g_pCurQuestion != question || BookOf(question) != book)
            break; // the question ended under a lead
        StepRule row = book->m_rows[i];
        if (row.step != step)
            continue;
        if (IsDragRow(row.rule.on)) {
            if (DragEvent(*book, i, row, on)) {
                if (matching == Matching::First)
                    break;
                acted = true;
            }
            continue;
        }
        if ((acted && row.rule.otherwise) || (acted && matching == Matching::First && Acts(row.rule.lead)))
            continue;
        if (!Matches(row, on, raiser, key, pt) || !GatesHold(row.rule))
            continue;
        if (row.rule.menu && !MenuChosen(*row.rule.menu, pt))
            continue;
        if (row.rule.on == On::PanelItem && row.rule.panel)
            row.rule.panel->ShowWindow(SW_HIDE);
        if (row.rule.effect)
            row.rule.effect(raiser);
        Follow(row.rule.lead, step);
        acted = acted || Acts(row.rule.lead) || row.rule.menu;
    }
    if (on == On::Press && g_pCurQuestion == question && BookOf(question) == book && question->m_nCurStep != step) {
        CarryPressIntoDrag(*book, question->m_nCurStep, pt);
        // A menu the press opened took the presses that chose from it: the next press is no second one.
        if (wnd::PopupMenu::TrackedCount() == menus)
            CarryPressIntoDoubleClick(*book, *question, raiser, pt);
    }
    return 0;
}

int OnPress(CWnd* raiser) { return Dispatch(On::Press, raiser); }
int OnRelease(CWnd* raiser) { return Dispatch(On::Release, raiser); }
int OnDoubleClick(CWnd* raiser) { return Dispatch(On::DoubleClick, raiser); }
int OnRightPress(CWnd* raiser) { return Dispatch(On::RightPress, raiser); }
int OnRightRelease(CWnd* raiser) { return Dispatch(On::RightRelease, raiser); }
int OnClick(CWnd* raiser) { return Dispatch(On::Click, raiser); }
int OnPanelItem(CWnd* raiser) { return Dispatch(On::PanelItem, raiser); }
int OnHover(CWnd* raiser) { return Dispatch(On::Hover, raiser); }
int OnLeave(CWnd* raiser) { return Dispatch(On::Leave, raiser); }
int OnHotSpotDoubleClick(CWnd* raiser) { return Dispatch(On::HotSpotDoubleClick, raiser); }
int OnHotSpotRightButton(CWnd* raiser) { return Dispatch(On::HotSpotRightButton, raiser); }
int OnChange(CWnd* raiser) { return Dispatch(On::Change, raiser); }
void OnKey(int key, int, int) { Dispatch(On::Key, nullptr, UINT(key)); }

void HookControl(CWnd* control)
{
    if (auto* combo = dynamic_cast<CComboBox_Ex*>(control))
        combo->m_pfnSelChange = OnChange;
    else if (auto* button = dynamic_cast<CButtonEx*>(control))
        button->m_pfnClick = OnChange;
    else if (auto* bar = dynamic_cast<CScrollBarEx*>(control))
        bar->m_pfnVScroll = bar->m_pfnHScroll = OnChange;
    else if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control))
        slider->m_pfnRelease = OnChange;
    else if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control))
        spin->m_pfnDelta = OnChange;
    else if (auto* edit = dynamic_cast<CEditEx*>(control))
        edit->m_pfnChange = OnChange;
}

void HookStepSlot(CFrame* frame, const Rule& rule)
{
    switch (rule.on) {
    case On::Press:
        frame->m_pfnStepLDown = OnPress;
        break;
    case On::Release:
        frame->m_pfnStepLUp = OnRelease;
        break;
    case On::DoubleClick:
        frame->m_pfnStepDblClk = OnDoubleClick;
        break;
    case On::RightPress:
        frame->m_pfnStepRDown = OnRightPress;
        break;
    case On::RightRelease:
        frame->m_pfnStepRUp = OnRightRelease;
        break;
    case On::Drag:
    case On::Draw:
    case On::Select:
        if (rule.drag && rule.drag->rightButton) {
            frame->m_pfnStepRDown = OnRightPress;
            frame->m_pfnStepRUp = OnRightRelease;
        } else {
            frame->m_pfnStepLDown = OnPress;
            frame->m_pfnStepLUp = OnRelease;
        }
        frame->m_pfnStepMove = OnMove;
        break;
    case On::Pointer:
    case On::Move:
        frame->m_pfnStepMove = OnMove;
        break;
    case On::PanelItem:
        frame->m_pfnStepRDown = OnRightPress;
        frame->m_pfnStepLDown = OnPress;
        break;
    default:
        break;
    }
}

// The drag of an image-drag row, made when its step is built; the question owns it.
CImageDrag* MakeImageDrag(const DragOf& drag)
{
    const bool withImage = drag.imageSize.cx > 0 && drag.imageSize.cy > 0;
    return new CImageDrag({ .imageSize = drag.imageSize,
        .image = drag.image,
        .withImage = withImage,
        .mask = drag.mask,
        .rightButton = drag.rightButton });
}

bool SameHotSpot(const HotSpotAt& a, const HotSpotAt& b)
{
    return a.x == b.x && a.y == b.y && std::string(a.stem) == b.stem;
}

CWnd* HotSpotFor(CRuleBook& book, CFrame* frame, int step, const HotSpotAt& at)
{
    for (const StepRule& row : book.m_rows)
        if (row.step == step && row.button && SameHotSpot(row.rule.hotSpot, at))
            return row.button;
    HBITMAP in = HotSpotImage(HotSpotPicture(at, true));
    HBITMAP out = HotSpotImage(HotSpotPicture(at, false));
    return HotSpotImages(frame, at.x, at.y, std::move(in), std::move(out),
        { .click = at.asPress ? OnPress : OnClick,
            .blink = at.blink,
            .tip = at.tip,
            .rightButton = OnHotSpotRightButton,
            .hover = OnHover,
            .doubleClick = OnHotSpotDoubleClick,
            .leave = OnLeave,
            .style = at.style,
            .id = at.id });
}

// A button made elsewhere (a shell menu's item): the row's slot of it only, so that its other slots stay.
CWnd* HookButton(const Rule& rule)
{
    auto* button = dynamic_cast<CButtonST*>(rule.control);
    if (!button)
        return nullptr;
    switch (rule.on) {
    case On::Click:
        button->m_pfnLDown = OnClick;
        break;
    case On::PanelItem:
        button->m_pfnLDown = OnPanelItem;
        break;
    case On::Hover:
        button->m_pfnHover = OnHover;
        break;
    case On::Leave:
        button->m_pfnLeave = OnLeave;
        break;
    case On::HotSpotDoubleClick:
        button->m_pfnDblClk = OnHotSpotDoubleClick;
        break;
    case On::HotSpotRightButton:
        button->m_pfnRButton = OnHotSpotRightButton;
        break;
    default:
        return nullptr;
    }
    return button;
}

// Reads one bound pair "[a,b]", "(a,b]", ... into inclusive pixel bounds.
void ReadRange(const char* text, int& low, int& high)
{
    char open = 0;
    char close = 0;
    int a = 0;
    int b = 0;
    if (!text || std::sscanf(text, " %c%d ,%d %c", &open, &a, &b, &close) != 4) {
        low = 1;
        high = 0; // an empty range: a table that cannot be read accepts nothing
        return;
    }
    low = open == '(' ? a + 1 : a;
    high = close == ')' ? b - 1 : b;
}

} // namespace

CRuleBook::~CRuleBook()
{
    if (g_carried && g_carried->book == this)
        g_carried.reset();
}

Box Span(const char* xRange, const char* yRange)
{
    Box box;
    ReadRange(xRange, box.left, box.right);
    ReadRange(yRange, box.top, box.bottom);
    return box;
}

int Act(const Lead& lead)
{
    if (CFrameMgr* question = g_pCurQuestion)
        Follow(lead, question->m_nCurStep);
    return 0;
}

bool LeadsOn(const Lead& lead, int step)
{
    switch (lead.move) {
    case Lead::Next:
    case Lead::Timer:
        return true;
    case Lead::To:
        return lead.step > step;
    case Lead::Stay:
        break;
    }
    return false;
}

int StepAfter(const Lead& lead, int step) { return lead.move == Lead::To ? lead.step : step + 1; }

int MethodStepOf(const Lead& lead, int step)
{
    if (lead.method <= 0)
        return 0;
    return lead.methodStep > 0 ? lead.methodStep : step;
}

bool RunsTimer(const Lead& lead) { return lead.move == Lead::Timer; }

POINT PanelPlace(POINT pointer, SIZE panel)
{
    return { pointer.x + panel.cx >= 800 ? pointer.x - panel.cx : pointer.x,
        pointer.y + panel.cy >= 600 ? pointer.y - panel.cy : pointer.y };
}

std::string HotSpotPicture(const HotSpotAt& at, bool hover)
{
    if (const char* named = hover ? at.in : at.out)
        return named;
    const std::string stem(at.stem ? at.stem : "");
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".jpg") == 0)
        return stem;
    return stem + (hover ? "_in.jpg" : "_out.jpg");
}

HBITMAP HotSpotImage(const std::string& name)
{
    if (name.find('\\') != std::string::npos)
        if (HBITMAP shared = SharedImage(name.c_str()))
            return shared;
    return QuestionImage(name.c_str());
}

CWnd* GateControl(const Gate& gate) { return gate.controlIn ? *gate.controlIn : gate.control; }

bool GateHolds(const Gate& gate)
{
    CWnd* control = GateControl(gate);
    switch (gate.test) {
    case Gate::Checked:
        return IsChecked(dynamic_cast<CButtonEx*>(control));
    case Gate::Unchecked: {
        auto* button = dynamic_cast<CButtonEx*>(control);
        return button && !IsChecked(button);
    }
    case Gate::Selected: {
        auto* combo = dynamic_cast<CComboBox_Ex*>(control);
        return combo && combo->GetCurSel() == gate.value;
    }
    case Gate::PosIs:
        return control && PositionOf(control) == gate.value;
    case Gate::PosAtLeast:
        return control && PositionOf(control) >= gate.value;
    case Gate::TextIs:
        if (!control)
            return false;
        for (const std::string& text : gate.texts)
            if (::TextIs(control, gate.fold, { text.c_str() }))
                return true;
        return false;
    }
    return false;
}

CWnd* FieldToTypeInto(const Gate& gate)
{
    constexpr int kMostArrowClicks = 20;
    auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(GateControl(gate));
    const bool position = gate.test == Gate::PosIs || gate.test == Gate::PosAtLeast;
    if (!spin || !position || !(spin->GetStyle() & UDS_SETBUDDYINT))
        return nullptr;
    return std::abs(short(LOWORD(DWORD(spin->GetPos()))) - gate.value) > kMostArrowClicks ? spin->GetBuddy() : nullptr;
}

bool InDragStart(const Rule& rule, POINT pt)
{
    if (!rule.drag || rule.drag->from.empty())
        return true;
    for (const Box& box : rule.drag->from)
        if (InBox(pt, box))
            return true;
    return false;
}

bool InArea(const Rule& rule, POINT pt)
{
    if (rule.except && InBox(pt, *rule.except))
        return false;
    if (rule.area.empty())
        return true;
    for (const Box& box : rule.area)
        if (InBox(pt, box))
            return true;
    return false;
}

namespace {

// Whether an edit's text must be replaced for a gate: it holds a text no accepted variant starts with.
bool MustBeReplaced(const Gate& gate)
{
    auto* edit = dynamic_cast<CEdit*>(GateControl(gate));
    if (gate.test != Gate::TextIs || !edit)
        return false;
    CString text;
    edit->GetWindowText(text);
    if (gate.fold == Fold::Lower)
        text.MakeLower();
    else if (gate.fold == Fold::Upper)
        text.MakeUpper();
    return !text.IsEmpty() && std::none_of(gate.texts.begin(), gate.texts.end(), [&text](const std::string& variant) {
        return variant.starts_with(text.str());
    });
}

// A name or text the learner must replace starts selected, with the focus, as a rename box does: the first
// typed character replaces it.
void SelectTextToReplace(const std::vector<Rule>& rows)
{
    for (const Rule& rule : rows)
        for (const Gate& gate : rule.when)
            if (MustBeReplaced(gate)) {
                GateControl(gate)->SetFocus();
                GateControl(gate)->SendMessage(EM_SETSEL, 0, -1);
                return;
            }
}

} // namespace

void Rules(CFrame* frame, int step, std::vector<Rule> rows, StepOptions options)
{
    if (!frame || !frame->m_pQuestion) {
        // A table handed to no step window would never run: the question could not be finished.
        std::fprintf(stderr, "studio: question %d: the rule table of step %d is given no step window\n",
            g_pCurQuestion ? g_pCurQuestion->m_nId : 0, step);
        std::abort();
    }
    CFrameMgr* question = frame->m_pQuestion;
    CRuleBook& book = *EnsureBook(question);
    if (options.matching == Matching::First)
        book.m_matching = Matching::First;
    if (options.doubleClickMode)
        frame->m_bDblClickMode = TRUE;
    SelectTextToReplace(rows);
    for (Rule& rule : rows) {
        CWnd* button = rule.hotSpot.stem ? HotSpotFor(book, frame, step, rule.hotSpot) : HookButton(rule);
        HookStepSlot(frame, rule);
        if (rule.on == On::Key)
            question->m_pfnKey = OnKey;
        if (rule.on == On::Change)
            HookControl(rule.control);
        if (IsDragRow(rule.on) && !rule.drag)
            rule.drag = DragOf {};
        if (rule.on == On::Drag)
            book.m_drags[book.m_rows.size()] = MakeImageDrag(*rule.drag);
        book.m_rows.push_back({ step, std::move(rule), button });
    }
}

void Rules(CFrame* frame, int step, std::vector<Rule> rows, Matching matching)
{
    Rules(frame, step, std::move(rows), StepOptions { .matching = matching });
}

const std::vector<StepRule>* RuleRecord(const CFrameMgr* question)
{
    CRuleBook* book = BookOf(question);
    return book ? &book->m_rows : nullptr;
}

bool StepTakesKey(const CFrameMgr* question, UINT key)
{
    if (!question || !question->m_pfnKey)
        return false;
    // A key callback of the class's own sees every key: what it takes is its own to say.
    const CRuleBook* book = BookOf(question);
    if (question->m_pfnKey != OnKey || !book)
        return true;
    return std::any_of(book->m_rows.begin(), book->m_rows.end(), [&](const StepRule& row) {
        return row.step == question->m_nCurStep && Matches(row, On::Key, nullptr, key, POINT {});
    });
}

void HoldStepMenu(CFrameMgr* question, int step, const std::type_info& kind, CObject* menu)
{
    if (question)
        EnsureBook(question)->m_stepMenus[{ std::type_index(kind), step }] = menu;
}

CObject* StepMenu(const CFrameMgr* question, int step, const std::type_info& kind)
{
    const CRuleBook* book = BookOf(question);
    if (!book)
        return nullptr;
    auto found = book->m_stepMenus.find({ std::type_index(kind), step });
    return found == book->m_stepMenus.end() ? nullptr : found->second;
}
