/*
 * Turns a question's rows into the Chinese sentences that tell the learner what to do. HintOf
 * builds a row's sentence from parts in the order the learner acts: the gates to fulfil, the
 * entries to pass through, the action on what TargetOf names, then the entry to choose from a
 * pop-up menu. HintLinesOf and HintShownFor sit above it and let a hint line from the sheet
 * replace the generated one. Names come from the QuestionReading and go into “…” quotes, the form
 * hint_quotes reads back. Nothing is kept between calls.
 */
#include "tools/mkcourse/hint_wording.h"

#include "platform/base/cstring.h"
#include "platform/wnd/controls/ccontrols.h"
#include "platform/wnd/menus/cmenu.h"
#include "tools/mkcourse/demo_script_writer.h"
#include "tools/mkcourse/hint_quotes.h"

namespace mkcourse {

namespace {

    // Any action without a case of its own reads as a plain left click, so a new kind of On that
    // is no click needs a case here.
    const char* VerbOf(On on)
    {
        switch (on) {
        case On::DoubleClick:
        case On::HotSpotDoubleClick:
            return "双击";
        case On::RightPress:
        case On::RightRelease:
        case On::HotSpotRightButton:
            return "右击";
        case On::Hover:
        case On::Pointer:
        case On::Move:
            return "指向";
        default:
            return "单击";
        }
    }

    // Each name keeps its plus sign, so a key's name can follow directly: kCtrl with kShift gives
    // "Ctrl+Shift+", and no modifier gives "".
    std::string ModifierKeys(unsigned mods)
    {
        std::string keys;
        for (auto [bit, name] : { std::pair { kCtrl, "Ctrl+" }, { kShift, "Shift+" }, { kAlt, "Alt+" } })
            if (mods & bit)
                keys += name;
        return keys;
    }

    // "按住Ctrl键" before a press made with modifiers held.
    std::string Holding(unsigned mods)
    {
        std::string keys = ModifierKeys(mods);
        if (keys.empty())
            return "";
        // Drops the last plus sign, as no key follows here: "Ctrl+Shift+" becomes "按住Ctrl+Shift键".
        keys.pop_back();
        return "按住" + keys + "键";
    }

    // What a named thing is called in a hint: a push button "“确定”按钮", an icon "“我的电脑”图标", a tab
    // "“高级”选项卡", a taskbar button "“记事本”任务栏按钮", anything else by its name alone.
    std::string Noun(const std::string& name, ScreenKind kind)
    {
        if (name.empty())
            return "";
        switch (kind) {
        case ScreenKind::Button:
            return name == "开始" ? "“开始”按钮" : Quoted(name) + "按钮";
        case ScreenKind::Icon:
            return Quoted(name) + "图标";
        case ScreenKind::Tabs:
            return Quoted(name) + "选项卡";
        case ScreenKind::Task:
            return Quoted(name) + "任务栏按钮";
        default:
            return Quoted(name);
        }
    }

    // The entries of menu down to command: the submenus that hold it, then its own; empty when it holds
    // none.
    std::vector<std::string> EntriesTo(CMenu* menu, UINT command)
    {
        // Searches depth first and stops at the first match; a null menu skips the loop and gives
        // an empty list.
        for (int pos = 0; menu && pos < int(menu->GetMenuItemCount()); ++pos) {
            CString text;
            menu->GetMenuString(UINT(pos), text, MF_BYPOSITION);
            // Separators report the ID 0, so a command of 0 must not match or a separator would
            // pass for the entry.
            if (menu->GetMenuItemID(pos) == command && command != 0)
                return { EntryName(text.str()) };
            if (CMenu* submenu = menu->GetSubMenu(pos)) {
                std::vector<std::string> inner = EntriesTo(submenu, command);
                if (!inner.empty()) {
                    // The recursion returns from the inside out, so putting each submenu's name in
                    // front leaves the outermost first, as the learner meets them.
                    inner.insert(inner.begin(), EntryName(text.str()));
                    return inner;
                }
            }
        }
        return {};
    }

    // How a hint says to choose a pop-up menu's command: "在快捷菜单中选择“属性”", or through its submenus
    // "在快捷菜单中指向“排列图标”，选择“修改时间”"; a menu a left click opens (a menu bar's title, a button's
    // menu) is no shortcut menu: "在弹出的菜单中选择…". "" when the menu does not hold the command.
    std::string MenuChoiceText(UINT resource, UINT command, bool rightButton)
    {
        CMenu menu;
        if (!menu.LoadMenu(resource))
            return "";
        const std::vector<std::string> entries = EntriesTo(menu.GetSubMenu(0), command);
        if (entries.empty())
            return "";
        std::string text = rightButton ? "在快捷菜单中" : "在弹出的菜单中";
        // The last entry is left out here because it is chosen, not pointed at; a command directly
        // in the menu has one entry and skips the loop.
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            text += "指向" + Quoted(entries[i]) + "，";
        return text + "选择" + Quoted(entries.back());
    }

    // The same of a position gate's control, when it is a scroll bar.
    bool ReachesOnlyByScrollBox(const Gate& gate)
    {
        auto* bar = dynamic_cast<CScrollBar*>(GateControl(gate));
        return bar && OnlyTheScrollBoxReaches(*bar, gate.value);
    }

    // What a gate asks of its control, in the hint's words: "选中“显示时钟”", "在“文件名”中输入“abc”".
    std::string GatePhrase(const QuestionReading& q, const Gate& gate, int step)
    {
        const std::string name = q.NameOf(step, GateControl(gate));
        switch (gate.test) {
        case Gate::Checked:
            return (OnARadioButton(gate) ? "选择" : "选中") + Quoted(name);
        case Gate::Unchecked:
            return "取消选中" + Quoted(name);
        case Gate::Selected: {
            CString item;
            // The text can be read only from a combo box that holds the index; otherwise item
            // stays empty and the position is named instead.
            if (auto* combo = dynamic_cast<CComboBox*>(GateControl(gate)); combo && gate.value < combo->GetCount())
                combo->GetLBText(gate.value, item);
            // gate.value counts from 0 and the hint from 1, so a value of 2 reads "第3项".
            const std::string chosen
                = item.IsEmpty() ? "第" + std::to_string(gate.value + 1) + "项" : Quoted(item.str());
            return (name.empty() ? "" : "在" + Quoted(name) + "中") + "选择" + chosen;
        }
        case Gate::PosIs:
        case Gate::PosAtLeast:
            // Here the hint names the end of the bar instead of a number. A true answer also means
            // the cast found a scroll bar, so GetStyle has a control to work on.
            if (ReachesOnlyByScrollBox(gate))
                return "将" + Quoted(name) + "的滚动块拖到"
                    + (GateControl(gate)->GetStyle() & SBS_VERT ? "最底部" : "最右端");
            return "将" + Quoted(name) + "调整到" + std::to_string(gate.value)
                + (gate.test == Gate::PosAtLeast ? "或以上" : "");
        case Gate::TextIs:
            return (name.empty() ? "" : "在" + Quoted(name) + "中") + "输入" + Quoted(q.TypedVariant(gate));
        }
        return "";
    }

} // namespace

std::map<int, std::string> HintLinesOf(const QuestionReading& q, int step)
{
    std::map<int, std::string> methods;
    // emplace leaves a method already in the map alone, which is what makes the first row's line
    // win.
    for (const RowShape& shape : q.rows)
        if (MethodStepOf(shape.row.rule.lead, shape.row.step) == step)
            methods.emplace(shape.row.rule.lead.method, HintOf(q, shape));
    // Must run after the rows, since assignment overwrites their lines; it also adds a method that
    // no row records on this step.
    for (const ScreenItem* item : q.texts.screens.ItemsOf(q.id, step))
        if (item->kind == ScreenKind::Hint)
            methods[item->method] = item->text;
    return methods;
}

std::string HintShownFor(const QuestionReading& q, const RowShape& shape)
{
    const Lead& lead = shape.row.rule.lead;
    // The sheet's line is looked up on the step that records the method, not on the row's own; 0
    // means there is none, and the row's own wording is used.
    if (const int methodStep = MethodStepOf(lead, shape.row.step))
        for (const ScreenItem* item : q.texts.screens.ItemsOf(q.id, methodStep))
            if (item->kind == ScreenKind::Hint && item->method == lead.method)
                return item->text;
    return HintOf(q, shape);
}

std::string HintOf(const QuestionReading& q, const RowShape& shape)
{
    const int step = shape.row.step;
    const Rule& rule = shape.row.rule;
    std::vector<std::string> parts;
    // Gates that AskedFor turns down stay out of the hint.
    for (const Gate& gate : rule.when)
        if (AskedFor(rule, gate))
            parts.push_back(GatePhrase(q, gate, step));
    // The first entry on the way is clicked to open its menu, the later ones only pointed at:
    // "单击“查看”，指向“排列图标”".
    for (size_t i = 0; i < shape.through.size(); ++i)
        parts.push_back((i == 0 ? "单击" : "指向") + Quoted(q.ThroughName(shape, i)));
    const std::string target = TargetOf(q, shape);
    switch (rule.on) {
    case On::Key:
        // NamesATarget looks for exactly "按<b>", a key after any modifiers and "</b>", so both
        // places must change together.
        parts.push_back("按<b>" + ModifierKeys(rule.mods) + KeyCapName(rule.key) + "</b>键");
        break;
    case On::Change:
        // With gates present, their phrases already say what to change, and a click would be one
        // instruction too many.
        if (rule.when.empty())
            parts.push_back("单击" + target);
        break;
    case On::Leave:
        parts.push_back("将鼠标移出" + target);
        break;
    case On::Drag:
    case On::Draw: {
        // A drag may start from several boxes; the hint names the first.
        std::string from
            = rule.drag && !rule.drag->from.empty() ? q.NameAt(step, BoxRect(rule.drag->from.front())) : "";
        const bool right = rule.drag && rule.drag->rightButton;
        parts.push_back(Holding(rule.mods)
            + (rule.on == On::Draw ? "按住鼠标左键从"
                    : right        ? "用鼠标右键将"
                                   : "将")
            + Quoted(from) + (rule.on == On::Draw ? "拖动到" : "拖到") + target);
        break;
    }
    case On::Select:
        parts.push_back("拖动鼠标选定" + target);
        break;
    case On::PanelItem:
        parts.push_back("右击" + target + "，在弹出的菜单中单击" + Quoted(shape.controlName));
        break;
    default:
        // With no area, button or control there is nothing to name. NamesATarget accepts the words
        // "任意位置" as a target, so keep them.
        if (rule.area.empty() && !shape.button && !shape.control)
            parts.push_back(std::string(VerbOf(rule.on)) + "屏幕任意位置");
        else
            parts.push_back(Holding(rule.mods) + VerbOf(rule.on) + target);
        break;
    }
    // Where several commands are accepted, the hint names the first. The flag picks "快捷菜单" for a
    // right press, a right release or a drag with the right button.
    if (rule.menu && !rule.menu->commands.empty())
        parts.push_back(MenuChoiceText(rule.menu->resource, rule.menu->commands.front(),
            rule.on == On::RightPress || rule.on == On::RightRelease || rule.on == On::HotSpotRightButton
                || (rule.drag && rule.drag->rightButton)));
    std::string text;
    // "，然后" parts the conditions from the closing action: "选中“显示时钟”，然后单击“确定”按钮". With a menu the
    // last part is the choice that follows its press, so a plain comma does.
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() && !rule.when.empty() && !rule.menu ? "，然后" : "，") + parts[i];
    return text;
}

// Tries the most specific source first: the button, the control by its own name, the control by
// the spot it lies on, then the first box of the area.
std::string TargetOf(const QuestionReading& q, const RowShape& shape)
{
    const int step = shape.row.step;
    const Rule& rule = shape.row.rule;
    auto noun = [&](const ScreenRect& r) {
        const Spot* spot = q.SpotAt(step, r);
        return spot ? Noun(spot->name, spot->kind) : "";
    };
    if (shape.button) {
        // A hot-spot's own caption goes before the screen's general names (the taskbar it lies on).
        const Spot* spot = q.SpotAt(step, *shape.button);
        // A caption “显示桌面” on a spot “任务栏” marked screenPart fails this test and gives "“显示桌面”按钮";
        // without a caption the general name is still used.
        if (spot && (!spot->screenPart || shape.caption.empty()))
            return Noun(spot->name, spot->kind);
        // An entry's caption takes the kind Name, so that Noun quotes it without adding "按钮"; an
        // empty caption gives "".
        return Noun(shape.caption, shape.captionOfEntry ? ScreenKind::Name : ScreenKind::Button);
    }
    if (shape.control && !shape.controlName.empty())
        return Quoted(shape.controlName);
    if (shape.control)
        return noun(*shape.control);
    if (!rule.area.empty())
        return noun(BoxRect(rule.area.front()));
    return "";
}

} // namespace mkcourse
