/*
 * Puts the rules of one step of a question into plain text, one line to a rule under a heading for
 * the step. StepRowsInWords picks the step's rows from the question's rule record, and RowText
 * joins the phrases that the smaller functions make for boxes, modifiers, controls, gates, menus,
 * drags and leads. Controls are described from their live windows, so the step window must exist
 * when the text is made. Details that a rule leaves at their defaults are mostly left out of its
 * line.
 */
#include "tests/engine/row_record.h"

#include "engine/controls/button_ex.h"
#include "engine/controls/button_st.h"
#include "engine/controls/combo_box_ex.h"
#include "engine/controls/edit_ex.h"
#include "engine/controls/scroll_bar_ex.h"
#include "engine/controls/slider_ctrl_ex.h"
#include "engine/controls/spin_button_ctrl_ex.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"

#include <cstdio>
#include <sstream>

namespace enginetest {

namespace {

    // Lower-case digits without a prefix. The buffer has room for the 16 digits of a 64-bit value
    // and the closing zero.
    std::string Hex(unsigned long value)
    {
        char text[24];
        std::snprintf(text, sizeof text, "%lx", value);
        return text;
    }

    // Gives the range across and then the range down, not two corners: left 10, top 20, right 50,
    // bottom 40 reads "[10,50]x[20,40]".
    std::string BoxText(const Box& b)
    {
        return "[" + std::to_string(b.left) + "," + std::to_string(b.right) + "]x[" + std::to_string(b.top) + ","
            + std::to_string(b.bottom) + "]";
    }

    std::string BoxesText(const std::vector<Box>& boxes)
    {
        std::string text;
        for (const Box& b : boxes)
            text += (text.empty() ? "" : " or ") + BoxText(b);
        return text;
    }

    // Text that is not empty begins with a space, so callers put it straight after "with". Ctrl
    // and Shift together give " Ctrl+Shift"; the special conditions follow in brackets, even when
    // no modifier is named.
    std::string ModsText(unsigned mods)
    {
        std::string text;
        for (auto [bit, name] : { std::pair { kCtrl, "Ctrl" }, { kShift, "Shift" }, { kAlt, "Alt" } })
            if (mods & bit)
                text += (text.empty() ? " " : "+") + std::string(name);
        if (mods & kOrDemo)
            text += " (or a demonstration)";
        if (mods & kShiftOrDemo)
            text += " (Shift or a demonstration)";
        if (mods & kKeyDown)
            text += " (the key held)";
        return text;
    }

    // A control by its kind, where it stands on the step window and its style; a shell item by its picture.
    std::string ControlText(const CWnd* wnd, const CFrame* frame)
    {
        // A window object whose window was never created or is already gone has no place or style
        // to read.
        if (!wnd || !wnd->m_hWnd)
            return "no control";
        CString caption;
        wnd->GetWindowText(caption);
        std::string kind = "control";
        // The low four bits of a button's style hold its type; a CButtonEx of any type but the
        // automatic radio button is called a check.
        if (auto* button = dynamic_cast<const CButtonEx*>(wnd))
            kind = (button->GetStyle() & 0xF) == BS_AUTORADIOBUTTON ? "radio" : "check";
        else if (dynamic_cast<const CButtonST*>(wnd) && !caption.IsEmpty())
            return "item " + caption.str();
        else if (dynamic_cast<const CButtonST*>(wnd))
            kind = "hot-spot";
        else if (dynamic_cast<const CComboBox_Ex*>(wnd))
            kind = "combo";
        else if (dynamic_cast<const CEditEx*>(wnd))
            kind = "edit";
        else if (dynamic_cast<const CScrollBarEx*>(wnd))
            kind = "scroll bar";
        else if (dynamic_cast<const CSliderCtrlEx*>(wnd))
            kind = "slider";
        else if (dynamic_cast<const CSpinButtonCtrlEx*>(wnd))
            kind = "spin";
        RECT rc {};
        wnd->GetWindowRect(&rc);
        // Places are given in the step window's client coordinates, so the text does not depend on
        // where the window stands: a control at 110,220 on the screen reads 10,20 when the client
        // area begins at 100,200.
        frame->ScreenToClient(&rc);
        return kind + " " + std::to_string(rc.left) + "," + std::to_string(rc.top) + "-" + std::to_string(rc.right)
            + "," + std::to_string(rc.bottom) + " style " + Hex(wnd->GetStyle());
    }

    std::string GateText(const Gate& gate, const CFrame* frame)
    {
        CWnd* control = GateControl(gate);
        // A gate may look at a control of another step, whose window may not exist yet; that case
        // gets words of its own instead of "no control".
        std::string text = gate.controlIn && !control ? "a control of a step not built" : ControlText(control, frame);
        if (gate.controlIn)
            text += " (of another step)";
        switch (gate.test) {
        case Gate::Checked:
            return text + " checked";
        case Gate::Unchecked:
            return text + " unchecked";
        case Gate::Selected:
            return text + " at item " + std::to_string(gate.value);
        case Gate::PosIs:
            return text + " at " + std::to_string(gate.value);
        case Gate::PosAtLeast:
            return text + " at " + std::to_string(gate.value) + " or more";
        case Gate::TextIs: {
            text += " reading";
            // The accepted texts are alternatives: "a" and "b" compared in lower case read as:
            // reading "a" or "b" lower-cased.
            for (size_t i = 0; i < gate.texts.size(); ++i)
                text += (i ? " or \"" : " \"") + gate.texts[i] + "\"";
            return text + (gate.fold == Fold::Lower ? " lower-cased" : gate.fold == Fold::Upper ? " upper-cased" : "");
        }
        }
        return text;
    }

    std::string MenuText(const MenuChoice& menu)
    {
        std::string text = "menu " + std::to_string(menu.resource) + " flags " + Hex(menu.flags);
        text += menu.at ? " at " + std::to_string(menu.at->x) + "," + std::to_string(menu.at->y) : " at the pointer";
        text += ", command";
        for (UINT command : menu.commands)
            text += " " + std::to_string(command);
        for (const MenuEdit& edit : menu.edits) {
            // Indexed by the edit's kind, so the words must stay in the order of that enumeration,
            // and a new kind needs a word here.
            static const char* const kEdits[] = { "greyed", "checked", "unchecked", "default" };
            text += ", " + std::to_string(edit.command) + " " + kEdits[edit.kind];
        }
        if (menu.mods)
            text += ", with" + ModsText(menu.mods);
        return text;
    }

    // Reads rule.drag without a check, so the caller must make sure the rule has one. A plain drag
    // tells of its picture and cross, while other actions tell of the anchor and target points.
    std::string DragText(const Rule& rule)
    {
        const DragOf& d = *rule.drag;
        std::string text = "from " + (d.from.empty() ? std::string("anywhere") : BoxesText(d.from));
        if (rule.on == On::Drag) {
            if (d.imageSize.cx > 0)
                text += ", picture " + std::string(d.image ? d.image : "") + " " + std::to_string(d.imageSize.cx) + "x"
                    + std::to_string(d.imageSize.cy) + " mask " + Hex(d.mask);
            // Without boxes of its own the cross shows over the drag's usual boxes, and the text
            // says so instead of leaving a gap.
            if (d.feedback)
                text += ", the cross over " + (d.crossOver.empty() ? std::string("its boxes") : BoxesText(d.crossOver))
                    + (d.crossStays ? " until a press" : "");
        } else {
            // Indexed by the figure's number, so the order must match the enumeration of figures.
            static const char* const kFigures[] = { "line", "rectangle", "ellipse" };
            text += ", anchor " + std::to_string(d.anchor.x) + "," + std::to_string(d.anchor.y) + ", target "
                + std::to_string(d.target.x) + "," + std::to_string(d.target.y);
            if (rule.on == On::Draw)
                text += ", " + std::string(kFigures[int(d.figure)]) + " pen " + std::to_string(d.penWidth);
            if (d.arrowAfter)
                text += ", the arrow after";
        }
        if (d.rightButton)
            text += ", right button";
        // Start and drop are waived separately, each above its own Strict level; the value
        // kNotWaived adds no words.
        if (rule.strict.start != kNotWaived)
            text += ", any start with Strict above " + std::to_string(rule.strict.start);
        if (rule.strict.drop != kNotWaived)
            text += ", any drop with Strict above " + std::to_string(rule.strict.drop);
        return text;
    }

    // A method number of 0 means that no method is marked. Method 2 of step 1 with a move to the
    // next step reads "method 2 of step 1, next step"; staying reads "nothing" without a method
    // and "method 2, stays" with one.
    std::string LeadText(const Lead& lead)
    {
        std::string text;
        if (lead.method)
            text = "method " + std::to_string(lead.method)
                + (lead.methodStep ? " of step " + std::to_string(lead.methodStep) : "") + ", ";
        switch (lead.move) {
        case Lead::Stay:
            return text.empty() ? "nothing" : text + "stays";
        case Lead::Next:
            return text + "next step";
        case Lead::To:
            return text + "step " + std::to_string(lead.step);
        case Lead::Timer:
            return text + "the step timer";
        }
        return text;
    }

    // Builds the line from left to right: the action, where and how it is made, the conditions,
    // then the lead after the arrow. A press in one box that leads on reads "press in
    // [10,50]x[20,40] -> next step".
    std::string RowText(const StepRule& row, const CFrame* frame)
    {
        const Rule& rule = row.rule;
        std::ostringstream text;
        text << (rule.otherwise ? "otherwise " : "") << ActionName(rule.on);
        if (rule.hotSpot.stem) {
            const HotSpotAt& h = rule.hotSpot;
            text << " on " << h.stem << " at " << h.x << "," << h.y << " style " << Hex(h.style);
            if (h.blink)
                text << " blinking";
            if (h.tip)
                text << " tip \"" << h.tip << "\"";
            // A dash stands for the missing one when only one of the two pictures is set.
            if (h.out || h.in)
                text << " pictures " << (h.out ? h.out : "-") << "/" << (h.in ? h.in : "-");
            if (h.width || h.height)
                text << " " << h.width << "x" << h.height;
            // 1001 is treated as the usual id and stays unsaid; only a different one is written.
            if (h.id != 1001)
                text << " id " << h.id;
            if (h.asPress)
                text << " as a press";
        }
        if (rule.on == On::Key)
            text << " " << rule.key;
        if (rule.mods)
            text << " with" << ModsText(rule.mods);
        if (rule.control)
            text << " of " << ControlText(rule.control, frame);
        for (const CWnd* way : rule.through)
            text << " through " << ControlText(way, frame);
        if (rule.drag)
            text << " " << DragText(rule);
        if (!rule.area.empty())
            text << " in " << BoxesText(rule.area);
        if (rule.except)
            text << " except " << BoxText(*rule.except);
        if (rule.menu)
            text << ", " << MenuText(*rule.menu);
        if (rule.panel)
            text << (rule.panelStays ? ", the panel left to its items" : ", the panel hidden by a press");
        // All gates of a row are joined by "and", in the order the rule lists them.
        for (size_t i = 0; i < rule.when.size(); ++i)
            text << (i ? " and " : ", when ") << GateText(rule.when[i], frame);
        // Only the presence of an effect is told, so two rows that differ just in what their
        // effects do read the same.
        if (rule.effect)
            text << ", with an effect";
        text << " -> " << LeadText(rule.lead);
        return text.str();
    }

} // namespace

// The two kinds of double click share one name; in a row the hot-spot named after it tells them
// apart. A value outside the enumeration gives "?". The results are string literals, so callers
// need not copy or free them.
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

// Gives an empty string when there is no rule record, no step window or no row for the step, so a
// step without rows shows no heading either, even if it has double-click mode or blinking
// controls.
std::string StepRowsInWords(const CFrameMgr* question, int step)
{
    const std::vector<StepRule>* record = RuleRecord(question);
    const CFrame* frame = question ? question->StepFrame(step) : nullptr;
    if (!record || !frame)
        return "";
    std::string rows;
    // Rows keep the order of the record, so a changed order changes the text.
    for (const StepRule& row : *record)
        if (row.step == step)
            rows += "    " + RowText(row, frame) + "\n";
    if (rows.empty())
        return "";
    std::string heading = "step " + std::to_string(step);
    if (frame->m_bDblClickMode)
        heading += ", double-click mode";
    // What blinks with the hint, in its order: the hot-spots say so on their rows, menu entries only here.
    std::string blinking;
    for (const CButtonST* button : frame->m_blinkCtrls)
        blinking += (blinking.empty() ? "" : ", ") + ControlText(button, frame);
    if (!blinking.empty())
        heading += "; blinking: " + blinking;
    // The heading stands on a line of its own, such as "step 2, double-click mode", and each row
    // below it is indented by four spaces and ends with a line break.
    return heading + "\n" + rows;
}

} // namespace enginetest
