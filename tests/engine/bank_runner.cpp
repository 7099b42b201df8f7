#include "tests/engine/bank_runner.h"

#include "engine/controls/button_ex.h"
#include "engine/controls/combo_box_ex.h"
#include "engine/controls/edit_ex.h"
#include "engine/controls/scroll_bar_ex.h"
#include "engine/controls/slider_ctrl_ex.h"
#include "engine/controls/spin_button_ctrl_ex.h"
#include "engine/demo_replay.h"
#include "engine/frame_info.h"
#include "platform/gfx/bitmap.h"
#include "platform/wnd/host.h"
#include "state/settings.h"
#include "tests/engine/demo_driver.h"

#include <set>
#include <sstream>

namespace enginetest {

namespace {

    constexpr int kMostSteps = 100; // a path longer than this goes round in a circle
    constexpr int kMostTries = 120; // presses to bring a control to its value (a spin from 600 to 700)
    constexpr int kMostRounds = 12;

    bool OnTheStepWindow(On on)
    {
        return on == On::Press || on == On::Release || on == On::DoubleClick || on == On::RightPress
            || on == On::RightRelease || on == On::Move || on == On::Drag || on == On::Draw || on == On::Select;
    }

    const char* ActionName(On on)
    {
        switch (on) {
        case On::Press:
            return "press";
        case On::Release:
            return "release";
        case On::DoubleClick:
            return "double click";
        case On::RightPress:
            return "right press";
        case On::RightRelease:
            return "right release";
        case On::Move:
            return "move";
        case On::Click:
            return "click";
        case On::Hover:
            return "hover";
        case On::Leave:
            return "leave";
        case On::HotSpotDoubleClick:
            return "double click";
        case On::HotSpotRightButton:
            return "right click";
        case On::Key:
            return "key";
        case On::Change:
            return "change";
        case On::Drag:
            return "drag";
        case On::Draw:
            return "draw";
        case On::Select:
            return "select";
        case On::Pointer:
            return "pointer";
        case On::PanelItem:
            return "panel item";
        }
        return "?";
    }

    void DescribeBoxes(std::ostringstream& text, const char* first, const std::vector<Box>& boxes)
    {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            text << (i ? " or " : first) << "[" << b.left << "," << b.right << "]x[" << b.top << "," << b.bottom << "]";
        }
    }

    // Where a drag row's drag is begun: the middle of its first start box, else its anchor.
    POINT DragStart(const Rule& rule)
    {
        if (!rule.drag || rule.drag->from.empty())
            return rule.drag ? rule.drag->anchor : POINT {};
        const Box& b = rule.drag->from.front();
        return { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    }

    bool Inside(POINT pt) { return pt.x >= 0 && pt.y >= 0 && pt.x < 800 && pt.y < 600; }

    // A point of a row's area: the middle of its first box, or that box's corner when the middle is left out.
    POINT AreaPoint(const Rule& rule)
    {
        if (rule.area.empty())
            return { 400, 300 };
        const Box& b = rule.area.front();
        POINT centre { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
        return InArea(rule, centre) ? centre : POINT { b.left, b.top };
    }

    // Hint lines as MethodsDone writes them: "1.1 2.2".
    std::string MarksText(const std::set<std::pair<int, int>>& marks)
    {
        std::string text;
        for (const auto& [step, line] : marks)
            text += (text.empty() ? "" : " ") + std::to_string(step) + "." + std::to_string(line);
        return text;
    }

    // Whether a press of kind on at pt starts the drag of rule, whose release can lead on by itself: a press
    // or a double-click whose first press lies where the drag starts (anywhere while Strict waives the start).
    bool StartsADragThere(const Rule& rule, On on, POINT pt)
    {
        const bool drag = rule.on == On::Drag || rule.on == On::Draw || rule.on == On::Select;
        const bool pressed = on == On::Press || on == On::DoubleClick;
        return drag && pressed && (g_strict > rule.strict.start || InDragStart(rule, pt));
    }

    // Whether an action of kind on at pt reaches rule: a row of that kind whose area holds pt, a drag it
    // starts, or, when a double click's first press comes as a press (pressFirst), a press row there.
    bool Reaches(const Rule& rule, On on, POINT pt, bool pressFirst)
    {
        if (rule.on == on)
            return InArea(rule, pt);
        if (on == On::DoubleClick && rule.on == On::Press && pressFirst)
            return InArea(rule, pt);
        return StartsADragThere(rule, on, pt);
    }

} // namespace

std::string DescribeRule(const Rule& rule)
{
    std::ostringstream text;
    text << ActionName(rule.on);
    if (rule.hotSpot.stem)
        text << " on " << rule.hotSpot.stem;
    if (rule.drag)
        DescribeBoxes(text, " from ", rule.drag->from);
    DescribeBoxes(text, rule.drag ? " to " : " in ", rule.area);
    if (rule.on == On::Key) {
        text << " " << rule.key;
        for (auto [bit, name] : { std::pair { kCtrl, "Ctrl" }, { kShift, "Shift" }, { kAlt, "Alt" } })
            if (rule.mods & bit)
                text << "+" << name;
    }
    if (rule.control)
        text << " of control " << rule.control->GetDlgCtrlID();
    if (rule.menu)
        text << ", menu " << rule.menu->resource;
    return text.str();
}

std::string BankRunner::Where(int rule, const StepRule& row) const
{
    return "question " + std::to_string(m_id) + ", step " + std::to_string(row.step) + ", rule " + std::to_string(rule)
        + " (" + DescribeRule(row.rule) + ")";
}

POINT BankRunner::Centre(const StepRule& row) const
{
    // A hot-spot whose click is a press on the step window is clicked where the press rows look.
    if (row.button && row.rule.on == On::Press)
        return AreaPoint(row.rule);
    if (CWnd* wnd = row.button ? row.button : row.rule.control)
        return CentreOf(wnd);
    return AreaPoint(row.rule);
}

POINT BankRunner::CentreOf(const CWnd* wnd) const
{
    RECT rc {};
    wnd->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    return { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
}

void BankRunner::Perform(const Rule& rule, POINT at)
{
    const unsigned heldForMenu = rule.menu ? rule.menu->mods : 0;
    HoldMods(heldForMenu);
    PerformAction(rule, at);
    LetGoMods(heldForMenu);
}

void BankRunner::PerformAction(const Rule& rule, POINT at)
{
    if (rule.menu)
        ChooseCommand(rule.menu->commands.empty() ? 0 : rule.menu->commands.front());
    switch (rule.on) {
    case On::Press:
    case On::Release:
    case On::Click:
    case On::PanelItem:
        ClickWithMods(rule.mods, at.x, at.y);
        break;
    case On::DoubleClick:
    case On::HotSpotDoubleClick:
        DoubleClick(at.x, at.y);
        break;
    case On::RightPress:
    case On::RightRelease:
    case On::HotSpotRightButton: // with the modifiers the row needs ("Shift held" at a permanent delete)
        HoldMods(rule.mods);
        RightClick(at.x, at.y);
        LetGoMods(rule.mods);
        break;
    case On::Hover: // a move over the hot-spot, even when the pointer rests there already
        MoveTo(at.x + 1, at.y);
        MoveTo(at.x, at.y);
        Wait(10); // the hover time
        break;
    case On::Leave:
        MoveTo(at.x, at.y);
        MoveTo(0, 0);
        break;
    case On::Key:
        KeyWithMods(rule.mods, rule.key);
        break;
    case On::Change:
        if (rule.when.empty())
            Click(at.x, at.y);
        break;
    case On::Drag:
    case On::Draw:
    case On::Select:
        if (rule.drag && rule.drag->rightButton)
            DragFromTo(DragStart(rule), at, MouseButton::Right);
        else
            DragWithMods(rule.mods, DragStart(rule), at);
        break;
    case On::Pointer:
        MoveTo(at.x, at.y);
        break;
    case On::Move: { // a move to the point, even when the pointer rests there already
        POINT now {};
        ::GetCursorPos(&now);
        const POINT target = At(at.x, at.y);
        if (now.x == target.x && now.y == target.y)
            MoveTo(at.x + 1, at.y);
        MoveTo(at.x, at.y);
        break;
    }
    }
}

// Brings a gate's control to its value as a learner does: clicks, arrow keys, typing.
void BankRunner::Satisfy(const Gate& gate)
{
    CWnd* control = GateControl(gate);
    // A click would choose the option again: the row's chosen option of the group clears it.
    if (GateHolds(gate) || !control || (gate.test == Gate::Unchecked && IsRadioButton(control)))
        return;
    RECT rc {};
    control->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    POINT centre { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    switch (gate.test) {
    case Gate::Checked:
    case Gate::Unchecked:
        Click(centre.x, centre.y);
        break;
    case Gate::TextIs:
        Retype(control, gate.texts.empty() ? "" : gate.texts.front());
        break;
    case Gate::Selected:
        Click(rc.left + 4, centre.y);
        for (int i = 0; i < kMostTries && !GateHolds(gate); ++i)
            Key(static_cast<CComboBox_Ex*>(control)->GetCurSel() < gate.value ? VK_DOWN : VK_UP);
        break;
    case Gate::PosIs:
    case Gate::PosAtLeast: {
        if (CWnd* field = FieldToTypeInto(gate)) { // the spin button takes its position from the number typed
            Retype(field, std::to_string(gate.value));
            break;
        }
        // A spin button steps one a click: as many clicks as its distance, however far (a timeout of 300
        // brought down to 60).
        auto* spinner = dynamic_cast<CSpinButtonCtrlEx*>(control);
        const int tries = spinner ? std::max(kMostTries, std::abs(spinner->GetPos() - gate.value) + 1) : kMostTries;
        for (int i = 0; i < tries && !GateHolds(gate); ++i) {
            if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control)) {
                // The point of the channel that stands for the value, rounded as the slider rounds it back.
                int lo = slider->GetRangeMin();
                int hi = slider->GetRangeMax();
                RECT channel {};
                slider->GetChannelRect(&channel);
                // A slider taller than wide stands upright: its range runs down the channel.
                const bool upright = rc.bottom - rc.top > rc.right - rc.left;
                int length = (upright ? channel.bottom - channel.top : channel.right - channel.left) - 1;
                int along = hi > lo && length > 0
                    ? (upright ? channel.top : channel.left) + ((gate.value - lo) * length + (hi - lo) / 2) / (hi - lo)
                    : (upright ? centre.y - rc.top : centre.x - rc.left);
                upright ? Click(centre.x, rc.top + along) : Click(rc.left + along, centre.y);
            } else if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control)) {
                Click(centre.x, spin->GetPos() < gate.value ? rc.top + 3 : rc.bottom - 3); // up or down
            } else if (rc.bottom - rc.top > rc.right - rc.left) {
                Click(centre.x, rc.bottom - 5); // the lower arrow
            } else {
                Click(rc.right - 5, centre.y); // the right arrow
            }
        }
        // The arrows stop one short of a scroll bar's end: the scroll box dragged past the end reaches it.
        if (auto* bar = dynamic_cast<CScrollBarEx*>(control); bar && !GateHolds(gate)) {
            SCROLLBARINFO info {};
            ::GetScrollBarInfo(bar->m_hWnd, OBJID_CLIENT, &info);
            const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
            const bool vertical = rc.bottom - rc.top > rc.right - rc.left;
            const POINT box = vertical ? POINT { centre.x, rc.top + along } : POINT { rc.left + along, centre.y };
            DragFromTo(box, vertical ? POINT { box.x, rc.bottom + 10 } : POINT { rc.right + 10, box.y });
        }
        break;
    }
    }
}

// A click into the field, its text taken away from the end, then text typed.
void BankRunner::Retype(CWnd* field, const std::string& text)
{
    const POINT at = CentreOf(field);
    Click(at.x, at.y);
    KeyWith(VK_CONTROL, VK_END); // the end of the text, also of a box that wraps it over lines
    for (int i = ::GetWindowTextLength(field->m_hWnd); i > 0; --i)
        Key(VK_BACK);
    Type(text);
}

std::string BankRunner::CheckPictures(int rule, const StepRule& row)
{
    if (!row.rule.hotSpot.stem)
        return "";
    for (bool hover : { true, false }) {
        std::string name = HotSpotPicture(row.rule.hotSpot, hover);
        if (!HotSpotImage(name))
            return Where(rule, row) + ": the picture " + name + " is missing";
    }
    return "";
}

std::string BankRunner::TryNearMisses(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    if (!OnTheStepWindow(row.rule.on))
        return "";
    const bool drag = row.rule.on == On::Drag || row.rule.on == On::Draw || row.rule.on == On::Select;
    if (drag && g_strict > row.rule.strict.drop)
        return ""; // the setting Strict accepts a drop anywhere
    // Out of double-click mode the first press of a double click reaches the step's press rows.
    const bool pressFirst = !CurrentFrame()->m_bDblClickMode;
    for (const Box& b : row.rule.area) {
        const int cx = (b.left + b.right) / 2;
        const int cy = (b.top + b.bottom) / 2;
        const POINT misses[] = { { b.left - 1, cy }, { b.right + 1, cy }, { cx, b.top - 1 }, { cx, b.bottom + 1 } };
        for (POINT miss : misses) {
            bool covered = !Inside(miss) || InArea(row.rule, miss);
            for (const StepRule& other : rows)
                covered = covered
                    || (&other != &row && other.step == row.step && Reaches(other.rule, row.rule.on, miss, pressFirst));
            if (covered || ::WindowFromPoint(At(miss.x, miss.y)) != CurrentFrame()->m_hWnd)
                continue;
            const int step = Step();
            const std::string done = MethodsDone();
            Perform(row.rule, miss);
            DropMenuAnswers(); // a miss opens no menu: its answer must not answer the next one
            if (Step() != step || MethodsDone() != done) {
                std::ostringstream text;
                text << Where(rule, row) << ": the near miss at " << miss.x << "," << miss.y << " was taken (step "
                     << Step() << ", methods \"" << MethodsDone() << "\")";
                return text.str();
            }
        }
    }
    return "";
}

std::string BankRunner::Follow(int rule, const StepRule& row)
{
    const int step = Step();
    for (const Gate& gate : row.rule.when)
        Satisfy(gate);
    // A menu item comes into sight by a click on the first button that leads to it and a rest on the others.
    for (size_t i = 0; i < row.rule.through.size(); ++i) {
        POINT at = CentreOf(row.rule.through[i]);
        if (i == 0) {
            Click(at.x, at.y);
        } else {
            MoveTo(at.x, at.y);
            Wait(10);
        }
    }
    // A pop-up panel's item comes into sight by a right press in the row's area.
    if (row.rule.on == On::PanelItem) {
        const POINT at = AreaPoint(row.rule);
        RightClick(at.x, at.y);
    }
    if (Step() == step)
        Perform(row.rule, Centre(row));
    const Lead& lead = row.rule.lead;
    // The step timer walks the question on one step a second, through the screens that have no rows, to
    // its last step.
    const bool timer = RunsTimer(lead);
    const int last = question->StepCount();
    for (int waited = 0; timer && Step() < last && waited < 1000 * last + 500; waited += 100)
        Wait(100);
    const int expected = timer ? last : StepAfter(lead, step);
    if (Step() != expected)
        return Where(rule, row) + ": the step is " + std::to_string(Step()) + ", not " + std::to_string(expected);
    if (const int methodStep = MethodStepOf(lead, step))
        m_marks.emplace(methodStep, lead.method);
    return "";
}

std::string BankRunner::PlayOnce(int round)
{
    std::string fault;
    for (int moves = 0; fault.empty() && Step() < question->StepCount(); ++moves) {
        const int step = Step();
        const std::vector<StepRule>* record = RuleRecord(question);
        if (!record || moves == kMostSteps)
            return "question " + std::to_string(m_id) + ", step " + std::to_string(step)
                + ": no rule leads to the last step";
        const std::vector<StepRule> rows = *record; // leads build the next step and add to the record
        std::vector<std::pair<int, const StepRule*>> onward;
        int number = 0;
        for (const StepRule& row : rows) {
            if (row.step != step)
                continue;
            ++number;
            if (fault.empty() && round == 0)
                fault = CheckPictures(number, row);
            if (fault.empty() && round == 0)
                fault = TryNearMisses(number, row, rows);
            if (LeadsOn(row.rule.lead, step))
                onward.emplace_back(number, &row);
        }
        if (fault.empty() && onward.empty())
            fault = "question " + std::to_string(m_id) + ", step " + std::to_string(step) + ": no rule leads on";
        if (fault.empty()) {
            // Round r takes the first way on not yet done, else the r-th way on (counted round), so that the
            // rounds together do every way, also those that lie behind another step's first way.
            auto fresh = std::find_if(onward.begin(), onward.end(), [&](const auto& way) {
                const Lead& lead = way.second->rule.lead;
                return !m_done.contains({ MethodStepOf(lead, step), lead.method });
            });
            const auto& [pathNumber, path] = fresh != onward.end() ? *fresh : onward[size_t(round) % onward.size()];
            m_rounds = std::max(m_rounds, int(onward.size()));
            fault = Follow(pathNumber, *path);
        }
    }
    return fault;
}

std::string BankRunner::Run(int id, const mkcourse::QuestionSource& source, QuestionMaker make)
{
    return Run(id, mkcourse::BuildQuestionContainer(source), make);
}

std::string BankRunner::Run(int id, const std::string& container, QuestionMaker make)
{
    m_id = id;
    m_rounds = 1;
    const size_t windowsBefore = host.LiveWindowCount();
    const long bitmapsBefore = Bitmap::LiveCount();
    const size_t hooksBefore = wnd::InstalledHookCount();
    folder.Write("db/" + std::to_string(id) + ".dll", container);
    std::string fault;
    m_done.clear();
    for (int round = 0; fault.empty() && round < m_rounds; ++round) {
        owner.questionDone.clear();
        if (!Open(id, { .make = make }))
            return "question " + std::to_string(id) + ": it does not open";
        // The ways done in earlier rounds, given back as the learner store gives them to a question it opens.
        for (const auto& [step, line] : m_done) {
            question->SetHintLineDone(step, line);
            question->SetHintLineRecorded(step, line);
        }
        m_marks = m_done;
        fault = PlayOnce(round);
        if (fault.empty() && MethodsDone() != MarksText(m_marks))
            fault = "question " + std::to_string(id) + ": the hint lines done are \"" + MethodsDone()
                + "\", not those of the ways played, \"" + MarksText(m_marks) + "\"";
        const size_t doneBefore = m_done.size();
        for (int step = 1; step <= question->StepCount(); ++step)
            for (int line = 1; line <= question->HintLineCount(step); ++line)
                if (question->StepInfo(step)->m_help.m_lines[size_t(line - 1)]->m_bDone)
                    m_done.emplace(step, line);
        if (record.m_result != 2 && m_done.size() > doneBefore && round + 1 == m_rounds && m_rounds < kMostRounds)
            ++m_rounds; // a way was left behind one taken this round: another round takes it
        if (fault.empty() && owner.questionDone.size() != 1)
            fault = "question " + std::to_string(id) + ": " + std::to_string(owner.questionDone.size())
                + " done messages";
        if (fault.empty() && round + 1 == m_rounds && record.m_result != 2)
            fault = "question " + std::to_string(id) + ": every way played, the result is "
                + std::to_string(record.m_result);
        Close();
    }
    if (fault.empty()
        && (host.LiveWindowCount() != windowsBefore || Bitmap::LiveCount() != bitmapsBefore
            || wnd::InstalledHookCount() != hooksBefore))
        fault = "question " + std::to_string(id) + ": windows, bitmaps or hooks are left behind";
    return fault;
}

std::string BankRunner::DemonstrationRejected(int shown, int total)
{
    const std::vector<StepRule>* record = RuleRecord(question);
    int number = 0;
    for (const StepRule& row : record ? *record : std::vector<StepRule> {})
        if (row.step == shown && ++number && LeadsOn(row.rule.lead, shown))
            return Where(number, row) + ": the demonstration's action is refused, it stays on step "
                + std::to_string(shown) + " of " + std::to_string(total);
    return "question " + std::to_string(m_id) + ", step " + std::to_string(shown)
        + ": the demonstration stays on it, no rule leads on";
}

std::string BankRunner::RunDemonstration(int id, const mkcourse::QuestionSource& source, QuestionMaker make)
{
    return RunDemonstration(id, mkcourse::BuildQuestionContainer(source), make);
}

std::string BankRunner::RunDemonstration(int id, const std::string& container, QuestionMaker make)
{
    m_id = id;
    const size_t windowsBefore = host.LiveWindowCount();
    const long bitmapsBefore = Bitmap::LiveCount();
    const size_t hooksBefore = wnd::InstalledHookCount();
    const std::string named = "question " + std::to_string(id) + ": ";
    folder.Write("db/" + std::to_string(id) + ".dll", container);
    owner.questionDone.clear();
    owner.demoGotos.clear();
    if (!Open(id, { .demo = true, .make = make }))
        return named + "it does not open";
    std::string fault;
    {
        VirtualDemoClock clock(host);
        if (BeginDemoReplay(&owner)) {
            clock.ReleaseWhenIdle();
            clock.RunToEnd();
        } else
            fault = named + "the demonstration does not start";
    }
    const int total = question->StepCount();
    // Each step switch of the script must find the question on that step already: the actions before it
    // took the question there. The last step ends the script.
    for (const auto& [shown, asked] : owner.demoGotos)
        if (fault.empty() && shown != asked)
            fault = DemonstrationRejected(shown, total);
    if (fault.empty() && Step() != total)
        fault = DemonstrationRejected(Step(), total);
    if (fault.empty() && (!MethodsDone().empty() || record.m_result != -1))
        fault
            = named + "the demonstration recorded \"" + MethodsDone() + "\", result " + std::to_string(record.m_result);
    if (fault.empty() && owner.questionDone.size() != 1)
        fault = named + std::to_string(owner.questionDone.size()) + " done messages after the demonstration";
    Close();
    if (fault.empty()
        && (host.LiveWindowCount() != windowsBefore || Bitmap::LiveCount() != bitmapsBefore || wnd::NextDueTime()
            || wnd::InstalledHookCount() != hooksBefore || RunningDemoReplays() != 0))
        fault = named + "the demonstration leaves windows, bitmaps, timers, hooks or its replay behind";
    return fault;
}

} // namespace enginetest
