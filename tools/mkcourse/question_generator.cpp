#include "tools/mkcourse/question_generator.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_rules.h"
#include "platform/base/cstring.h"
#include "platform/wnd/controls/ccontrols.h"
#include "platform/wnd/menus/cmenu.h"
#include "tools/mkcourse/demo_script_writer.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/step_screen.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#ifndef STUDIO_COURSE_DIR
#define STUDIO_COURSE_DIR "course"
#endif

namespace mkcourse {

namespace {

    constexpr int kTimerScreens = 2; // screens a step timer passes through before the last step
    constexpr int kFewSteps = 16; // the steps of the first trial container; a longer question gets kMaxSteps
    constexpr int kManySteps = 100;
    constexpr SIZE kStandInButton { 75, 23 };
    constexpr SIZE kStandInPicture { 32, 32 };
    constexpr int kDialogMargin = 16;
    constexpr int kHintTop = 470; // a hint window below this leaves the upper screen free
    constexpr int kSettle = 600; // longer than the double-click time, between two clicks on one place

    std::string& CourseSource()
    {
        static std::string folder = STUDIO_COURSE_DIR;
        return folder;
    }

    bool OnTheStepWindow(On on)
    {
        return on == On::Press || on == On::Release || on == On::DoubleClick || on == On::RightPress
            || on == On::RightRelease || on == On::Drag || on == On::Draw || on == On::Select || on == On::Pointer
            || on == On::Move || on == On::PanelItem;
    }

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

    ScreenRect ToScreen(const RECT& rc) { return { rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top }; }

    ScreenRect BoxRect(const Box& box)
    {
        return { box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1 };
    }

    POINT Centre(const ScreenRect& r) { return { r.x + r.width / 2, r.y + r.height / 2 }; }

    // Captions of the buttons the question tables name most, by the stem's word after "btn_".
    std::string CaptionOfStem(const std::string& stem, const char* tip)
    {
        static const std::map<std::string, std::string> kCaptions { { "ok", "确定" }, { "ok1", "确定" },
            { "qx", "取消" }, { "cancel", "取消" }, { "app", "应用" }, { "apply", "应用" }, { "yes", "是" },
            { "no", "否" }, { "close", "关闭" }, { "next", "下一步" }, { "back", "上一步" }, { "prev", "上一步" },
            { "finish", "完成" }, { "help", "帮助" }, { "browse", "浏览" }, { "start", "开始" }, { "save", "保存" },
            { "open", "打开" } };
        std::string word = stem.rfind("btn_", 0) == 0 ? stem.substr(4) : stem;
        auto found = kCaptions.find(word);
        if (found != kCaptions.end())
            return found->second;
        if (!tip || !*tip)
            return word;
        // A tooltip's first line names the button ("待机(S)\r\n\r\n将您的计算机…"); the rest explains it.
        const std::string text = tip;
        return text.substr(0, text.find_first_of("\r\n"));
    }

    // What the course builder read of one row while its question was open.
    struct RowShape {
        StepRule row;
        std::optional<ScreenRect> button {}; // a hot-spot's rectangle at its pictures' size
        std::optional<ScreenRect> control {}; // the row's control (a kit control, or a shell menu's item)
        // The buttons that bring a shell menu's item into sight, and whether each (the item last) lies within
        // the step window: a menu bar's panels do, the Start menu's pop-up panels do not.
        std::vector<ScreenRect> through {};
        std::vector<bool> inStep {};
        std::string caption {};
    };

    class Generator {
    public:
        Generator(int id, QuestionMaker make)
            : m_id(id)
            , m_make(make)
            , m_bench(CourseSource() + "/db/share")
        {
        }

        GeneratedQuestion Run();

    private:
        bool Walk(int provisionalSteps);
        void ReadRows();
        void WritePath(GeneratedQuestion& out);
        void WriteRow(const RowShape& shape);
        void WriteGate(const Gate& gate);
        void WriteAction(const RowShape& shape);
        void WritePanelItem(const Rule& rule, POINT at);
        void WriteSteps(GeneratedQuestion& out) const;
        void WritePictures(GeneratedQuestion& out) const;
        ScreenPlan PlanOf(int step) const;
        std::string HintOf(const RowShape& shape) const;
        POINT PointOf(const RowShape& shape) const;
        ScreenRect InFrame(CWnd* wnd) const;
        std::vector<const RowShape*> RowsOf(int step) const;
        const RowShape* HotSpotNaming(const std::string& picture) const;
        const RowShape* DragImageNaming(const std::string& picture) const;
        std::string Fault(int step, const std::string& what) const
        {
            return "question " + std::to_string(m_id) + ", step " + std::to_string(step) + ": " + what;
        }

        int m_id;
        QuestionMaker m_make;
        Workbench m_bench;
        CFrameMgr* m_question { nullptr };
        int m_last { 0 };
        std::vector<RowShape> m_rows;
        std::vector<std::string> m_missing;
        DemoScriptWriter m_script;
    };

    // Where the hint window stands: low on the left, or high where the step's dialog or areas reach down there.
    std::string HintBoxBeside(const ScreenPlan& plan)
    {
        int lowest = plan.dialog ? plan.dialog->y + plan.dialog->height : 0;
        for (const ScreenRect& area : plan.outlines)
            lowest = std::max(lowest, area.y + area.height);
        for (const ScreenButton& button : plan.buttons)
            if (button.rect.y < kTaskbarTop)
                lowest = std::max(lowest, button.rect.y + button.rect.height);
        return lowest <= kHintTop ? "20," + std::to_string(kHintTop + 10) + ",0,0" : "20,20,0,0";
    }

    QuestionSource ProvisionalSource(int steps)
    {
        QuestionSource source;
        for (int n = 0; n < steps; ++n)
            source.steps.push_back({ .background = "screen.jpg" });
        source.images.push_back({ "screen.jpg", EncodePicture(StepScreen({})) });
        return source;
    }

    std::vector<StepRule> RecordOf(const CFrameMgr* question)
    {
        const std::vector<StepRule>* record = RuleRecord(question);
        return record ? *record : std::vector<StepRule> {};
    }

    bool HasRows(const std::vector<StepRule>& record, int step)
    {
        return std::any_of(record.begin(), record.end(), [step](const StepRule& row) { return row.step == step; });
    }

} // namespace

// Shows step after step until the first step at or after the furthest one reached has no rows.
bool Generator::Walk(int provisionalSteps)
{
    m_question = m_bench.Open(m_id, m_make, ProvisionalSource(provisionalSteps));
    if (!m_question)
        return false;
    int reach = 1;
    for (int n = 1; n < m_question->StepCount(); ++n) {
        m_question->GotoStep(n);
        const std::vector<StepRule> record = RecordOf(m_question);
        if (!HasRows(record, n) && n >= reach) {
            m_last = n;
            return true;
        }
        for (const StepRule& row : record)
            if (row.step == n && LeadsOn(row.rule.lead, n))
                reach = std::max(reach, StepAfter(row.rule.lead, n) + (RunsTimer(row.rule.lead) ? kTimerScreens : 0));
    }
    return false;
}

ScreenRect Generator::InFrame(CWnd* wnd) const
{
    RECT rc {};
    wnd->GetWindowRect(&rc);
    m_question->StepFrame(m_question->m_nCurStep)->ScreenToClient(&rc);
    return ToScreen(rc);
}

const RowShape* Generator::DragImageNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_rows)
        if (shape.row.rule.drag && shape.row.rule.drag->image && EqualsNoCase(shape.row.rule.drag->image, picture))
            return &shape;
    return nullptr;
}

const RowShape* Generator::HotSpotNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_rows)
        if (shape.button)
            for (bool hover : { false, true })
                if (EqualsNoCase(HotSpotPicture(shape.row.rule.hotSpot, hover), picture))
                    return &shape;
    return nullptr;
}

void Generator::ReadRows()
{
    for (const StepRule& row : RecordOf(m_question)) {
        RowShape shape { .row = row };
        const HotSpotAt& at = row.rule.hotSpot;
        if (at.stem) {
            SIZE size = at.width > 0 && at.height > 0 ? SIZE { at.width, at.height } : kStandInButton;
            shape.button = ScreenRect { at.x, at.y, size.cx, size.cy };
            shape.caption = CaptionOfStem(at.stem, at.tip);
        }
        if (row.rule.control && row.rule.on != On::PanelItem) // a panel's item stands where the press shows it
            shape.control = InFrame(row.rule.control);
        for (CWnd* on : row.rule.through)
            shape.through.push_back(InFrame(on));
        HWND step = m_question->StepFrame(row.step)->m_hWnd;
        for (CWnd* on : row.rule.through)
            shape.inStep.push_back(::IsChild(step, on->m_hWnd));
        if (row.rule.control)
            shape.inStep.push_back(::IsChild(step, row.rule.control->m_hWnd));
        m_rows.push_back(std::move(shape));
    }
}

std::vector<const RowShape*> Generator::RowsOf(int step) const
{
    std::vector<const RowShape*> rows;
    for (const RowShape& shape : m_rows)
        if (shape.row.step == step)
            rows.push_back(&shape);
    return rows;
}

POINT Generator::PointOf(const RowShape& shape) const
{
    // A hot-spot whose click is a press on the step window is clicked where the press rows look.
    if (shape.button && shape.row.rule.on != On::Press)
        return Centre(*shape.button);
    if (shape.control)
        return Centre(*shape.control);
    const Rule& rule = shape.row.rule;
    if (rule.area.empty())
        return { 400, 300 };
    const Box& b = rule.area.front();
    POINT centre { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    return InArea(rule, centre) ? centre : POINT { b.left, b.top };
}

// Brings a gate's control to its value as a hand does: a click, arrow keys, typing, arrow clicks.
void Generator::WriteGate(const Gate& gate)
{
    CWnd* control = GateControl(gate);
    if (!control || GateHolds(gate))
        return;
    const ScreenRect r = InFrame(control);
    const POINT centre = Centre(r);
    switch (gate.test) {
    case Gate::Checked:
    case Gate::Unchecked:
        m_script.MoveTo(centre);
        m_script.LeftClick();
        break;
    case Gate::TextIs:
        m_script.MoveTo(centre);
        m_script.LeftClick();
        m_script.Delay(100); // the field takes the focus before the text comes
        m_script.InputText(gate.texts.empty() ? "" : gate.texts.front());
        break;
    case Gate::Selected: {
        auto* combo = dynamic_cast<CComboBox*>(control);
        int from = combo ? combo->GetCurSel() : 0;
        m_script.MoveTo({ r.x + 4, centre.y });
        m_script.LeftClick();
        for (int i = from; i != gate.value; i += gate.value > from ? 1 : -1)
            m_script.Key(gate.value > from ? VK_DOWN : VK_UP);
        break;
    }
    case Gate::PosIs:
    case Gate::PosAtLeast: {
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

void Generator::WriteAction(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    const POINT at = PointOf(shape);
    // While a pop-up menu is open the system cursor stays where the menu was asked for, wherever the
    // learner's own pointer was: an entry under it would take the keys' place.
    if (rule.menu) {
        m_script.BeginMouse();
        m_script.Keys(rule.menu->mods, true); // held until the menu returns
    }
    switch (rule.on) {
    case On::Press:
    case On::Release:
    case On::Click:
        m_script.MoveTo(at);
        m_script.Keys(rule.mods, true); // the modifiers the row needs, held for the click
        m_script.LeftClick();
        m_script.Keys(rule.mods, false);
        if (rule.on == On::Press && m_question->StepFrame(shape.row.step)->m_bDblClickMode)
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
        m_script.MoveTo(at);
        m_script.Delay(300);
        break;
    case On::Leave:
        m_script.MoveTo(at);
        m_script.Delay(300);
        m_script.MoveTo({ 2, 2 });
        break;
    case On::Key:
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
        m_script.MoveTo(from);
        const bool right = rule.drag && rule.drag->rightButton;
        m_script.Keys(rule.mods, true);
        right ? m_script.RightDown() : m_script.LeftDown();
        m_script.MoveMode(right ? MK_RBUTTON : MK_LBUTTON);
        m_script.MoveTo({ (from.x + at.x) / 2, (from.y + at.y) / 2 });
        m_script.Delay(100);
        m_script.MoveTo(at);
        m_script.Delay(100);
        right ? m_script.RightUp() : m_script.LeftUp();
        m_script.MoveMode(0);
        m_script.Keys(rule.mods, false);
        break;
    }
    case On::Pointer:
    case On::Move:
        m_script.MoveTo(at);
        m_script.Delay(100);
        break;
    case On::PanelItem:
        WritePanelItem(rule, at);
        break;
    }
    if (!rule.menu || rule.menu->commands.empty())
        return;
    // The pop-up menu is answered from the keyboard.
    CMenu menu;
    m_script.Delay(200);
    if (menu.LoadMenu(rule.menu->resource))
        for (UINT key : MenuKeys(menu.GetSubMenu(0), rule.menu->commands.front()))
            m_script.Key(key);
    if (rule.on == On::RightPress)
        m_script.RightUp();
    m_script.Keys(rule.menu->mods, false);
    m_script.EndMouse();
}

// A pop-up panel's item: a right click at the point shows the panel there (flipped at the screen's edges),
// then a click on the item where it stands now.
void Generator::WritePanelItem(const Rule& rule, POINT at)
{
    m_script.MoveTo(at);
    m_script.RightClick();
    m_script.Delay(300);
    if (!rule.panel || !rule.control)
        return;
    const ScreenRect panel = InFrame(rule.panel);
    const ScreenRect item = InFrame(rule.control);
    const POINT place = PanelPlace(at, { panel.width, panel.height });
    const POINT centre = Centre(item);
    m_script.MoveTo({ place.x + centre.x - panel.x, place.y + centre.y - panel.y });
    m_script.LeftClick();
}

void Generator::WriteRow(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    // The replay sends a button command to the deepest window under the pointer within the step window
    // (FocusMode 1), or as the device's input where the pointer is (0), the way to the Start menu's pop-up
    // panels, which are no children of the step window.
    m_script.FocusMode(1);
    for (const Gate& gate : rule.when)
        WriteGate(gate);
    if (!shape.through.empty()) {
        // A shell menu's item: a click on each button on the way, then on the item itself, each sent the way
        // its panel takes input.
        for (size_t i = 0; i < shape.through.size(); ++i) {
            m_script.FocusMode(shape.inStep[i] ? 1 : 0);
            m_script.MoveTo(Centre(shape.through[i]));
            m_script.LeftClick();
            m_script.Delay(300);
        }
        m_script.FocusMode(shape.inStep.back() ? 1 : 0);
    }
    WriteAction(shape);
}

void Generator::WritePath(GeneratedQuestion& out)
{
    int step = 1;
    while (step < m_last) {
        const RowShape* onward = nullptr;
        for (const RowShape* shape : RowsOf(step))
            if (!onward && LeadsOn(shape->row.rule.lead, step))
                onward = shape;
        if (!onward) {
            out.error = Fault(step, "no rule leads on");
            return;
        }
        m_script.Goto(step);
        WriteRow(*onward);
        const Lead& lead = onward->row.rule.lead;
        if (RunsTimer(lead)) {
            // The timer shows the remaining steps by itself, one a second: a wait for each.
            m_script.Delay(100);
            for (int passing = step; passing < m_last; ++passing)
                m_script.Delay(1000);
            m_script.Delay(300);
            return;
        }
        // A step in double-click mode takes a single click only once the double-click time has passed.
        m_script.Delay(m_question->StepFrame(step)->m_bDblClickMode ? kSettle : 100);
        step = StepAfter(lead, step);
    }
}

std::string Generator::HintOf(const RowShape& shape) const
{
    const Rule& rule = shape.row.rule;
    std::string text;
    for (const Gate& gate : rule.when) {
        switch (gate.test) {
        case Gate::Checked:
            text += "选中复选框，";
            break;
        case Gate::Unchecked:
            text += "取消选中复选框，";
            break;
        case Gate::Selected:
            text += "在列表中选择第" + std::to_string(gate.value + 1) + "项，";
            break;
        case Gate::PosIs:
            text += "调整到" + std::to_string(gate.value) + "，";
            break;
        case Gate::PosAtLeast:
            text += "调整到" + std::to_string(gate.value) + "或以上，";
            break;
        case Gate::TextIs:
            text += "输入“" + (gate.texts.empty() ? std::string() : gate.texts.front()) + "”，";
            break;
        }
    }
    const std::string named = "“" + shape.caption + "”";
    switch (rule.on) {
    case On::Press:
    case On::Release:
        text += rule.area.empty() ? "单击屏幕" : "单击红框中的位置";
        break;
    case On::DoubleClick:
        text += "双击红框中的位置";
        break;
    case On::RightPress:
    case On::RightRelease:
        text += rule.area.empty() ? "右击屏幕" : "右击红框中的位置";
        break;
    case On::Click:
        text += shape.button ? "单击" + named + "按钮" : !rule.through.empty() ? "打开菜单，单击菜单命令" : "单击按钮";
        break;
    case On::Hover:
        text += "指向" + named;
        break;
    case On::Leave:
        text += "把鼠标移出" + named;
        break;
    case On::HotSpotDoubleClick:
        text += "双击" + named;
        break;
    case On::HotSpotRightButton:
        text += "右击" + named;
        break;
    case On::Key: {
        std::string keys;
        for (auto [bit, name] : { std::pair { kCtrl, "Ctrl+" }, { kShift, "Shift+" }, { kAlt, "Alt+" } })
            if (rule.mods & bit)
                keys += name;
        text += "按<b>" + keys + DemoKeyName(rule.key) + "</b>键";
        break;
    }
    case On::Change:
        if (text.empty())
            text = "单击控件";
        else
            text.erase(text.size() - std::string("，").size());
        break;
    case On::Drag:
        text += "把它拖到红框中";
        break;
    case On::Draw:
        text += "按住鼠标左键拖动，画出图形";
        break;
    case On::Select:
        text += "拖动鼠标选定区域";
        break;
    case On::Pointer:
    case On::Move:
        text += "指向红框中的位置";
        break;
    case On::PanelItem:
        text += "右击红框中的位置，单击弹出菜单中的命令";
        break;
    }
    if (rule.menu)
        text += "，选择菜单命令";
    return text;
}

ScreenPlan Generator::PlanOf(int step) const
{
    ScreenPlan plan;
    std::optional<ScreenRect> around;
    auto take = [&around](const ScreenRect& r) {
        if (r.y < kTaskbarTop)
            around = around ? Union(*around, r) : r;
    };
    for (const RowShape* shape : RowsOf(step)) {
        const Rule& rule = shape->row.rule;
        if (shape->button) {
            plan.buttons.push_back({ *shape->button, shape->caption });
            take(*shape->button);
        }
        if (OnTheStepWindow(rule.on)) {
            std::vector<Box> boxes = rule.area;
            if (rule.drag)
                boxes.insert(boxes.end(), rule.drag->from.begin(), rule.drag->from.end());
            for (const Box& box : boxes) {
                plan.outlines.push_back(BoxRect(box));
                take(BoxRect(box));
            }
        }
        if (shape->control && shape->through.empty() && rule.on == On::Change)
            take(*shape->control);
        for (const Gate& gate : rule.when)
            if (CWnd* control = GateControl(gate))
                take(InFrame(control));
    }
    if (!around)
        return plan;
    ScreenRect frame { around->x - kDialogMargin, around->y - kDialogMargin - kTitleBarHeight,
        around->width + 2 * kDialogMargin, around->height + 2 * kDialogMargin + kTitleBarHeight };
    int left = std::max(0, frame.x);
    int top = std::max(0, frame.y);
    int right = std::min(kScreenWidth, frame.x + frame.width);
    int bottom = std::min(kTaskbarTop, frame.y + frame.height);
    if (right - left < kScreenWidth - 40 && bottom - top < kTaskbarTop - 20) {
        plan.dialog = ScreenRect { left, top, right - left, bottom - top };
        plan.title = "第" + std::to_string(step) + "步";
    }
    return plan;
}

void Generator::WriteSteps(GeneratedQuestion& out) const
{
    std::map<int, std::map<int, std::string>> lines; // step -> method -> hint text, the first row's
    std::map<int, ScreenRect> focus; // step -> where its first way on is
    for (const RowShape& shape : m_rows) {
        const Lead& lead = shape.row.rule.lead;
        const int step = shape.row.step;
        if (const int methodStep = MethodStepOf(lead, step))
            lines[methodStep].emplace(lead.method, HintOf(shape));
        if (!focus.count(step) && LeadsOn(lead, step)) {
            if (shape.button || shape.control)
                focus[step] = shape.button ? *shape.button : *shape.control;
            else if (!shape.row.rule.area.empty() && OnTheStepWindow(shape.row.rule.on))
                focus[step] = BoxRect(shape.row.rule.area.front());
        }
    }
    for (int step = 1; step <= m_last; ++step) {
        const std::string name = std::to_string(step) + ".jpg";
        StepSource source { .background = name };
        const auto& methods = lines[step];
        const int count = methods.empty() ? 0 : methods.rbegin()->first;
        for (int method = 1; method <= count && step < m_last; ++method) {
            auto found = methods.find(method);
            source.lines.push_back(
                "(0,0,255)," + (found != methods.end() ? found->second : "方法" + std::to_string(method)));
        }
        if (auto found = focus.find(step); found != focus.end() && step < m_last) {
            const ScreenRect& r = found->second;
            source.focus = "<(255,0,0),4," + std::to_string(r.x) + "," + std::to_string(r.y) + ","
                + std::to_string(r.x + r.width) + "," + std::to_string(r.y + r.height) + ">";
        }
        const ScreenPlan plan = PlanOf(step);
        source.box = HintBoxBeside(plan);
        out.source.steps.push_back(source);
        out.source.images.push_back({ name, EncodePicture(StepScreen(plan)) });
    }
}

// A hot-spot's pictures at its size with its caption; a stand-in button for any other name of a button
// ("btn_..." or "..._in" / "..._out"), a small stand-in for the rest.
void Generator::WritePictures(GeneratedQuestion& out) const
{
    for (const std::string& name : m_missing) {
        std::string stem = name.substr(0, name.rfind('.'));
        const bool hover = stem.ends_with("_in");
        Picture picture;
        const RowShape* dragged = DragImageNaming(name);
        if (dragged && dragged->row.rule.drag->imageSize.cx > 0) {
            const SIZE size = dragged->row.rule.drag->imageSize;
            picture = ButtonFace(size.cx, size.cy, "", false);
        } else if (const RowShape* spot = HotSpotNaming(name)) {
            const bool hot = EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, true), name)
                && !EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, false), name);
            picture = ButtonFace(spot->button->width, spot->button->height, spot->caption, hot);
        } else if (hover || stem.ends_with("_out") || stem.starts_with("btn")) {
            stem.erase(stem.size() - (hover ? 3 : stem.ends_with("_out") ? 4 : 0));
            picture = ButtonFace(kStandInButton.cx, kStandInButton.cy, CaptionOfStem(stem, nullptr), hover);
        } else {
            picture = ButtonFace(kStandInPicture.cx, kStandInPicture.cy, "", false);
        }
        out.source.images.push_back({ name, EncodePicture(picture) });
    }
}

GeneratedQuestion Generator::Run()
{
    GeneratedQuestion out;
    const bool walked = Walk(kFewSteps) || (m_question && Walk(kManySteps));
    if (!m_question) {
        out.error = m_bench.Error();
        return out;
    }
    if (!walked) {
        out.error = Fault(kManySteps - 1, "every step shown has rows: no last step");
        m_bench.Close();
        return out;
    }
    ReadRows();
    m_missing = m_bench.MissingImages();
    WritePath(out);
    WriteSteps(out);
    WritePictures(out);
    out.source.demoScript = m_script.Text();
    out.steps = m_last;
    m_bench.Close();
    return out;
}

GeneratedQuestion GenerateQuestion(int id, QuestionMaker make) { return Generator(id, make).Run(); }

QuestionSource GeneratedQuestionSource(int id, QuestionMaker make)
{
    GeneratedQuestion generated = GenerateQuestion(id, make);
    if (!generated.error.empty())
        std::fprintf(stderr, "mkcourse: %s\n", generated.error.c_str());
    return std::move(generated.source);
}

QuestionSource GeneratedQuestionSource(int id) { return GeneratedQuestionSource(id, nullptr); }

void SetCourseSource(const std::string& folder) { CourseSource() = folder; }

} // namespace mkcourse
