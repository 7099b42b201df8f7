#include "tools/mkcourse/demonstration.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_kit.h"
#include "platform/wnd/controls/ccontrols.h"
#include "platform/wnd/menus/cmenu.h"
#include "tools/mkcourse/demo_script_writer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace mkcourse {

namespace {

    constexpr int kSettle = 600; // longer than the double-click time, between two clicks on one place
    // The demonstration's pace, as a learner can follow it: a look at each new screen, a rest on the target
    // before the press (a button shows itself pressed), a pause after it, and a menu held open on its
    // chosen entry.
    constexpr int kLookAtStep = 600;
    constexpr int kRestOnTarget = 400;
    constexpr int kAfterPress = 400;
    constexpr int kMenuOpens = 500;
    constexpr int kMenuMoves = 300;
    constexpr int kMenuHeld = 1000;

    // Where a drag row's drag is begun: the middle of its first start box, else its anchor.
    POINT DragStart(const Rule& rule)
    {
        if (!rule.drag || rule.drag->from.empty())
            return rule.drag ? rule.drag->anchor : POINT {};
        const Box& b = rule.drag->from.front();
        return { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    }

    // The keys that answer a pop-up menu with command: Down to its entry (through the submenu that holds
    // it, opened with Right, which makes its first entry hot), then Enter. Empty when the menu does not
    // hold it.
    std::vector<UINT> MenuKeys(CMenu* menu, UINT command, bool firstHot = false)
    {
        int downs = firstHot ? -1 : 0;
        for (int pos = 0; menu && pos < int(menu->GetMenuItemCount()); ++pos) {
            UINT id = menu->GetMenuItemID(pos);
            CMenu* submenu = menu->GetSubMenu(pos);
            if (id == 0 && !submenu)
                continue; // a separator
            ++downs;
            std::vector<UINT> keys(size_t(std::max(0, downs)), VK_DOWN);
            if (id == command) {
                keys.push_back(VK_RETURN);
                return keys;
            }
            if (std::vector<UINT> inner = submenu ? MenuKeys(submenu, command, true) : std::vector<UINT> {};
                !inner.empty()) {
                keys.push_back(VK_RIGHT);
                keys.insert(keys.end(), inner.begin(), inner.end());
                return keys;
            }
        }
        return {};
    }

    // The middle of a scroll bar's box, in the step window's pixels, the bar standing at r.
    POINT ScrollBoxCentre(const CScrollBar& bar, const ScreenRect& r)
    {
        SCROLLBARINFO info {};
        ::GetScrollBarInfo(bar.m_hWnd, OBJID_CLIENT, &info);
        const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
        return r.height > r.width ? POINT { r.x + r.width / 2, r.y + along }
                                  : POINT { r.x + along, r.y + r.height / 2 };
    }

    // Writes the script of the path, a row at a time.
    class Demonstration {
    public:
        explicit Demonstration(const QuestionReading& q)
            : m_q(q)
        {
        }

        void WritePath(std::string& error);
        std::string Text() const { return m_script.Text(); }

    private:
        void WriteRow(const RowShape& shape);
        void GlideAlongEntry(POINT entry, POINT target, int focusMode);
        void WriteGate(const Gate& gate);
        void WriteTyping(CWnd* field, const std::string& text);
        void WriteAction(const RowShape& shape);
        void WritePanelItem(const Rule& rule, POINT at);
        void WriteMenuChoice(const MenuChoice& choice);

        const QuestionReading& m_q;
        DemoScriptWriter m_script;
    };

} // namespace

// Brings a gate's control to its value as a hand does: a click, arrow keys, typing, arrow clicks, a drag of
// a scroll box.
void Demonstration::WriteGate(const Gate& gate)
{
    CWnd* control = GateControl(gate);
    // A click would choose the option again: the row's chosen option of the group clears it.
    if (!control || GateHolds(gate) || (gate.test == Gate::Unchecked && IsRadioButton(control)))
        return;
    const ScreenRect r = m_q.InFrame(control);
    const POINT centre = Centre(r);
    switch (gate.test) {
    case Gate::Checked:
    case Gate::Unchecked:
        m_script.GlideTo(centre);
        m_script.Delay(kRestOnTarget);
        m_script.LeftClick();
        m_script.Delay(kAfterPress);
        break;
    case Gate::TextIs:
        WriteTyping(control, m_q.TypedVariant(gate));
        break;
    case Gate::Selected: {
        auto* combo = dynamic_cast<CComboBox*>(control);
        int from = combo ? combo->GetCurSel() : 0;
        m_script.GlideTo({ r.x + 4, centre.y });
        m_script.Delay(kRestOnTarget);
        m_script.LeftClick();
        for (int i = from; i != gate.value; i += gate.value > from ? 1 : -1) {
            m_script.Delay(kMenuMoves);
            m_script.Key(gate.value > from ? VK_DOWN : VK_UP);
        }
        m_script.Delay(kAfterPress);
        break;
    }
    case Gate::PosIs:
    case Gate::PosAtLeast: {
        if (CWnd* field = FieldToTypeInto(gate)) { // a number far away is typed into the spin button's field
            WriteTyping(field, std::to_string(gate.value));
            break;
        }
        if (auto* bar = dynamic_cast<CScrollBar*>(control); bar && OnlyTheScrollBoxReaches(*bar, gate.value)) {
            // The arrows and the page clicks stop one short of the range's end: the scroll box is dragged
            // past the bar's far end.
            const POINT box = ScrollBoxCentre(*bar, r);
            const bool vertical = r.height > r.width;
            const POINT beyond = vertical ? POINT { box.x, r.y + r.height + 10 } : POINT { r.x + r.width + 10, box.y };
            m_script.GlideTo(box);
            m_script.Delay(kRestOnTarget);
            m_script.BeginMouse();
            m_script.MoveTo(box);
            m_script.LeftDown();
            m_script.Delay(kAfterPress);
            m_script.MoveTo(beyond);
            m_script.Delay(kAfterPress);
            m_script.LeftUp();
            m_script.EndMouse();
            break;
        }
        int from = 0;
        int clicks = 0;
        POINT up {};
        POINT down {};
        bool vertical = r.height > r.width;
        const bool slider = dynamic_cast<CSliderCtrl*>(control) != nullptr;
        if (slider) {
            // A click pages the thumb towards the pointer: at the far end for the range's ends.
            auto* bar = static_cast<CSliderCtrl*>(control);
            int lo = bar->GetRangeMin();
            int hi = bar->GetRangeMax();
            int page = std::max(1, int(bar->SendMessage(TBM_GETPAGESIZE)));
            from = bar->GetPos();
            // Aim along the slider's channel at the point that stands for the value, rounded as the slider
            // rounds a point to a position, so that a wide range still stops on the value itself.
            RECT channel {};
            bar->GetChannelRect(&channel);
            const int start = vertical ? channel.top : channel.left;
            const int length = (vertical ? channel.bottom - channel.top : channel.right - channel.left) - 1;
            const int span = hi - lo;
            const int along = span > 0 && length > 0 ? start + ((gate.value - lo) * length + span / 2) / span
                                                     : (vertical ? r.height : r.width) / 2;
            down = up = vertical ? POINT { centre.x, r.y + along } : POINT { r.x + along, centre.y };
            clicks = (std::abs(gate.value - from) + page - 1) / page;
        } else {
            from = dynamic_cast<CScrollBar*>(control)     ? static_cast<CScrollBar*>(control)->GetScrollPos()
                : dynamic_cast<CSpinButtonCtrl*>(control) ? static_cast<CSpinButtonCtrl*>(control)->GetPos()
                                                          : 0;
            bool spin = dynamic_cast<CSpinButtonCtrl*>(control) != nullptr;
            if (spin) // its arrows lie one above the other unless its style says side by side, square or not
                vertical = (control->GetStyle() & UDS_HORZ) == 0;
            POINT low = vertical ? POINT { centre.x, r.y + 4 } : POINT { r.x + 4, centre.y };
            POINT high = vertical ? POINT { centre.x, r.y + r.height - 5 } : POINT { r.x + r.width - 5, centre.y };
            // A scroll bar grows towards its lower or right arrow, a spin button towards its upper one.
            up = spin && vertical ? low : high;
            down = spin && vertical ? high : low;
            clicks = std::abs(gate.value - from);
        }
        if (gate.test == Gate::PosAtLeast && from >= gate.value)
            clicks = 0;
        // A slider pages towards the system cursor: it moves there for the clicks.
        m_script.GlideTo(gate.value >= from ? up : down);
        m_script.Delay(kRestOnTarget);
        if (slider)
            m_script.BeginMouse();
        m_script.MoveTo(gate.value >= from ? up : down);
        for (int i = 0; i < clicks; ++i) {
            m_script.LeftClick();
            m_script.Delay(kSettle);
        }
        if (slider)
            m_script.EndMouse();
        break;
    }
    }
}

// A click into the field, then the text typed there. A field of several lines tells no change when its
// whole text is put in it, as the script puts what it types: the text goes in with a blank after it, and a
// real Backspace, which the field tells, takes the blank away.
void Demonstration::WriteTyping(CWnd* field, const std::string& text)
{
    const bool lines = (field->GetStyle() & ES_MULTILINE) != 0;
    m_script.GlideTo(Centre(m_q.InFrame(field)));
    m_script.Delay(kRestOnTarget);
    m_script.LeftClick();
    m_script.Delay(kAfterPress); // the field takes the focus before the text comes
    m_script.TypeText(lines ? text + " " : text);
    if (lines)
        m_script.Key(VK_BACK);
    m_script.Delay(kAfterPress);
}

void Demonstration::WriteAction(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    const POINT at = m_q.PointOf(shape);
    // While a pop-up menu is open the system cursor stays where the menu was asked for, wherever the
    // learner's own pointer was: an entry under it would take the keys' place.
    if (rule.menu) {
        m_script.BeginMouse();
        m_script.Keys(rule.menu->mods, true); // held until the menu returns
    }
    if (rule.on != On::Key) {
        m_script.GlideTo(at);
        m_script.Delay(kRestOnTarget); // under the pointer, a button shows itself pressed
    }
    switch (rule.on) {
    case On::Press:
    case On::Release:
    case On::Click:
        m_script.MoveTo(at);
        m_script.Keys(rule.mods, true); // the modifiers the row needs, held for the click
        m_script.LeftClick();
        m_script.Keys(rule.mods, false);
        if (rule.on == On::Press && m_q.question->StepFrame(shape.row.step)->m_bDblClickMode)
            m_script.Delay(kSettle); // in double-click mode the step takes a press once no second one can come
        break;
    case On::DoubleClick:
    case On::HotSpotDoubleClick:
        m_script.MoveTo(at);
        m_script.LeftDoubleClick();
        break;
    case On::RightPress:
        // The press alone opens the menu: a release coming with it would fall on the menu's entries.
        m_script.MoveTo(at);
        m_script.RightDown();
        break;
    case On::RightRelease:
    case On::HotSpotRightButton:
        m_script.MoveTo(at);
        m_script.RightClick();
        break;
    case On::Hover:
        m_script.Delay(300);
        break;
    case On::Leave:
        m_script.Delay(300);
        m_script.GlideTo({ 2, 2 });
        break;
    case On::Key:
        m_script.Delay(kRestOnTarget);
        m_script.Key(rule.key, rule.mods);
        break;
    case On::Change:
        if (rule.when.empty()) {
            m_script.MoveTo(at);
            m_script.LeftClick();
        }
        break;
    case On::Drag:
    case On::Draw:
    case On::Select: {
        // The button held on the way, with the modifiers the row needs, the moves telling the window so.
        const POINT from = DragStart(rule);
        m_script.FocusMode(1);
        m_script.GlideTo(from);
        m_script.Delay(kRestOnTarget);
        const bool right = rule.drag && rule.drag->rightButton;
        m_script.Keys(rule.mods, true);
        right ? m_script.RightDown() : m_script.LeftDown();
        m_script.MoveMode(right ? MK_RBUTTON : MK_LBUTTON);
        m_script.MoveTo({ (from.x + at.x) / 2, (from.y + at.y) / 2 });
        m_script.Delay(100);
        m_script.GlideTo(at);
        m_script.Delay(kRestOnTarget);
        right ? m_script.RightUp() : m_script.LeftUp();
        m_script.MoveMode(0);
        m_script.Keys(rule.mods, false);
        break;
    }
    case On::Pointer:
    case On::Move:
        m_script.Delay(100);
        break;
    case On::PanelItem:
        WritePanelItem(rule, at);
        break;
    }
    if (rule.menu && !rule.menu->commands.empty())
        WriteMenuChoice(*rule.menu);
    if (rule.menu && rule.on == On::RightPress)
        m_script.RightUp();
    if (rule.menu) {
        m_script.Keys(rule.menu->mods, false);
        m_script.EndMouse();
    }
    m_script.Delay(kAfterPress);
}

// A pop-up panel's item: a right click at the point shows the panel there (flipped at the screen's edges),
// then a click on the item where it stands now.
void Demonstration::WritePanelItem(const Rule& rule, POINT at)
{
    m_script.RightClick();
    m_script.Delay(kMenuOpens);
    if (!rule.panel || !rule.control)
        return;
    const ScreenRect panel = m_q.InFrame(rule.panel);
    const ScreenRect item = m_q.InFrame(rule.control);
    const POINT place = PanelPlace(at, { panel.width, panel.height });
    const POINT centre = Centre(item);
    m_script.GlideTo({ place.x + centre.x - panel.x, place.y + centre.y - panel.y });
    m_script.Delay(kRestOnTarget);
    m_script.LeftClick();
}

// The pop-up menu is answered from the keyboard, an entry at a time, and held open on the chosen entry
// for a learner to read before it is taken.
void Demonstration::WriteMenuChoice(const MenuChoice& choice)
{
    CMenu menu;
    m_script.Delay(kMenuOpens);
    if (!menu.LoadMenu(choice.resource))
        return;
    std::vector<UINT> keys = MenuKeys(menu.GetSubMenu(0), choice.commands.front());
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool last = i + 1 == keys.size();
        if (last)
            m_script.Delay(kMenuHeld);
        m_script.Key(keys[i]);
        if (!last)
            m_script.Delay(kMenuMoves);
    }
}

// From an entry that opened a submenu to a target in that submenu, the pointer first goes sideways along
// the entry's row into the submenu, as a hand does: a slant would cross the entries below it, whose hover
// closes the submenu before the pointer gets there. The replay plays a run of moves as one straight path:
// the focus mode written again (focusMode, unchanged) ends the run at the corner.
void Demonstration::GlideAlongEntry(POINT entry, POINT target, int focusMode)
{
    if (target.x == entry.x)
        return;
    m_script.GlideTo({ target.x, entry.y });
    m_script.FocusMode(focusMode);
}

void Demonstration::WriteRow(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    // The replay sends a button command to the deepest window under the pointer within the step window
    // (FocusMode 1), or as the device's input where the pointer is (0), the way to the Start menu's pop-up
    // panels, which are no children of the step window.
    m_script.FocusMode(1);
    for (const Gate& gate : rule.when)
        if (!ClearedByTheChosenRadio(rule, gate))
            WriteGate(gate);
    if (!shape.through.empty()) {
        // A shell menu's item: a click on each button on the way, then on the item itself, each sent the way
        // its panel takes input.
        for (size_t i = 0; i < shape.through.size(); ++i) {
            m_script.FocusMode(shape.inStep[i] ? 1 : 0);
            if (i > 1) // from an entry of a panel, not from the title or the Start button
                GlideAlongEntry(Centre(shape.through[i - 1]), Centre(shape.through[i]), shape.inStep[i] ? 1 : 0);
            m_script.GlideTo(Centre(shape.through[i]));
            m_script.Delay(kRestOnTarget);
            m_script.LeftClick();
            m_script.Delay(kAfterPress);
        }
        m_script.FocusMode(shape.inStep.back() ? 1 : 0);
        if (shape.through.size() > 1 && shape.control) // the last way in is an entry of a panel
            GlideAlongEntry(Centre(shape.through.back()), Centre(*shape.control), shape.inStep.back() ? 1 : 0);
    }
    WriteAction(shape);
}

void Demonstration::WritePath(std::string& error)
{
    int step = 1;
    while (step < m_q.last) {
        const RowShape* onward = nullptr;
        for (const RowShape* shape : m_q.RowsOf(step))
            if (!onward && LeadsOn(shape->row.rule.lead, step))
                onward = shape;
        if (!onward) {
            error = m_q.Fault(step, "no rule leads on");
            return;
        }
        m_script.Goto(step);
        m_script.Delay(kLookAtStep);
        WriteRow(*onward);
        const Lead& lead = onward->row.rule.lead;
        if (RunsTimer(lead)) {
            // The timer shows the remaining steps by itself, one a second: a wait for each.
            m_script.Delay(100);
            for (int passing = step; passing < m_q.last; ++passing)
                m_script.Delay(1000);
            m_script.Delay(300);
            return;
        }
        // A step in double-click mode takes a single click only once the double-click time has passed.
        if (m_q.question->StepFrame(step)->m_bDblClickMode)
            m_script.Delay(kSettle);
        step = StepAfter(lead, step);
    }
}

std::string DemonstrationOf(const QuestionReading& q, std::string& error)
{
    Demonstration demonstration(q);
    demonstration.WritePath(error);
    return demonstration.Text();
}

} // namespace mkcourse
