/*
 * Turns the open question's rule rows into shapes measured on the step window, and answers what
 * the planning and hint code asks of them: where a row acts, what is named there, which text to
 * type and which gates to mention. ReadRows fills q.rows from live windows, so the question must
 * be open when it runs. Names that come from a screen need that step in q.screens; before that,
 * lookups give an empty name. The free functions at the end work from a rule, gate or shape alone.
 */
#include "tools/mkcourse/question_reading.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/controls/ccontrols.h"
#include "tools/mkcourse/hint_quotes.h"

#include <algorithm>

namespace mkcourse {

namespace {

    bool OnTheStepWindow(On on)
    {
        return on == On::Press || on == On::Release || on == On::DoubleClick || on == On::RightPress
            || on == On::RightRelease || on == On::Drag || on == On::Draw || on == On::Select || on == On::Pointer
            || on == On::Move || on == On::PanelItem;
    }

    // A RECT's right and bottom lie just outside it, so plain differences give the size; BoxRect
    // adds one because a Box includes its edges.
    ScreenRect ToScreen(const RECT& rc) { return { rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top }; }

    // A shell menu's entry names its pictures in its text: the label its menu sheet draws on them.
    std::string ShellEntryName(const CourseTexts& texts, CWnd* entry)
    {
        // A null entry, or one whose window does not exist, leaves the stem empty and so gets no
        // name.
        CString stem;
        if (entry && entry->m_hWnd)
            entry->GetWindowText(stem);
        return stem.IsEmpty() ? "" : PictureLabel(texts, stem.str());
    }

} // namespace

std::vector<const RowShape*> QuestionReading::RowsOf(int step) const
{
    // The pointers lead into rows itself, as do the keys of PlannedStep::drawnAt, so nothing may
    // be added to or removed from rows while they are held.
    std::vector<const RowShape*> onStep;
    for (const RowShape& shape : rows)
        if (shape.row.step == step)
            onStep.push_back(&shape);
    return onStep;
}

// Measures against the frame of the question's current step, whichever step the row belongs to, so
// the result depends on where the question stands when this is called.
ScreenRect QuestionReading::InFrame(CWnd* wnd) const
{
    RECT rc {};
    wnd->GetWindowRect(&rc);
    question->StepFrame(question->m_nCurStep)->ScreenToClient(&rc);
    return ToScreen(rc);
}

const Spot* QuestionReading::SpotAt(int step, const ScreenRect& r) const
{
    // Looked up with find, since operator[] would add an unplanned step with null labels and the
    // next call would dereference them.
    auto found = screens.find(step);
    return found == screens.end() ? nullptr : found->second.labels->Naming(r);
}

std::string QuestionReading::NameAt(int step, const ScreenRect& r) const
{
    const Spot* spot = SpotAt(step, r);
    return spot ? spot->name : "";
}

std::string QuestionReading::NameOf(int step, CWnd* control) const
{
    return control ? NameAt(step, InFrame(control)) : "";
}

std::string QuestionReading::ThroughName(const RowShape& shape, size_t i) const
{
    // throughNames runs parallel to through, so i must be below the size of both.
    return !shape.throughNames[i].empty() ? shape.throughNames[i] : NameAt(shape.row.step, shape.through[i]);
}

POINT QuestionReading::PointOf(const RowShape& shape) const
{
    // A hot-spot whose click is a press on the step window is clicked where the press rows look.
    if (shape.button && shape.row.rule.on != On::Press)
        return Centre(*shape.button);
    // A hot-spot acted on by On::Press also comes this way: its control, if it has one, is taken
    // before its area.
    if (shape.control)
        return Centre(*shape.control);
    const Rule& rule = shape.row.rule;
    if (rule.area.empty())
        return { 400, 300 };
    // Only the first box offers a point, but the whole rule judges it. A box from (100,40) to
    // (179,59) offers (139,49); if InArea refuses that, its top left corner is used.
    const Box& b = rule.area.front();
    POINT centre { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    return InArea(rule, centre) ? centre : POINT { b.left, b.top };
}

std::string QuestionReading::TypedVariant(const Gate& gate) const
{
    if (gate.texts.empty())
        return "";
    // The form the task text asks for ("，。" rather than ",."), where the task quotes one of them.
    auto task = texts.tasks.find(id);
    // Empty variants are passed over while matching, and the order of gate.texts decides when the
    // task quotes several.
    if (task != texts.tasks.end())
        for (const std::string& variant : gate.texts)
            if (!variant.empty() && Quotes(task->second.text, variant))
                return variant;
    return gate.texts.front();
}

std::string QuestionReading::Fault(int step, const std::string& what) const
{
    return "question " + std::to_string(id) + ", step " + std::to_string(step) + ": " + what;
}

void ReadRows(QuestionReading& q)
{
    const std::vector<StepRule>* record = RuleRecord(q.question);
    // A question without a record yields no rows. The conditional makes a temporary copy of the
    // record, which lives until the loop ends.
    for (const StepRule& row : record ? *record : std::vector<StepRule> {}) {
        RowShape shape { .row = row };
        const HotSpotAt& at = row.rule.hotSpot;
        if (at.stem) {
            SIZE size = at.width > 0 && at.height > 0 ? SIZE { at.width, at.height } : kStandInButton;
            shape.button = ScreenRect { at.x, at.y, size.cx, size.cy };
            shape.caption = PictureLabel(q.texts, at.stem);
            // Set before the fallback below, so that a caption taken from the stem or tooltip is
            // not taken for a menu entry's label.
            shape.captionOfEntry = !shape.caption.empty();
            if (shape.caption.empty())
                shape.caption = EntryName(CaptionOfStem(at.stem, at.tip));
        }
        if (row.rule.control && row.rule.on != On::PanelItem) {
            shape.control = q.InFrame(row.rule.control);
            shape.controlName = ShellEntryName(q.texts, row.rule.control);
        }
        if (row.rule.on == On::PanelItem) // the item stands where the right press shows its panel
            shape.controlName = ShellEntryName(q.texts, row.rule.control);
        for (CWnd* on : row.rule.through) {
            shape.through.push_back(q.InFrame(on));
            shape.throughNames.push_back(ShellEntryName(q.texts, on));
        }
        // The row's own step window, not the current one InFrame measures against. inStep gets one
        // flag for each button of the way, then one for the control, so it can be one longer than
        // through.
        HWND step = q.question->StepFrame(row.step)->m_hWnd;
        for (CWnd* on : row.rule.through)
            shape.inStep.push_back(::IsChild(step, on->m_hWnd));
        if (row.rule.control)
            shape.inStep.push_back(::IsChild(step, row.rule.control->m_hWnd));
        // Past the first button (the Start button, a bar's title), each entry stands on a panel the way opens.
        std::vector<CWnd*> opened(
            row.rule.through.begin() + std::min<size_t>(1, row.rule.through.size()), row.rule.through.end());
        // A control reached without a way stands on no opened panel and is left out. For a way of
        // A, B and control C, opened holds B and C.
        if (row.rule.control && !row.rule.through.empty() && row.rule.on != On::PanelItem)
            opened.push_back(row.rule.control);
        // An entry whose parent is the step window itself adds no panel; two entries on one panel
        // add its rectangle twice.
        for (CWnd* entry : opened)
            if (CWnd* panel = entry->GetParent(); panel && panel->m_hWnd != step)
                shape.panels.push_back(q.InFrame(panel));
        q.rows.push_back(std::move(shape));
    }
}

std::optional<ScreenRect> ActedOn(const RowShape& shape)
{
    // The hot-spot wins over the control even for On::Press, where PointOf passes the hot-spot by.
    std::optional<ScreenRect> on = shape.button ? shape.button : shape.control;
    if (!on && !shape.row.rule.area.empty() && OnTheStepWindow(shape.row.rule.on))
        on = BoxRect(shape.row.rule.area.front());
    return on;
}

std::string CaptionOfStem(const std::string& stem, const char* tip)
{
    static const std::map<std::string, std::string> kCaptions { { "ok", "确定" }, { "ok1", "确定" }, { "ok2", "确定" },
        { "qx", "取消" }, { "qx1", "取消" }, { "qx2", "取消" }, { "cancel", "取消" }, { "app", "应用" },
        { "apply", "应用" }, { "yes", "是" }, { "no", "否" }, { "close", "关闭" }, { "next", "下一步" },
        { "back", "上一步" }, { "prev", "上一步" }, { "finish", "完成" }, { "help", "帮助" }, { "browse", "浏览" },
        { "start", "开始" }, { "save", "保存" }, { "open", "打开" } };
    // Only the prefix is dropped and the rest must match whole: "btn_ok1" finds "ok1", while
    // "btn_ok_in" finds nothing and falls to the tooltip.
    std::string word = stem.rfind("btn_", 0) == 0 ? stem.substr(4) : stem;
    auto found = kCaptions.find(word);
    if (found != kCaptions.end())
        return found->second;
    if (!tip || !*tip)
        return "";
    // A tooltip's first line names the button ("待机(S)\r\n\r\n将您的计算机…"); the rest explains it.
    const std::string text = tip;
    return text.substr(0, text.find_first_of("\r\n"));
}

bool ClearedByTheChosenRadio(const Rule& rule, const Gate& gate)
{
    // Without a radio button to be checked in the same rule, a gate that wants one clear is still
    // asked for.
    const bool choosesRadio = std::any_of(
        rule.when.begin(), rule.when.end(), [](const Gate& g) { return g.test == Gate::Checked && OnARadioButton(g); });
    return choosesRadio && gate.test == Gate::Unchecked && OnARadioButton(gate);
}

bool OnARadioButton(const Gate& gate)
{
    // The cast gives null for a missing control as well as for another class, so the style is read
    // only from a real button. The low four bits hold the button's type, which must be compared
    // whole.
    return dynamic_cast<CButton*>(GateControl(gate)) && (GateControl(gate)->GetStyle() & 0xF) == BS_AUTORADIOBUTTON;
}

bool AskedFor(const Rule& rule, const Gate& gate)
{
    // A gate without a control cannot be found already met here, so it is asked for.
    return !ClearedByTheChosenRadio(rule, gate) && !(GateControl(gate) && GateHolds(gate));
}

bool OnlyTheScrollBoxReaches(const CScrollBar& bar, int value)
{
    int low = 0;
    int high = 0;
    bar.GetScrollRange(&low, &high);
    // With a range of 0 to 10, 10 needs the scroll box and 9 does not; an empty range never does.
    return value >= high && high > low;
}

ScreenRect BoxRect(const Box& box) { return { box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1 }; }

POINT Centre(const ScreenRect& r) { return { r.x + r.width / 2, r.y + r.height / 2 }; }

} // namespace mkcourse
