#include "engine/question_rules.h"

#include "engine/image_drag.h"
#include "engine/trans_wnd.h"
#include "engine/two_draw.h"
#include "state/settings.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The rows of one question, owned by it: it goes with the question.
class CRuleBook : public CObject {
public:
    explicit CRuleBook(const CFrameMgr* question)
        : m_pQuestion(question)
    {
        Books()[question] = this;
    }
    ~CRuleBook() override { Books().erase(m_pQuestion); }

    static std::map<const CFrameMgr*, CRuleBook*>& Books()
    {
        static std::map<const CFrameMgr*, CRuleBook*> books;
        return books;
    }

    const CFrameMgr* m_pQuestion;
    std::vector<StepRule> m_rows;
    Matching m_matching { Matching::Every };
    std::map<size_t, CImageDrag*> m_drags; // the drag of each image-drag row, by row; the question owns them
    std::map<int, BOOL> m_cross; // each step window's cross-cursor flag, by step
    size_t m_overlayRow { 0 }; // the row whose overlay runs
};

CRuleBook* BookOf(const CFrameMgr* question)
{
    auto& books = CRuleBook::Books();
    auto found = books.find(question);
    return found == books.end() ? nullptr : found->second;
}

CRuleBook* EnsureBook(CFrameMgr* question)
{
    if (CRuleBook* book = BookOf(question))
        return book;
    auto* book = new CRuleBook(question);
    question->AdoptObject(book);
    return book;
}

bool ModsHeld(unsigned mods)
{
    return (!(mods & kCtrl) || CtrlHeld()) && (!(mods & kShift) || ShiftHeld()) && (!(mods & kAlt) || AltHeld());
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
    switch (lead.kind) {
    case Lead::Nothing:
        break;
    case Lead::Next:
        question->RecordMethod(step, lead.method);
        question->NextStep();
        break;
    case Lead::To:
        question->RecordMethod(step, lead.method);
        question->GotoStep(lead.step);
        break;
    case Lead::Back:
        question->GotoStep(lead.step);
        break;
    case Lead::Advance:
        question->NextStep();
        break;
    case Lead::Timer:
        question->RecordMethod(step, lead.method);
        StartNextStepTimer();
        break;
    case Lead::Literal:
        question->RecordMethod(lead.step, lead.method);
        question->NextStep();
        break;
    }
}

bool Matches(const StepRule& row, On on, CWnd* raiser, UINT key)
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
        return raiser == row.button && InArea(rule, CursorInStep());
    case On::Change:
        return raiser == rule.control;
    case On::Key:
        return key == rule.key && ModsHeld(rule.mods);
    default:
        return ModsHeld(rule.mods) && InArea(rule, CursorInStep());
    }
}

bool GatesHold(const Rule& rule)
{
    for (const Gate& gate : rule.when)
        if (!GateHolds(gate))
            return false;
    return true;
}

bool MenuChosen(const MenuChoice& menu)
{
    POINT at = menu.at ? *menu.at : POINT(CursorInStep());
    // PopupMenu opens one pixel below the point it is given; a fixed point stands where it is written.
    if (menu.at)
        --at.y;
    UINT chosen = PopupMenuWith(menu.resource, at, menu.flags, menu.edits);
    for (UINT command : menu.commands)
        if (chosen == command)
            return true;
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
    if (on == On::Press) {
        if (StartsAt(row.rule, pt) && GatesHold(row.rule))
            StartDrag(book, index, row, pt);
        return false;
    }
    CImageDrag* drag = row.rule.on == On::Drag ? book.m_drags[index] : nullptr;
    if (on != On::Release || !drag || !drag->m_bDragging)
        return false;
    drag->End();
    if (!DropsAt(row.rule, pt))
        return false;
    Follow(row.rule.lead, row.step);
    return true;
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

// The pointer moving over the step window: a running image drag moves its picture; otherwise the cursor
// shows whether the pointer is over a hot area of the step's drag and pointer rows.
int OnMove(CWnd*)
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
            hot = hot || InDragStart(row.rule, pt) || InArea(row.rule, pt);
        }
    }
    if (feedback)
        CursorFeedback(book->m_cross[step], hot);
    return 0;
}

// Runs the rows of the current step that wait for this action.
int Dispatch(On on, CWnd* raiser, UINT key = 0)
{
    CFrameMgr* question = g_pCurQuestion;
    CRuleBook* book = BookOf(question);
    if (!book)
        return 0;
    const int step = question->m_nCurStep;
    const Matching matching = book->m_matching;
    // Leads may build the next step and so add rows: walk by index over the rows there were.
    const size_t count = book->m_rows.size();
    for (size_t i = 0; i < count; ++i) {
        if (g_pCurQuestion != question || BookOf(question) != book)
            break; // the question ended under a lead
        StepRule row = book->m_rows[i];
        if (row.step != step)
            continue;
        if (IsDragRow(row.rule.on)) {
            if (DragEvent(*book, i, row, on) && matching == Matching::First)
                break;
            continue;
        }
        if (!Matches(row, on, raiser, key) || !GatesHold(row.rule))
            continue;
        if (row.rule.menu && !MenuChosen(*row.rule.menu))
            continue;
        if (row.rule.closes)
            row.rule.closes(raiser);
        Follow(row.rule.lead, step);
        if (matching == Matching::First)
            break;
    }
    return 0;
}

int OnPress(CWnd* raiser) { return Dispatch(On::Press, raiser); }
int OnRelease(CWnd* raiser) { return Dispatch(On::Release, raiser); }
int OnDoubleClick(CWnd* raiser) { return Dispatch(On::DoubleClick, raiser); }
int OnRightPress(CWnd* raiser) { return Dispatch(On::RightPress, raiser); }
int OnRightRelease(CWnd* raiser) { return Dispatch(On::RightRelease, raiser); }
int OnClick(CWnd* raiser) { return Dispatch(On::Click, raiser); }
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

void HookStepSlot(CFrame* frame, On on)
{
    switch (on) {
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
        frame->m_pfnStepLDown = OnPress;
        frame->m_pfnStepLUp = OnRelease;
        frame->m_pfnStepMove = OnMove;
        break;
    case On::Pointer:
        frame->m_pfnStepMove = OnMove;
        break;
    default:
        break;
    }
}

// The drag of an image-drag row, made when its step is built; the question owns it.
CImageDrag* MakeImageDrag(const DragOf& drag)
{
    const bool withImage = drag.imageSize.cx > 0 && drag.imageSize.cy > 0;
    return new CImageDrag(
        { .imageSize = drag.imageSize, .image = drag.image, .withImage = withImage, .mask = drag.mask });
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
        { .click = OnClick,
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

Box Span(const char* xRange, const char* yRange)
{
    Box box;
    ReadRange(xRange, box.left, box.right);
    ReadRange(yRange, box.top, box.bottom);
    return box;
}

bool LeadsOn(const Lead& lead, int step)
{
    switch (lead.kind) {
    case Lead::Next:
    case Lead::Advance:
    case Lead::Timer:
    case Lead::Literal:
        return true;
    case Lead::To:
        return lead.step > step;
    default:
        return false;
    }
}

int StepAfter(const Lead& lead, int step) { return lead.kind == Lead::To ? lead.step : step + 1; }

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

bool GateHolds(const Gate& gate)
{
    switch (gate.test) {
    case Gate::Checked:
        return IsChecked(dynamic_cast<CButtonEx*>(gate.control));
    case Gate::Unchecked:
        return !IsChecked(dynamic_cast<CButtonEx*>(gate.control));
    case Gate::Selected: {
        auto* combo = dynamic_cast<CComboBox_Ex*>(gate.control);
        return combo && combo->GetCurSel() == gate.value;
    }
    case Gate::PosIs:
        return PositionOf(gate.control) == gate.value;
    case Gate::PosAtLeast:
        return PositionOf(gate.control) >= gate.value;
    case Gate::TextIs:
        if (!gate.control)
            return false;
        for (const std::string& text : gate.texts)
            if (::TextIs(gate.control, gate.fold, { text.c_str() }))
                return true;
        return false;
    }
    return false;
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
    auto* edit = dynamic_cast<CEdit*>(gate.control);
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
                gate.control->SetFocus();
                gate.control->SendMessage(EM_SETSEL, 0, -1);
                return;
            }
}

} // namespace

void Rules(CFrame* frame, int step, std::vector<Rule> rows, Matching matching)
{
    if (!frame || !frame->m_pQuestion)
        return;
    CFrameMgr* question = frame->m_pQuestion;
    CRuleBook& book = *EnsureBook(question);
    if (matching == Matching::First)
        book.m_matching = matching;
    SelectTextToReplace(rows);
    for (Rule& rule : rows) {
        CWnd* button = rule.hotSpot.stem ? HotSpotFor(book, frame, step, rule.hotSpot) : HookButton(rule);
        HookStepSlot(frame, rule.on);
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

const std::vector<StepRule>* RuleRecord(const CFrameMgr* question)
{
    CRuleBook* book = BookOf(question);
    return book ? &book->m_rows : nullptr;
}
