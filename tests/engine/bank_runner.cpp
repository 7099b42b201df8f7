#include "tests/engine/bank_runner.h"

#include "engine/controls/button_ex.h"
#include "engine/controls/button_st.h"
#include "engine/controls/combo_box_ex.h"
#include "engine/controls/edit_ex.h"
#include "engine/controls/scroll_bar_ex.h"
#include "engine/controls/slider_ctrl_ex.h"
#include "engine/controls/spin_button_ctrl_ex.h"
#include "engine/demo_replay.h"
#include "engine/frame_info.h"
#include "engine/help_dlg.h"
#include "engine/rule_book.h"
#include "engine/step_file.h"
#include "engine/step_menu.h"
#include "platform/gfx/bitmap.h"
#include "platform/wnd/host.h"
#include "platform/wnd/menus/menu_api.h"
#include "state/settings.h"
#include "tests/engine/demo_driver.h"
#include "tests/engine/row_record.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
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

    constexpr unsigned kModifierBits = kCtrl | kShift | kAlt;

    // Whether every modifier a row requires is among those held (the others are not looked at). A
    // learner's action: a demonstration's waiver does not count.
    bool ModsMet(unsigned required, unsigned held) { return (required & kModifierBits & ~held) == 0; }

    std::string ModsName(unsigned mods)
    {
        std::string name;
        for (auto [bit, text] : { std::pair { kCtrl, "Ctrl" }, { kShift, "Shift" }, { kAlt, "Alt" } })
            if (mods & bit)
                name += (name.empty() ? "" : "+") + std::string(text);
        return name.empty() ? "no modifier" : name;
    }

    bool IsModifierKey(UINT key)
    {
        return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN || key == VK_RWIN;
    }

    // Whether two controls are options of one group (options on one window are one group here).
    bool SameGroup(const CWnd* a, const CWnd* b)
    {
        return a && b && IsRadioButton(a) && IsRadioButton(b) && a->GetParent() == b->GetParent();
    }

    // The key beside key on the keyboard, or in its run (letters, digits, function keys, arrows); 0 for one
    // with no neighbour worth pressing.
    UINT NeighbourKey(UINT key)
    {
        if (key >= 'A' && key <= 'Z')
            return key == 'Z' ? 'Y' : key + 1;
        if (key >= '0' && key <= '9')
            return key == '9' ? '8' : key + 1;
        if (key >= VK_F1 && key <= VK_F12)
            return key == VK_F12 ? VK_F11 : key + 1;
        if (key >= VK_LEFT && key <= VK_DOWN)
            return key == VK_DOWN ? VK_LEFT : key + 1;
        switch (key) {
        case VK_RETURN:
            return VK_SPACE;
        case VK_SPACE:
            return VK_RETURN;
        case VK_ESCAPE:
            return VK_F1;
        case VK_DELETE:
            return VK_INSERT;
        case VK_INSERT:
            return VK_DELETE;
        case VK_BACK:
            return VK_DELETE;
        case VK_TAB:
            return 'Q';
        case VK_HOME:
            return VK_END;
        case VK_END:
            return VK_HOME;
        case VK_PRIOR:
            return VK_NEXT;
        case VK_NEXT:
            return VK_PRIOR;
        case VK_SNAPSHOT:
            return VK_SCROLL;
        default:
            return 0;
        }
    }

    // Whether a result does anything: records a method or shows another step.
    bool Acts(const Lead& lead) { return lead.method > 0 || lead.move != Lead::Stay; }

    // The step a result shows when it comes on step (the timer's first step for a timer).
    int ShownBy(const Lead& lead, int step)
    {
        switch (lead.move) {
        case Lead::Stay:
            return step;
        case Lead::To:
            return lead.step;
        case Lead::Next:
        case Lead::Timer:
            return step + 1;
        }
        return step;
    }

    // A row that does not lead on but goes back, shows its own step again or records a method staying.
    bool IsBackRow(const StepRule& row) { return Acts(row.rule.lead) && !LeadsOn(row.rule.lead, row.step); }

    bool GatesHold(const Rule& rule)
    {
        return std::all_of(rule.when.begin(), rule.when.end(), [](const Gate& gate) { return GateHolds(gate); });
    }

    std::string TextOf(const CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text.str();
    }

    std::string Folded(std::string text, Fold fold)
    {
        for (char& c : text) {
            if (fold == Fold::Lower && c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            else if (fold == Fold::Upper && c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }
        return text;
    }

    bool TextAccepted(const Gate& gate, const std::string& text)
    {
        return std::any_of(gate.texts.begin(), gate.texts.end(), [&](const std::string& variant) {
            return Folded(text, gate.fold) == variant || Folded(text, gate.fold) == Folded(variant, gate.fold);
        });
    }

    // The text without its last character (UTF-8).
    std::string WithoutLastCharacter(std::string text)
    {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty())
            text.pop_back();
        return text;
    }

    // The lowest and highest position of a scroll bar, slider or spin button.
    std::pair<int, int> PositionRange(CWnd* control)
    {
        int lo = 0;
        int hi = -1;
        if (auto* bar = dynamic_cast<CScrollBarEx*>(control))
            bar->GetScrollRange(&lo, &hi);
        else if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control))
            slider->GetRange(lo, hi);
        else if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control)) {
            spin->GetRange(lo, hi);
            if (lo > hi)
                std::swap(lo, hi);
        }
        return { lo, hi };
    }

    void SetPosition(CWnd* control, int pos)
    {
        if (auto* bar = dynamic_cast<CScrollBarEx*>(control))
            bar->SetScrollPos(pos);
        else if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control))
            slider->SetPos(pos);
        else if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control))
            spin->SetPos32(pos);
    }

    // The states a gate does not hold in that a learner can bring its control to: a box the other way, the
    // options and positions beside the one asked (below the bound of "at least"), the text with one more
    // letter.
    std::vector<Gate> UnmetStates(const Gate& gate)
    {
        CWnd* control = GateControl(gate);
        std::vector<Gate> unmet;
        Gate other = gate;
        switch (gate.test) {
        case Gate::Checked:
            other.test = Gate::Unchecked;
            unmet.push_back(other);
            break;
        case Gate::Unchecked:
            other.test = Gate::Checked;
            unmet.push_back(other);
            break;
        case Gate::Selected: {
            auto* combo = dynamic_cast<CComboBox_Ex*>(control);
            for (int value : { gate.value - 1, gate.value + 1 })
                if (combo && value >= 0 && value < combo->GetCount()) {
                    other.value = value;
                    unmet.push_back(other);
                }
            break;
        }
        case Gate::PosIs:
        case Gate::PosAtLeast: {
            const auto [lo, hi] = PositionRange(control);
            other.test = Gate::PosIs;
            for (int value : { gate.value - 1, gate.value + 1 })
                if (value >= lo && value <= hi && (gate.test == Gate::PosIs || value < gate.value)) {
                    other.value = value;
                    unmet.push_back(other);
                }
            break;
        }
        case Gate::TextIs: {
            const std::string text = (gate.texts.empty() ? "" : gate.texts.front()) + "x";
            if (!TextAccepted(gate, text)) {
                other.fold = Fold::Exact;
                other.texts = { text };
                unmet.push_back(other);
            }
            break;
        }
        }
        return unmet;
    }

    std::string DescribeState(const Gate& gate)
    {
        const CWnd* control = GateControl(gate);
        std::ostringstream text;
        RECT rc {};
        if (control) {
            control->GetWindowRect(&rc);
            if (CWnd* parent = control->GetParent())
                parent->ScreenToClient(&rc);
        }
        const std::string at = " at " + std::to_string(rc.left) + "," + std::to_string(rc.top);
        switch (gate.test) {
        case Gate::Checked:
            text << (IsRadioButton(control) ? "the option" : "the box") << at << " chosen";
            break;
        case Gate::Unchecked:
            text << (IsRadioButton(control) ? "the option" : "the box") << at << " clear";
            break;
        case Gate::Selected:
            text << "the list" << at << " on item " << gate.value;
            break;
        case Gate::PosIs:
        case Gate::PosAtLeast:
            text << "the control" << at << " at " << gate.value;
            break;
        case Gate::TextIs:
            text << "the field" << at << " reading \"" << (gate.texts.empty() ? "" : gate.texts.front()) << "\"";
            break;
        }
        return text.str();
    }

    // The commands of a pop-up menu resource's sub-menu 0 (and of its submenus) a learner can choose: not
    // greyed there nor by the row's edits.
    void CollectCommands(HMENU menu, const std::vector<MenuEdit>& edits, std::vector<UINT>& commands)
    {
        for (int pos = 0; menu && pos < ::GetMenuItemCount(menu); ++pos) {
            const UINT state = ::GetMenuState(menu, UINT(pos), MF_BYPOSITION);
            if (state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR))
                continue;
            if (HMENU submenu = ::GetSubMenu(menu, pos)) {
                CollectCommands(submenu, edits, commands);
                continue;
            }
            const UINT command = ::GetMenuItemID(menu, pos);
            const bool greyed = std::any_of(edits.begin(), edits.end(),
                [&](const MenuEdit& edit) { return edit.kind == MenuEdit::Grey && edit.command == command; });
            if (command != 0 && command != UINT(-1) && !greyed
                && std::find(commands.begin(), commands.end(), command) == commands.end())
                commands.push_back(command);
        }
    }

    std::vector<UINT> EnabledCommands(const MenuChoice& choice)
    {
        std::vector<UINT> commands;
        if (HMENU menu = ::LoadMenu(nullptr, choice.resource)) {
            CollectCommands(::GetSubMenu(menu, 0), choice.edits, commands);
            ::DestroyMenu(menu);
        }
        return commands;
    }

    // While it lives, no control of the question and no key reaches the rows: a probe sets the states it
    // starts from (and puts them back) as no learner's action, so that no row hears of it.
    class Silence {
    public:
        explicit Silence(CFrameMgr* question)
        {
            Mute(question->m_pfnKey);
            for (const auto& owned : question->m_windows) {
                CWnd* wnd = owned.get();
                if (auto* edit = dynamic_cast<CEditEx*>(wnd))
                    Mute(edit->m_pfnChange);
                else if (auto* button = dynamic_cast<CButtonEx*>(wnd))
                    Mute(button->m_pfnClick);
                else if (auto* combo = dynamic_cast<CComboBox_Ex*>(wnd)) {
                    Mute(combo->m_pfnSelChange);
                    Mute(combo->m_pfnEditChange);
                    Mute(combo->m_pfnSelEndOk);
                } else if (auto* bar = dynamic_cast<CScrollBarEx*>(wnd)) {
                    Mute(bar->m_pfnHScroll);
                    Mute(bar->m_pfnVScroll);
                } else if (auto* slider = dynamic_cast<CSliderCtrlEx*>(wnd)) {
                    Mute(slider->m_pfnRelease);
                    Mute(slider->m_pfnScroll);
                } else if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(wnd))
                    Mute(spin->m_pfnDelta);
            }
        }
        ~Silence()
        {
            for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
                (*it)();
        }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        template <class Slot> void Mute(Slot& slot)
        {
            m_restore.push_back([&slot, held = slot] { slot = held; });
            slot = nullptr;
        }

        std::vector<std::function<void()>> m_restore;
    };

    // A control's state as text ("c1", "s2", "p5", "t...") for the controls a probe may change; "" for others.
    std::string StateOf(CWnd* wnd)
    {
        if (auto* button = dynamic_cast<CButtonEx*>(wnd))
            return "c" + std::to_string(button->SendMessage(BM_GETCHECK));
        if (auto* combo = dynamic_cast<CComboBox_Ex*>(wnd))
            return "s" + std::to_string(combo->GetCurSel());
        if (auto* bar = dynamic_cast<CScrollBarEx*>(wnd))
            return "p" + std::to_string(bar->GetScrollPos());
        if (auto* slider = dynamic_cast<CSliderCtrlEx*>(wnd))
            return "p" + std::to_string(slider->GetPos());
        if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(wnd))
            return "p" + std::to_string(spin->GetPos32());
        if (auto* edit = dynamic_cast<CEditEx*>(wnd))
            return "t" + TextOf(edit);
        return "";
    }

    // Puts a state StateOf gave back, with the question silenced.
    void PutState(CWnd* wnd, const std::string& state)
    {
        if (state.empty() || StateOf(wnd) == state)
            return;
        const std::string value = state.substr(1);
        if (auto* button = dynamic_cast<CButtonEx*>(wnd))
            button->SendMessage(BM_SETCHECK, WPARAM(std::stoi(value)));
        else if (auto* combo = dynamic_cast<CComboBox_Ex*>(wnd))
            combo->SetCurSel(std::stoi(value));
        else if (auto* edit = dynamic_cast<CEditEx*>(wnd))
            edit->SetWindowText(value.c_str());
        else
            SetPosition(wnd, std::stoi(value));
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
                const POINT at = SliderPoint(slider, gate.value);
                Click(at.x, at.y);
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
    // A control the row waits to change may still show the state a way played before left it in (the
    // question came back to this step): it is moved off that state first, unheard, so that the learner's
    // change comes again.
    for (const Gate& gate : row.rule.when)
        if (row.rule.on == On::Change && GateControl(gate) == row.rule.control && GateHolds(gate)) {
            const std::vector<Gate> unmet = UnmetStates(gate);
            Silence silence(question);
            if (!unmet.empty())
                SetSilently(unmet.front());
        }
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
    if (Step() == step && m_beforeAction)
        m_beforeAction();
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

// Probes: what each step refuses.

const char* ProbeName(ProbeKind kind)
{
    switch (kind) {
    case ProbeKind::Gate:
        return "gate";
    case ProbeKind::Modifiers:
        return "modifiers";
    case ProbeKind::NeighbourKey:
        return "neighbouring key";
    case ProbeKind::MenuCommand:
        return "menu command";
    case ProbeKind::ShellItem:
        return "shell menu item";
    case ProbeKind::Button:
        return "button";
    case ProbeKind::BackRow:
        return "back row";
    }
    return "?";
}

int ProbeTally::Ran() const { return std::accumulate(ran.begin(), ran.end(), 0); }
int ProbeTally::Skipped() const { return std::accumulate(skipped.begin(), skipped.end(), 0); }

ProbeTally& ProbeTally::operator+=(const ProbeTally& other)
{
    for (size_t kind = 0; kind < kProbeKinds; ++kind) {
        ran[kind] += other.ran[kind];
        skipped[kind] += other.skipped[kind];
    }
    known += other.known;
    return *this;
}

std::string DescribeTally(const ProbeTally& tally)
{
    std::ostringstream text;
    text << "ran " << tally.Ran() << ", skipped " << tally.Skipped();
    if (tally.known)
        text << ", known failures " << tally.known;
    text << " (";
    for (size_t kind = 0; kind < kProbeKinds; ++kind)
        text << (kind ? ", " : "") << ProbeName(ProbeKind(kind)) << " " << tally.ran[kind] << "/"
             << tally.skipped[kind];
    text << ")";
    return text.str();
}

BankRunner::Saved BankRunner::Save() const
{
    Saved saved;
    saved.step = Step();
    saved.lines = DoneLines();
    saved.doneMessages = owner.questionDone.size();
    for (const auto& owned : question->m_windows)
        if (std::string state = StateOf(owned.get()); !state.empty())
            saved.controls.emplace_back(owned.get(), std::move(state));
    saved.focus = ::GetFocus();
    return saved;
}

void BankRunner::Restore(const Saved& saved)
{
    host.Pump();
    StopNextStepTimer();
    if (Step() != saved.step)
        question->GotoStep(saved.step);
    CFrame* frame = CurrentFrame();
    for (CStepMenu* menu : frame->m_menus)
        menu->PutAway();
    for (const StepRule& row : *RuleRecord(question))
        if (row.step == saved.step && row.rule.panel)
            row.rule.panel->ShowWindow(SW_HIDE);
    RestoreControls(saved);
    for (int step = 1; step <= question->StepCount(); ++step)
        for (int line = 1; line <= question->HintLineCount(step); ++line)
            if (!saved.lines.contains({ step, line })) {
                CHelpLine* hint = question->StepInfo(step)->m_help.m_lines[size_t(line - 1)];
                hint->m_bDone = FALSE;
                hint->m_bRecorded = FALSE;
            }
    owner.questionDone.resize(std::min(owner.questionDone.size(), saved.doneMessages));
    if (::GetFocus() != saved.focus && ::IsWindow(saved.focus))
        ::SetFocus(saved.focus);
    DropMenuAnswers();
}

void BankRunner::RestoreControls(const Saved& saved)
{
    Silence silence(question);
    // Spin buttons first: each writes its buddy's text, which the buddy's own state then puts back.
    for (bool spins : { true, false })
        for (const auto& [wnd, state] : saved.controls)
            if ((dynamic_cast<CSpinButtonCtrlEx*>(wnd) != nullptr) == spins)
                PutState(wnd, state);
    for (const auto& [wnd, state] : saved.controls)
        if (auto* combo = dynamic_cast<CComboBox_Ex*>(wnd); combo && combo->GetDroppedState())
            combo->ShowDropDown(FALSE);
}

// The rows read their gates when the control has changed: a change's outcome is set, unheard, while f reads
// them, and the state before it put back after.
template <class Reading> auto BankRunner::AfterChange(const Action& action, Reading read)
{
    std::optional<Gate> outcome = action.target;
    if (auto* button = dynamic_cast<CButtonEx*>(action.control); button && !outcome && action.input == Action::Change)
        outcome = Gate { .control = button,
            .test = IsRadioButton(button) || !IsChecked(button) ? Gate::Checked : Gate::Unchecked };
    if (action.input != Action::Change || !outcome)
        return read();
    const Saved before = Save();
    {
        Silence silence(question);
        SetSilently(*outcome);
    }
    auto result = read();
    RestoreControls(before);
    return result;
}

std::set<std::pair<int, int>> BankRunner::DoneLines() const
{
    std::set<std::pair<int, int>> lines;
    for (int step = 1; step <= question->StepCount(); ++step)
        for (int line = 1; line <= question->HintLineCount(step); ++line)
            if (question->StepInfo(step)->m_help.m_lines[size_t(line - 1)]->m_bDone)
                lines.emplace(step, line);
    return lines;
}

bool BankRunner::Reachable(const CWnd* control) const
{
    const CFrame* frame = CurrentFrame();
    return control && ::IsWindow(control->m_hWnd) && control->IsWindowVisible() && control->IsWindowEnabled()
        && ::IsChild(frame->m_hWnd, control->m_hWnd);
}

bool BankRunner::SetSilently(const Gate& target)
{
    CWnd* control = GateControl(target);
    if (!control)
        return false;
    switch (target.test) {
    case Gate::Checked:
        control->SendMessage(IsRadioButton(control) ? BM_CLICK : BM_SETCHECK, BST_CHECKED);
        break;
    case Gate::Unchecked:
        if (!IsRadioButton(control)) {
            control->SendMessage(BM_SETCHECK, BST_UNCHECKED);
            break;
        }
        // An option is cleared by choosing another of its group.
        for (const auto& owned : question->m_windows) {
            if (!GateHolds(target) && owned.get() != control && IsRadioButton(owned.get())
                && owned->GetParent() == control->GetParent())
                owned->SendMessage(BM_CLICK);
        }
        break;
    case Gate::Selected:
        if (auto* combo = dynamic_cast<CComboBox_Ex*>(control))
            combo->SetCurSel(target.value);
        break;
    case Gate::PosIs:
    case Gate::PosAtLeast:
        SetPosition(control, target.value);
        break;
    case Gate::TextIs:
        control->SetWindowText(target.texts.empty() ? "" : target.texts.front().c_str());
        break;
    }
    return GateHolds(target);
}

bool BankRunner::MeetGates(const StepRule& row, const Gate* skipped)
{
    // The gates on the other options of the skipped gate's group go with it: choosing one clears the rest.
    const auto waived = [skipped](const Gate& gate) {
        return skipped && (&gate == skipped || SameGroup(GateControl(gate), GateControl(*skipped)));
    };
    Silence silence(question);
    for (const Gate& gate : row.rule.when)
        if (!waived(gate) && !GateHolds(gate) && !SetSilently(gate))
            return false;
    // One choice of an option clears another's: every gate is read again at the end.
    return std::all_of(
        row.rule.when.begin(), row.rule.when.end(), [&](const Gate& gate) { return waived(gate) || GateHolds(gate); });
}

// The point of a slider's channel that stands for value, rounded as the slider rounds it back.
POINT BankRunner::SliderPoint(CSliderCtrlEx* slider, int value) const
{
    RECT rc {};
    slider->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    const POINT centre { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    const int lo = slider->GetRangeMin();
    const int hi = slider->GetRangeMax();
    RECT channel {};
    slider->GetChannelRect(&channel);
    // A slider taller than wide stands upright: its range runs down the channel.
    const bool upright = rc.bottom - rc.top > rc.right - rc.left;
    const int length = (upright ? channel.bottom - channel.top : channel.right - channel.left) - 1;
    const int along = hi > lo && length > 0
        ? (upright ? channel.top : channel.left) + ((value - lo) * length + (hi - lo) / 2) / (hi - lo)
        : (upright ? centre.y - rc.top : centre.x - rc.left);
    return upright ? POINT { centre.x, rc.top + along } : POINT { rc.left + along, centre.y };
}

// Brings control to target with one learner's action that the control reports once: the state it starts
// from is set beside the target first, without any row hearing of it. False when the report did not see the
// target (the action could not be made).
bool BankRunner::DriveChange(CWnd* control, const Gate& target)
{
    RECT rc {};
    control->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    const POINT centre { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    const bool upright = rc.bottom - rc.top > rc.right - rc.left;
    if (auto* button = dynamic_cast<CButtonEx*>(control)) {
        if (IsRadioButton(button) && target.test != Gate::Checked)
            return false; // a click on an option chooses it
        {
            Silence silence(question);
            button->SendMessage(BM_SETCHECK, target.test == Gate::Checked ? BST_UNCHECKED : BST_CHECKED);
        }
        Click(centre.x, centre.y);
        return GateHolds(target);
    }
    if (auto* combo = dynamic_cast<CComboBox_Ex*>(control)) {
        const int from = target.value + 1 < combo->GetCount() ? target.value + 1 : target.value - 1;
        if (target.test != Gate::Selected || from < 0)
            return false;
        {
            Silence silence(question);
            combo->SetCurSel(from);
        }
        Click(rc.left + 4, centre.y);
        Key(from > target.value ? VK_UP : VK_DOWN);
        return GateHolds(target);
    }
    if (auto* bar = dynamic_cast<CScrollBarEx*>(control)) {
        // From one above, the arrow towards the start: the arrows stop one short of the far end.
        const auto [lo, hi] = PositionRange(bar);
        const int from = target.value + 1 <= hi ? target.value + 1 : target.value - 1;
        if (from < lo)
            return false;
        {
            Silence silence(question);
            bar->SetScrollPos(from);
        }
        const bool back = from > target.value;
        if (upright)
            Click(centre.x, back ? rc.top + 5 : rc.bottom - 5);
        else
            Click(back ? rc.left + 5 : rc.right - 5, centre.y);
        return GateHolds(target);
    }
    if (auto* slider = dynamic_cast<CSliderCtrlEx*>(control)) {
        const POINT at = SliderPoint(slider, target.value);
        Click(at.x, at.y);
        return GateHolds(target);
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrlEx*>(control)) {
        // Its report still sees the number before the step: the number starts at the target.
        const auto [lo, hi] = PositionRange(spin);
        {
            Silence silence(question);
            spin->SetPos32(target.value);
        }
        if (!GateHolds(target))
            return false;
        Click(centre.x, target.value < hi ? rc.top + 3 : rc.bottom - 3);
        return true;
    }
    if (dynamic_cast<CEditEx*>(control) && target.test == Gate::TextIs && !target.texts.empty()) {
        const std::string& text = target.texts.front();
        const std::string start = WithoutLastCharacter(text);
        {
            Silence silence(question);
            control->SetWindowText(start.c_str());
        }
        Click(centre.x, centre.y);
        KeyWith(VK_CONTROL, VK_END);
        Type(text.substr(start.size()));
        return GateHolds(target);
    }
    return false;
}

BankRunner::Action BankRunner::RowAction(const StepRule& row) const
{
    const Rule& rule = row.rule;
    Action action;
    action.at = Centre(row);
    action.mods = (rule.mods | (rule.menu ? rule.menu->mods : 0)) & kModifierBits;
    if (rule.menu && !rule.menu->commands.empty())
        action.command = rule.menu->commands.front();
    action.through = rule.through;
    switch (rule.on) {
    case On::Press:
    case On::Release:
    case On::Click:
        action.input = Action::LeftClick;
        break;
    case On::PanelItem:
        action.input = Action::LeftClick;
        action.panelAt = AreaPoint(rule);
        break;
    case On::DoubleClick:
    case On::HotSpotDoubleClick:
        action.input = Action::DoubleClick;
        break;
    case On::RightPress:
    case On::RightRelease:
    case On::HotSpotRightButton:
        action.input = Action::RightClick;
        break;
    case On::Key:
        action.input = Action::Key;
        action.key = rule.key;
        break;
    case On::Change:
        action.input = Action::Change;
        action.control = rule.control;
        for (const Gate& gate : rule.when)
            if (GateControl(gate) == rule.control && !action.target)
                action.target = gate;
        break;
    case On::Drag:
    case On::Draw:
    case On::Select:
        action.input = Action::Drag;
        action.from = DragStart(rule);
        action.rightButton = rule.drag && rule.drag->rightButton;
        break;
    case On::Hover:
        action.input = Action::Hover;
        break;
    case On::Leave:
        action.input = Action::Leave;
        break;
    case On::Move:
        action.input = Action::Move;
        break;
    case On::Pointer:
        action.input = Action::Pointer;
        break;
    }
    return action;
}

// Shows what the action is made on: the shell menu's buttons on the way to the item, the pop-up panel.
void BankRunner::Prepare(const Action& action)
{
    for (size_t i = 0; i < action.through.size(); ++i) {
        const POINT at = CentreOf(action.through[i]);
        if (i == 0) {
            Click(at.x, at.y);
        } else {
            MoveTo(at.x, at.y);
            Wait(10);
        }
    }
    if (action.panelAt)
        RightClick(action.panelAt->x, action.panelAt->y);
}

// Makes the action; false when a change could not be brought to its state.
bool BankRunner::Make(const Action& action, const std::vector<StepRule>& rows)
{
    // Every pop-up menu the action opens is answered (one for each menu row of the step could open, one more
    // for good measure): with the command, else dismissed. Answers no menu took are dropped after.
    const auto menus = 1 + std::count_if(rows.begin(), rows.end(), [&](const StepRule& row) {
        return row.step == Step() && row.rule.menu.has_value();
    });
    for (long i = 0; i < menus; ++i)
        action.command ? ChooseCommand(*action.command) : DismissMenu();
    bool made = true;
    HoldMods(action.mods);
    switch (action.input) {
    case Action::LeftClick:
        Click(action.at.x, action.at.y);
        break;
    case Action::RightClick:
        RightClick(action.at.x, action.at.y);
        break;
    case Action::DoubleClick:
        DoubleClick(action.at.x, action.at.y);
        break;
    case Action::Key:
        Key(action.key);
        break;
    case Action::Change:
        if (action.target) {
            made = DriveChange(action.control, *action.target);
        } else {
            const POINT at = CentreOf(action.control);
            Click(at.x, at.y);
        }
        break;
    case Action::Drag:
        DragFromTo(action.from, action.at, action.rightButton ? MouseButton::Right : MouseButton::Left);
        break;
    case Action::Hover:
        MoveTo(action.at.x + 1, action.at.y);
        MoveTo(action.at.x, action.at.y);
        Wait(10);
        break;
    case Action::Leave:
        MoveTo(action.at.x, action.at.y);
        MoveTo(0, 0);
        break;
    case Action::Move:
        MoveTo(action.at.x + 1, action.at.y);
        MoveTo(action.at.x, action.at.y);
        break;
    case Action::Pointer:
        MoveTo(action.at.x, action.at.y);
        break;
    }
    LetGoMods(action.mods);
    DropMenuAnswers();
    return made;
}

// What the window under a pointer action is to the step's rows: the step window, a row's hot-spot or
// item, or something no row reads (a live control, a panel's background): nullptr then.
const StepRule* BankRunner::RowOfButton(HWND hit, int step, const std::vector<StepRule>& rows) const
{
    for (const StepRule& row : rows)
        if (row.step == step
            && ((row.button && row.button->m_hWnd == hit) || (row.rule.control && row.rule.control->m_hWnd == hit)))
            return &row;
    return nullptr;
}

bool BankRunner::Accepts(const StepRule& row, const Action& action, const std::vector<StepRule>& rows) const
{
    const Rule& rule = row.rule;
    if (!GatesHold(rule))
        return false;
    if (rule.menu
        && (!action.command || !ModsMet(rule.menu->mods, action.mods)
            || std::find(rule.menu->commands.begin(), rule.menu->commands.end(), *action.command)
                == rule.menu->commands.end()))
        return false;
    const bool modsMet = ModsMet(rule.mods, action.mods);
    switch (action.input) {
    case Action::Key:
        return rule.on == On::Key && rule.key == action.key && modsMet;
    case Action::Change:
        return rule.on == On::Change && rule.control == action.control;
    default:
        break;
    }
    const HWND hit = ::WindowFromPoint(At(action.at.x, action.at.y));
    const bool onStep = hit == CurrentFrame()->m_hWnd;
    const StepRule* owner = onStep ? nullptr : RowOfButton(hit, row.step, rows);
    const bool asPress = owner && owner->rule.hotSpot.asPress;
    const bool onButton
        = owner && !asPress && (row.button ? row.button->m_hWnd == hit : rule.control && rule.control->m_hWnd == hit);
    const bool stepEvents = onStep || asPress;
    const bool inArea = InArea(rule, action.at);
    const bool drag = rule.on == On::Drag || rule.on == On::Draw || rule.on == On::Select;
    // The pointer comes to the point first: a move row there, or the hot-spot's hover row, hears of it.
    if ((rule.on == On::Move && stepEvents && inArea && modsMet) || (rule.on == On::Hover && onButton && modsMet))
        return true;
    if (drag) {
        const bool right = rule.drag && rule.drag->rightButton;
        const bool sameButton = action.input == Action::Drag                           ? action.rightButton == right
            : action.input == Action::RightClick                                       ? right
            : action.input == Action::LeftClick || action.input == Action::DoubleClick ? !right
                                                                                       : false;
        const POINT from = action.input == Action::Drag ? action.from : action.at;
        const bool starts = modsMet && (g_strict > rule.strict.start || InDragStart(rule, from));
        return sameButton && stepEvents && starts && (g_strict > rule.strict.drop || inArea);
    }
    switch (action.input) {
    case Action::LeftClick:
        return (stepEvents && (rule.on == On::Press || rule.on == On::Release) && inArea && modsMet)
            || (onButton && (rule.on == On::Click || rule.on == On::PanelItem) && inArea && modsMet);
    case Action::RightClick:
        return (stepEvents && (rule.on == On::RightPress || rule.on == On::RightRelease) && inArea && modsMet)
            || (onButton && rule.on == On::HotSpotRightButton && inArea && modsMet);
    case Action::DoubleClick: {
        // In double-click mode a double click reaches the double-click rows only.
        const bool pressToo = !CurrentFrame()->m_bDblClickMode;
        return (stepEvents
                   && (rule.on == On::DoubleClick || (pressToo && (rule.on == On::Press || rule.on == On::Release)))
                   && inArea && modsMet)
            || (onButton && (rule.on == On::Click || rule.on == On::HotSpotDoubleClick) && inArea && modsMet);
    }
    case Action::Drag: {
        // The press where the drag starts and the release where it ends reach the press and release rows.
        const On press = action.rightButton ? On::RightPress : On::Press;
        const On release = action.rightButton ? On::RightRelease : On::Release;
        return modsMet && ((rule.on == press && InArea(rule, action.from)) || (rule.on == release && inArea));
    }
    case Action::Hover:
        return onButton && rule.on == On::Hover && modsMet;
    case Action::Leave:
        return onButton && rule.on == On::Leave && modsMet;
    default:
        return false;
    }
}

bool BankRunner::AcceptedElsewhere(
    const StepRule& row, const Action& action, const std::vector<StepRule>& rows, const Outcome& forbidden) const
{
    for (const StepRule& other : rows) {
        if (&other == &row || other.step != row.step || !Acts(other.rule.lead) || !Accepts(other, action, rows))
            continue;
        const Lead& lead = other.rule.lead;
        const bool shows
            = forbidden.step && (ShownBy(lead, row.step) == forbidden.step || (forbidden.timer && RunsTimer(lead)));
        const bool marks = forbidden.line.first && MethodStepOf(lead, row.step) == forbidden.line.first
            && lead.method == forbidden.line.second;
        if (shows || marks)
            return true;
    }
    return false;
}

// Whether a pointer action lands where the rows can tell what it does: on the step window or on a picture
// button (a row's hot-spot, a shell menu's item); a live control or a panel's background takes it otherwise.
bool BankRunner::LandsOnRows(const Action& action, int step, const std::vector<StepRule>& rows) const
{
    if (action.input == Action::Key || action.input == Action::Change)
        return true;
    const HWND hit = ::WindowFromPoint(At(action.at.x, action.at.y));
    return hit == CurrentFrame()->m_hWnd || RowOfButton(hit, step, rows)
        || dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(hit));
}

BankRunner::Outcome BankRunner::ForbiddenOf(const StepRule& row)
{
    Outcome outcome;
    const Lead& lead = row.rule.lead;
    if (const int shown = ShownBy(lead, row.step); shown != row.step)
        outcome.step = shown;
    outcome.timer = RunsTimer(lead);
    if (const int methodStep = MethodStepOf(lead, row.step))
        outcome.line = { methodStep, lead.method };
    return outcome;
}

std::string BankRunner::Failed(ProbeKind kind, int rule, const StepRule& row, const std::string& text)
{
    const std::string fault = Where(rule, row) + ": " + ProbeName(kind) + " probe: " + text;
    const bool known = std::any_of(m_known.begin(), m_known.end(),
        [&](const KnownFailure& entry) { return entry.id == m_id && entry.step == row.step && entry.kind == kind; });
    if (!known)
        return fault;
    ++m_tally.known;
    m_knownMet.push_back(fault);
    m_knownEver.insert({ m_id, row.step, int(kind) });
    return "";
}

std::string BankRunner::TryProbe(ProbeKind kind, int rule, const StepRule& row, const Action& action,
    const std::vector<StepRule>& rows, const std::string& what)
{
    const Outcome forbidden = ForbiddenOf(row);
    Prepare(action);
    if (!LandsOnRows(action, row.step, rows)
        || AfterChange(action, [&] { return AcceptedElsewhere(row, action, rows, forbidden); })) {
        Skip(kind);
        return "";
    }
    const int step = Step();
    const std::set<std::pair<int, int>> lines = DoneLines();
    if (!Make(action, rows)) {
        Skip(kind);
        return "";
    }
    ++m_tally.ran[size_t(kind)];
    // The step timer shows the next step a second after it starts.
    if (forbidden.timer && Step() == step)
        Wait(1100);
    const bool shown = forbidden.step && (forbidden.timer ? Step() > step : Step() == forbidden.step);
    const bool marked = forbidden.line.first && !lines.contains(forbidden.line) && DoneLines().contains(forbidden.line);
    if (!shown && !marked)
        return "";
    return Failed(
        kind, rule, row, what + " was taken (step " + std::to_string(Step()) + ", methods \"" + MethodsDone() + "\")");
}

// A change row of an option whose gates ask for another option of its group: the option's own click leaves
// them unmet, and must not lead on (its gates on the group no other action can leave unmet).
std::string BankRunner::ProbeOwnChoice(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    CWnd* option = row.rule.control;
    if (row.rule.on != On::Change || !IsRadioButton(option) || !Reachable(option))
        return "";
    const Gate chosen { .control = option, .test = Gate::Checked };
    const Saved saved = Save();
    bool unmetByTheChoice = false;
    {
        Silence silence(question);
        bool othersMet = true;
        for (const Gate& gate : row.rule.when)
            if (!SameGroup(GateControl(gate), option))
                othersMet = othersMet && (GateHolds(gate) || SetSilently(gate));
        unmetByTheChoice = othersMet && SetSilently(chosen) && !GatesHold(row.rule);
        option->SendMessage(BM_SETCHECK, BST_UNCHECKED); // the click chooses it
    }
    if (!unmetByTheChoice) {
        Restore(saved);
        return "";
    }
    Action action = RowAction(row);
    action.target.reset();
    std::string fault = TryProbe(ProbeKind::Gate, rule, row, action, rows, DescribeState(chosen) + " by its own click");
    Restore(saved);
    return fault;
}

std::string BankRunner::ProbeGates(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    if (std::string fault = ProbeOwnChoice(rule, row, rows); !fault.empty())
        return fault;
    for (const Gate& gate : row.rule.when) {
        for (const Gate& unmet : UnmetStates(gate)) {
            // A control on another step, or hidden, no learner's action reaches here; an option of the group
            // of the option whose choice the row waits for is set by that choice itself.
            if (!Reachable(GateControl(gate))
                || (row.rule.on == On::Change && SameGroup(GateControl(gate), row.rule.control))) {
                Skip(ProbeKind::Gate);
                continue;
            }
            const Saved saved = Save();
            Action action = RowAction(row);
            // The row's own control reports the unmet state itself; any other is set before the row's action.
            const bool own = row.rule.on == On::Change && GateControl(gate) == row.rule.control;
            bool ready = MeetGates(row, &gate);
            if (ready && own) {
                action.target = unmet;
                Silence silence(question);
                ready = SetSilently(unmet) && MeetGates(row, &gate);
            } else if (ready) {
                Silence silence(question);
                ready = SetSilently(unmet) && MeetGates(row, &gate) && !GateHolds(gate);
            }
            std::string fault = ready ? TryProbe(ProbeKind::Gate, rule, row, action, rows, DescribeState(unmet))
                                      : (Skip(ProbeKind::Gate), "");
            Restore(saved);
            if (!fault.empty())
                return fault;
        }
    }
    return "";
}

std::string BankRunner::ProbeModifiers(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    const Action action = RowAction(row);
    if (!action.mods || action.input == Action::Change || (action.input == Action::Key && IsModifierKey(action.key)))
        return "";
    for (unsigned held : { 0u, kShift, kCtrl, kAlt }) {
        if (!(action.mods & ~held))
            continue;
        Action fewer = action;
        fewer.mods = held;
        const Saved saved = Save();
        std::string fault = MeetGates(row)
            ? TryProbe(ProbeKind::Modifiers, rule, row, fewer, rows, "the action with " + ModsName(held) + " held")
            : (Skip(ProbeKind::Modifiers), "");
        Restore(saved);
        if (!fault.empty())
            return fault;
    }
    return "";
}

std::string BankRunner::ProbeNeighbourKey(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    if (row.rule.on != On::Key || IsModifierKey(row.rule.key))
        return "";
    Action action = RowAction(row);
    action.key = NeighbourKey(row.rule.key);
    if (!action.key) {
        Skip(ProbeKind::NeighbourKey);
        return "";
    }
    const Saved saved = Save();
    std::string fault = MeetGates(row) ? TryProbe(ProbeKind::NeighbourKey, rule, row, action, rows,
                            "key " + std::to_string(action.key) + " with " + ModsName(action.mods))
                                       : (Skip(ProbeKind::NeighbourKey), "");
    Restore(saved);
    return fault;
}

std::string BankRunner::ProbeMenuCommands(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    if (!row.rule.menu)
        return "";
    const MenuChoice& menu = *row.rule.menu;
    for (UINT command : EnabledCommands(menu)) {
        if (std::find(menu.commands.begin(), menu.commands.end(), command) != menu.commands.end())
            continue;
        Action action = RowAction(row);
        action.command = command;
        const Saved saved = Save();
        std::string fault = MeetGates(row) ? TryProbe(ProbeKind::MenuCommand, rule, row, action, rows,
                                "command " + std::to_string(command) + " of menu " + std::to_string(menu.resource))
                                           : (Skip(ProbeKind::MenuCommand), "");
        Restore(saved);
        if (!fault.empty())
            return fault;
    }
    return "";
}

// A shell menu's item row (the Start menu, a menu bar): each other item of the item's panel, shown the same
// way, must not do what the row does.
std::string BankRunner::ProbeShellItems(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    auto* item = dynamic_cast<CButtonST*>(row.rule.control);
    if (row.rule.through.empty() || !item || row.rule.on != On::Click)
        return "";
    std::vector<CWnd*> others;
    {
        const Saved saved = Save();
        Prepare(RowAction(row));
        const HWND panel = ::GetParent(item->m_hWnd);
        for (HWND child = ::GetWindow(panel, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CWnd* wnd = CWnd::FromHandlePermanent(child);
            if (wnd && wnd != item && dynamic_cast<CButtonST*>(wnd) && ::IsWindowVisible(child)
                && ::IsWindowEnabled(child))
                others.push_back(wnd);
        }
        Restore(saved);
    }
    for (CWnd* other : others) {
        Action action = RowAction(row);
        action.at = CentreOf(other);
        const Saved saved = Save();
        std::string fault = MeetGates(row)
            ? TryProbe(ProbeKind::ShellItem, rule, row, action, rows,
                "the item " + TextOf(other) + " at " + std::to_string(action.at.x) + "," + std::to_string(action.at.y))
            : (Skip(ProbeKind::ShellItem), "");
        Restore(saved);
        if (!fault.empty())
            return fault;
    }
    return "";
}

std::string BankRunner::ProbeButtons(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    Action action = RowAction(row);
    std::string what;
    if (row.rule.on == On::PanelItem)
        return "";
    switch (action.input) {
    case Action::LeftClick:
        action.input = Action::RightClick;
        what = "the right button";
        break;
    case Action::RightClick:
        action.input = Action::LeftClick;
        what = "the left button";
        break;
    case Action::DoubleClick:
        action.input = Action::LeftClick;
        what = "a single click";
        break;
    case Action::Drag:
        action.rightButton = !action.rightButton;
        what = action.rightButton ? "a drag with the right button" : "a drag with the left button";
        break;
    default:
        return "";
    }
    const Saved saved = Save();
    std::string fault
        = MeetGates(row) ? TryProbe(ProbeKind::Button, rule, row, action, rows, what) : (Skip(ProbeKind::Button), "");
    Restore(saved);
    return fault;
}

std::string BankRunner::ProbeStep(int step, const std::vector<StepRule>& rows)
{
    using Probe = std::string (BankRunner::*)(int, const StepRule&, const std::vector<StepRule>&);
    static constexpr Probe kProbes[]
        = { &BankRunner::ProbeGates, &BankRunner::ProbeModifiers, &BankRunner::ProbeNeighbourKey,
              &BankRunner::ProbeMenuCommands, &BankRunner::ProbeShellItems, &BankRunner::ProbeButtons };
    int number = 0;
    for (const StepRule& row : rows) {
        if (row.step != step)
            continue;
        ++number;
        const Outcome forbidden = ForbiddenOf(row);
        if (!Acts(row.rule.lead) || (!forbidden.step && !forbidden.line.first))
            continue; // nothing a probe could see it do
        for (Probe probe : kProbes)
            if (std::string fault = (this->*probe)(number, row, rows); !fault.empty())
                return fault;
    }
    return "";
}

// Back rows: each played once.

// The rows that run on the action, in table order as the engine runs them: an .otherwise row only when no
// row before it acted, and after the first acting row no other acting row where the first match decides.
std::vector<const StepRule*> BankRunner::RowsThatRun(
    const Action& action, int step, const std::vector<StepRule>& rows) const
{
    const bool first = question->m_rules && question->m_rules->m_matching == Matching::First;
    std::vector<const StepRule*> running;
    bool acted = false;
    for (const StepRule& row : rows) {
        if (row.step != step || !Acts(row.rule.lead))
            continue;
        if (acted && (row.rule.otherwise || first))
            continue;
        if (Accepts(row, action, rows)) {
            running.push_back(&row);
            acted = true;
        }
    }
    return running;
}

// Whether the rows that run on the action take the question to the step row names and record at most
// row's method.
bool BankRunner::PlaysAlone(const StepRule& row, const Action& action, const std::vector<StepRule>& rows) const
{
    const std::vector<const StepRule*> running = RowsThatRun(action, row.step, rows);
    const int methodStep = MethodStepOf(row.rule.lead, row.step);
    int shown = row.step;
    for (const StepRule* other : running) {
        const Lead& lead = other->rule.lead;
        if (lead.method > 0 && (MethodStepOf(lead, row.step) != methodStep || lead.method != row.rule.lead.method))
            return false;
        shown = lead.move == Lead::Next ? shown + 1 : lead.move == Lead::Stay ? shown : ShownBy(lead, row.step);
    }
    return !running.empty() && shown == ShownBy(row.rule.lead, row.step);
}

// A point of a step-window row's area where the row plays alone, tried from the middle of its first box
// over a grid of its boxes (the whole screen for a row with none); none found: the middle.
std::optional<POINT> BankRunner::PointAlone(const StepRule& row, Action action, const std::vector<StepRule>& rows) const
{
    std::vector<POINT> candidates { action.at };
    const std::vector<Box> boxes = row.rule.area.empty() ? std::vector<Box> { { 0, 0, 799, 599 } } : row.rule.area;
    for (const Box& box : boxes)
        for (int i = 1; i < 16; ++i)
            for (int j = 1; j < 12; ++j)
                candidates.push_back(
                    { box.left + (box.right - box.left) * i / 16, box.top + (box.bottom - box.top) * j / 12 });
    std::optional<POINT> reached;
    for (POINT pt : candidates) {
        action.at = pt;
        if (!InArea(row.rule, pt) || ::WindowFromPoint(At(pt.x, pt.y)) != CurrentFrame()->m_hWnd)
            continue;
        if (PlaysAlone(row, action, rows))
            return pt;
        reached = reached ? reached : pt;
    }
    return reached;
}

// Makes the other rows that would take the row's action refuse it, by leaving one of their gates unmet (a
// learner's state that still meets row's gates); "" when row then plays alone, else why it never can.
BankRunner::Alone BankRunner::LeaveRowAlone(
    const StepRule& row, const Action& action, const std::vector<StepRule>& rows, std::string& why)
{
    // A gate on the changed control, or on an option of its group, is set by the change itself.
    const auto setByTheAction = [&](const Gate& gate) {
        return action.input == Action::Change
            && (GateControl(gate) == action.control || SameGroup(GateControl(gate), action.control));
    };
    for (int tries = 0; tries < 8; ++tries) {
        const auto [alone, accepted, running] = AfterChange(action, [&] {
            return std::tuple { PlaysAlone(row, action, rows), Accepts(row, action, rows),
                RowsThatRun(action, row.step, rows) };
        });
        if (alone || !accepted)
            return Alone::Yes; // when the rows cannot tell what the action does, it is made and its result seen
        const auto blocker = std::find_if(running.begin(), running.end(), [&](const StepRule* r) { return r != &row; });
        if (blocker == running.end())
            return Alone::Yes;
        const StepRule* other = *blocker;
        bool refused = false;
        bool reachable = false;
        Silence silence(question);
        for (const Gate& gate : other->rule.when) {
            if (setByTheAction(gate) || !Reachable(GateControl(gate)))
                continue;
            reachable = true;
            for (const Gate& unmet : UnmetStates(gate))
                refused = refused || (SetSilently(unmet) && GatesHold(row.rule));
        }
        if (refused)
            continue;
        if (!reachable && std::any_of(other->rule.when.begin(), other->rule.when.end(), [&](const Gate& gate) {
                return !setByTheAction(gate);
            }))
            return Alone::Unreachable; // the other row reads controls no learner's action reaches here
        int number = 0;
        for (const StepRule& r : rows)
            if (r.step == row.step && ++number && &r == other)
                break;
        why = "it never runs alone: rule " + std::to_string(number) + " (" + DescribeRule(other->rule)
            + ") takes the same action in every state a learner can make here";
        return Alone::Never;
    }
    return Alone::Yes;
}

std::string BankRunner::PlayBackRow(int rule, const StepRule& row, const std::vector<StepRule>& rows)
{
    const int step = Step();
    Action action = RowAction(row);
    if (!MeetGates(row)) {
        Skip(ProbeKind::BackRow);
        return "";
    }
    Prepare(action);
    // A press row's point where no other row takes the press, if its area has one.
    if (OnTheStepWindow(row.rule.on) && action.input != Action::Drag && !row.button) {
        const std::optional<POINT> at = PointAlone(row, action, rows);
        if (!at) {
            const HWND hit = ::WindowFromPoint(At(action.at.x, action.at.y));
            const StepRule* cover = RowOfButton(hit, step, rows);
            return Failed(ProbeKind::BackRow, rule, row,
                "no point of its area reaches the step window: a learner's action there reaches "
                    + (cover ? "the hot-spot of " + DescribeRule(cover->rule)
                             : "window \"" + TextOf(CWnd::FromHandle(hit)) + "\""));
        }
        action.at = *at;
    }
    std::string why;
    switch (LeaveRowAlone(row, action, rows, why)) {
    case Alone::Yes:
        break;
    case Alone::Unreachable:
        Skip(ProbeKind::BackRow);
        return "";
    case Alone::Never:
        return Failed(ProbeKind::BackRow, rule, row, why);
    }
    ++m_tally.ran[size_t(ProbeKind::BackRow)];
    Make(action, rows);
    const int named = ShownBy(row.rule.lead, step);
    if (Step() != named)
        return Failed(ProbeKind::BackRow, rule, row,
            "it shows step " + std::to_string(Step()) + ", not " + std::to_string(named) + " (methods \""
                + MethodsDone() + "\")");
    if (const int methodStep = MethodStepOf(row.rule.lead, step))
        m_marks.emplace(methodStep, row.rule.lead.method);
    return "";
}

// The back rows of the steps shown that no play came back to: counted as skipped.
void BankRunner::CountBackRowsLeft()
{
    const std::vector<StepRule>* record = RuleRecord(question);
    std::map<int, int> numbers;
    for (const StepRule& row : record ? *record : std::vector<StepRule> {})
        if (const int number = ++numbers[row.step]; IsBackRow(row) && !m_backPlayed.contains({ row.step, number }))
            Skip(ProbeKind::BackRow);
}

// Plays the step's back rows not played yet, while they leave the question on the step; moved tells when
// one took it elsewhere (the play goes on from there).
std::string BankRunner::PlayBackRows(int step, const std::vector<StepRule>& rows, bool& moved)
{
    int number = 0;
    for (const StepRule& row : rows) {
        if (row.step != step)
            continue;
        ++number;
        if (!IsBackRow(row) || !m_backPlayed.insert({ step, number }).second)
            continue;
        std::string fault = PlayBackRow(number, row, rows);
        if (!fault.empty() || Step() != step) {
            moved = Step() != step;
            return fault;
        }
    }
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
        // The first round looks at each step closely once: its pictures, near misses and probes.
        const bool firstVisit = round == 0 && m_probed.insert(step).second;
        std::vector<std::pair<int, const StepRule*>> onward;
        int number = 0;
        for (const StepRule& row : rows) {
            if (row.step != step)
                continue;
            ++number;
            if (fault.empty() && firstVisit)
                fault = CheckPictures(number, row);
            if (fault.empty() && firstVisit)
                fault = TryNearMisses(number, row, rows);
            if (LeadsOn(row.rule.lead, step))
                onward.emplace_back(number, &row);
        }
        if (fault.empty() && firstVisit)
            fault = ProbeStep(step, rows);
        bool moved = false;
        if (fault.empty())
            fault = PlayBackRows(step, rows, moved);
        if (moved) {
            moves = -1; // a back row was played: the way on starts again from where it led
            continue;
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

WalkSight BankRunner::Sight(WalkSight::When when, const StepRule* way) const
{
    CFrame* frame = CurrentFrame();
    if (!frame)
        return WalkSight {
            .when = when, .step = Step(), .screen = {}, .way = way, .hintBox = {}, .menu = {}, .watched = false
        };
    WalkSight sight { .when = when,
        .step = Step(),
        .screen = const_cast<HeadlessHost&>(host).Snapshot(frame->m_hWnd),
        .way = way,
        .hintBox = {},
        .menu = {},
        .watched = false };
    CHelpDlg* hint = frame->m_pHintDlg;
    if (hint && hint->IsWindowVisible() && !hint->StandsAside()) {
        hint->GetWindowRect(&sight.hintBox);
        frame->ScreenToClient(&sight.hintBox);
    }
    return sight;
}

std::string BankRunner::Walk(int id, const std::string& container, const std::function<void(const WalkSight&)>& look)
{
    m_id = id;
    folder.Write("db/" + std::to_string(id) + ".dll", container);
    owner.questionDone.clear();
    m_marks.clear();
    // The learner's pointer rests off the simulated screen as the question opens, not where the last one left it
    // (over a hint box, which would stand aside).
    host.MouseMove(POINT { host.ScreenSize().cx - 1, host.ScreenSize().cy - 1 });
    if (!Open(id, { .autoHint = true }))
        return "question " + std::to_string(id) + ": it does not open";
    const std::string name = "question " + std::to_string(id) + ", step ";
    std::string fault;
    const bool watched = Watched();
    for (int moves = 0; fault.empty() && Step() < question->StepCount(); ++moves) {
        const int step = Step();
        if (watched) {
            // Shown with its hint, then the next step, as the demonstration shows them.
            Wait(2 * kHintPointerPeriod);
            if (WalkSight sight = Sight(WalkSight::Shown, nullptr); sight.screen) {
                sight.watched = true;
                look(sight);
            }
            question->GotoStep(step + 1);
            continue;
        }
        const std::vector<StepRule>* record = RuleRecord(question);
        if (!record || moves == kMostSteps)
            return name + std::to_string(step) + ": no rule leads to the last step";
        const std::vector<StepRule> rows = *record; // the way on builds the next step and adds to the record
        int number = 0;
        const StepRule* way = nullptr;
        for (const StepRule& row : rows)
            if (row.step == step && (++number, LeadsOn(row.rule.lead, step))) {
                way = &row;
                break;
            }
        if (!way) {
            fault = name + std::to_string(step) + ": no rule leads on";
            break;
        }
        Wait(2 * kHintPointerPeriod); // the hint window sees where the pointer rests
        if (WalkSight sight = Sight(WalkSight::Shown, way); sight.screen)
            look(sight);
        m_beforeAction = [&] {
            if (WalkSight sight = Sight(WalkSight::Acting, way); sight.screen)
                look(sight);
        };
        onMenuShown = [&](HMENU menu) {
            WalkSight sight = Sight(WalkSight::MenuOpen, way);
            if (!sight.screen)
                return;
            for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
                RECT item {};
                if (::GetMenuItemRect(nullptr, menu, UINT(pos), &item))
                    UnionRect(sight.menu, sight.menu, item);
            }
            CurrentFrame()->ScreenToClient(&sight.menu);
            look(sight);
        };
        fault = Follow(number, *way);
        m_beforeAction = nullptr;
        onMenuShown = nullptr;
    }
    if (fault.empty()) {
        Wait(2 * kHintPointerPeriod);
        if (WalkSight sight = Sight(WalkSight::Shown, nullptr); sight.screen)
            look(sight);
    }
    Close();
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
    m_probed.clear();
    m_backPlayed.clear();
    m_tally = {};
    m_knownMet.clear();
    m_stepRows.clear();
    m_firstMatch = false;
    for (int round = 0; fault.empty() && round < m_rounds; ++round) {
        owner.questionDone.clear();
        if (!Open(id, { .make = make }))
            return "question " + std::to_string(id) + ": it does not open";
        if (Watched()) {
            fault = PlayWatched();
            Close();
            break;
        }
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
        if (round + 1 == m_rounds)
            CountBackRowsLeft();
        NoteRows();
        Close();
    }
    if (fault.empty()
        && (host.LiveWindowCount() != windowsBefore || Bitmap::LiveCount() != bitmapsBefore
            || wnd::InstalledHookCount() != hooksBefore))
        fault = "question " + std::to_string(id) + ": windows, bitmaps or hooks are left behind";
    return fault;
}

void BankRunner::NoteRows()
{
    m_firstMatch = m_firstMatch || (question->m_rules && question->m_rules->m_matching == Matching::First);
    for (int step = 1; step <= question->StepCount(); ++step)
        if (!m_stepRows.contains(step))
            if (std::string rows = StepRowsInWords(question, step); !rows.empty())
                m_stepRows.emplace(step, std::move(rows));
}

std::string BankRunner::RowsInWords() const
{
    std::string text
        = "question " + std::to_string(m_id) + (m_firstMatch ? ", the first matching row decides" : "") + "\n";
    for (const auto& [step, rows] : m_stepRows)
        text += rows;
    return text;
}

bool BankRunner::Watched() const
{
    const std::vector<StepRule>* record = RuleRecord(question);
    return question && question->StepCount() > 1 && (!record || record->empty());
}

std::string BankRunner::PlayWatched()
{
    const std::string name = "question " + std::to_string(m_id) + ", step ";
    for (int step = 1; step < question->StepCount(); ++step) {
        if (Step() != step)
            return name + std::to_string(step) + ": the question shows step " + std::to_string(Step());
        if (question->HintLineCount(step) < 1)
            return name + std::to_string(step) + ": no hint line";
        // What the learner might do on what the hint names, or anywhere.
        const std::vector<FigureSpec> frames = ParseFocusSpec(question->StepInfo(step)->m_strFocus.GetString());
        const RECT& r = frames.empty() ? RECT { 400, 300, 400, 300 } : frames.front().rect;
        const POINT at { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
        Click(at.x, at.y);
        DoubleClick(at.x, at.y);
        DismissMenu();
        RightClick(at.x, at.y);
        DropMenuAnswers();
        Key(VK_RETURN);
        Key(VK_SPACE);
        if (Step() != step || !MethodsDone().empty() || !owner.questionDone.empty())
            return name + std::to_string(step) + ": the learner's click or key moves a watched question";
        question->GotoStep(step + 1); // as the demonstration shows it
    }
    Wait(10); // the finish's message to the owner
    const std::vector<StepRule>* record = RuleRecord(question);
    if (record && !record->empty())
        return name + std::to_string(record->front().step) + ": a watched question puts rows on its steps";
    if (owner.questionDone.size() != 1)
        return "question " + std::to_string(m_id) + ": " + std::to_string(owner.questionDone.size())
            + " done messages at its last step";
    return "";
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
    m_tally = {};
    m_knownMet.clear();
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
    // took the question there. The last step ends the script. A watched question's script shows each step
    // after the one before (0: the next), and nothing else moves it.
    const bool watched = Watched();
    for (const auto& [shown, asked] : owner.demoGotos)
        if (fault.empty() && shown != asked && !(watched && (asked == shown + 1 || asked == 0)))
            fault = watched ? named + "the demonstration shows step " + std::to_string(asked) + " from step "
                    + std::to_string(shown) + ", not the next"
                            : DemonstrationRejected(shown, total);
    if (fault.empty() && Step() != total)
        fault = watched
            ? named + "the demonstration ends on step " + std::to_string(Step()) + " of " + std::to_string(total)
            : DemonstrationRejected(Step(), total);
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
