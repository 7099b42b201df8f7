#pragma once
// The fixture of the accessories questions' tests: the file questions' (a question of the bank on sample
// screens made from its own rows, opened at step 1 or shown at a later step, its hot-spots hit, its fields
// retyped, its pop-up menus' marks read), and the menu item a step's bar or Start menu waits for taken as
// a learner takes it, a drop-down list's item picked with the mouse, and the Strict setting set for one
// test.

#include "tests/questions/s07/file_question_fixture.h"

#include "questions/kit/step_menus.h"
#include "state/settings.h"

#include <set>
#include <span>
#include <string>

namespace accessorytest {

// A key pressed on a step with modifiers held: the step it leaves the question on and the hint lines done.
struct KeyCase {
    int id;
    int step;
    unsigned mods;
    UINT key;
    int after;
    const char* methods;
};

// A press at a point of a step: the left button, the right one or a double-click; whether it leads on.
enum class Press { Left, Right, Double };
struct PressCase {
    int id;
    int step;
    POINT at;
    Press press;
    bool taken;
};

// A press at a point of a step and what it leads to: the step shown then and the hint lines done.
struct PressLeadCase {
    int id;
    int step;
    POINT at;
    Press press;
    int after;
    const char* methods;
};

// A way back: a hot-spot at its corner (hotSpot), else a press at a point (a close box); the step shown then.
struct BackCase {
    int id;
    int step;
    POINT at;
    bool hotSpot;
    int back;
};

// A drag from one point to another with modifiers held, under a Strict setting; whether it leads on.
struct DragCase {
    int id;
    int step;
    int strict;
    unsigned mods;
    POINT from;
    POINT to;
    bool taken;
};

// A text typed into the field at field (all it held wiped first), taken as it changes, or by a press on the
// hot-spot at confirm's corner; whether it leads on, recording method 1.
struct TypedCase {
    int id;
    int step;
    RECT field;
    const char* typed;
    POINT confirm;
    bool taken;
};

// The control a step makes over a point (a field, a box, an option) and the window style it is made with.
struct StyleCase {
    int id;
    int step;
    POINT at;
    DWORD style;
};

// Besides the file questions' fixture (OpenAt, ClickHotSpot, Retype, MenuMark).
class AccessoryQuestionTest : public filetest::FileQuestionTest {
protected:
    ~AccessoryQuestionTest() override { g_strict = m_savedStrict; }

    // Opens the question at step 1 and shows step; its sample screens are made once a test.
    void OpenAt(int id, int step = 1)
    {
        if (m_installed.insert(id).second)
            Install(id, SampleSource(id));
        ASSERT_TRUE(Open(id));
        if (step > 1)
            question->GotoStep(step);
    }
    void ClickWindow(const CWnd* wnd)
    {
        RECT rc {};
        wnd->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // The current step's row that takes a menu's item (a bar's or the Start menu's); nullptr when none.
    const StepRule* MenuItemRow(size_t which = 0) const
    {
        const std::vector<StepRule>* rows = RuleRecord(question);
        if (!rows)
            return nullptr;
        for (const StepRule& row : *rows)
            if (row.step == Step() && !row.rule.through.empty() && which-- == 0)
                return &row;
        return nullptr;
    }
    // Takes the item as a learner does: a click on the title (the Start button), a rest on each entry that
    // opens a panel on the way, then a click on the item.
    void TakeMenuItem(size_t which = 0)
    {
        const StepRule* row = MenuItemRow(which);
        ASSERT_TRUE(row);
        const std::vector<CWnd*> way = row->rule.through;
        CWnd* item = row->rule.control;
        for (size_t i = 0; i < way.size(); ++i) {
            if (i == 0) {
                ClickWindow(way[i]);
            } else {
                RECT rc {};
                way[i]->GetWindowRect(&rc);
                CurrentFrame()->ScreenToClient(&rc);
                MoveTo((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
                Wait(10);
            }
        }
        ClickWindow(item);
    }
    // Drops the list down by its button and picks the item of index with the mouse, or, where its row is
    // out of the list's sight, walks to it with the arrow keys and closes the list with Enter.
    void ChooseListItem(CComboBox_Ex* list, int index)
    {
        COMBOBOXINFO info {};
        ::GetComboBoxInfo(list->m_hWnd, &info);
        POINT button { (info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2 };
        list->ClientToScreen(&button);
        CurrentFrame()->ScreenToClient(&button);
        Click(button.x, button.y);
        RECT rows {};
        ::GetWindowRect(info.hwndList, &rows);
        const int height = int(list->SendMessage(CB_GETITEMHEIGHT, 0, 0));
        POINT row { rows.left + 20, rows.top + 1 + height * index + height / 2 };
        if (row.y + height / 2 < rows.bottom) {
            CurrentFrame()->ScreenToClient(&row);
            Click(row.x, row.y);
            return;
        }
        for (int i = 0; i < 16 && list->GetCurSel() != index; ++i)
            Key(list->GetCurSel() < index ? VK_DOWN : VK_UP);
        Key(VK_RETURN);
    }
    // Drags the bar's scroll box past its lower end.
    void DragScrollBoxToEnd(CScrollBar* bar)
    {
        SCROLLBARINFO info {};
        ::GetScrollBarInfo(bar->m_hWnd, OBJID_CLIENT, &info);
        RECT rc = info.rcScrollBar;
        CurrentFrame()->ScreenToClient(&rc);
        const POINT box { (rc.left + rc.right) / 2, rc.top + (info.xyThumbTop + info.xyThumbBottom) / 2 };
        DragFromTo(box, { box.x, rc.bottom + 10 });
    }
    void SetStrict(int strict) { g_strict = strict; }
    // The first control the current step's rows read (a field, a box, a list); nullptr when none.
    CWnd* ReadControl() const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step())
                for (const Gate& gate : row.rule.when)
                    if (gate.control)
                        return gate.control;
        return nullptr;
    }

    void ExpectKeys(std::span<const KeyCase> cases)
    {
        for (const KeyCase& c : cases) {
            OpenAt(c.id, c.step);
            KeyWithMods(c.mods, c.key);
            EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key << " mods " << c.mods;
            EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " key " << c.key;
            Close();
        }
    }
    void PressAt(Press press, POINT at)
    {
        if (press == Press::Right)
            RightClick(at.x, at.y);
        else if (press == Press::Double)
            DoubleClick(at.x, at.y);
        else
            Click(at.x, at.y);
    }
    // Each press at once where it comes: the step it shows and the hint lines it marks.
    void ExpectPressesLeadTo(std::span<const PressLeadCase> cases)
    {
        for (const PressLeadCase& c : cases) {
            OpenAt(c.id, c.step);
            PressAt(c.press, c.at);
            EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
            EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step;
            Close();
        }
    }
    void ExpectPresses(std::span<const PressCase> cases)
    {
        for (const PressCase& c : cases) {
            OpenAt(c.id, c.step);
            PressAt(c.press, c.at);
            EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
                << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
            Close();
        }
    }
    void ExpectBacks(std::span<const BackCase> cases)
    {
        for (const BackCase& c : cases) {
            OpenAt(c.id, c.step);
            if (c.hotSpot)
                ClickHotSpot(c.at.x, c.at.y);
            else
                Click(c.at.x, c.at.y);
            EXPECT_EQ(Step(), c.back) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
            EXPECT_EQ(MethodsDone(), "") << c.id << " step " << c.step;
            Close();
        }
    }
    void ExpectDrags(std::span<const DragCase> cases)
    {
        for (const DragCase& c : cases) {
            SetStrict(c.strict);
            OpenAt(c.id, c.step);
            DragWithMods(c.mods, c.from, c.to);
            EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
                << c.id << " step " << c.step << " Strict " << c.strict << " from " << c.from.x << "," << c.from.y
                << " to " << c.to.x << "," << c.to.y;
            Close();
        }
    }
    void ExpectStyles(std::span<const StyleCase> cases)
    {
        for (const StyleCase& c : cases) {
            OpenAt(c.id, c.step);
            CWnd* control = CurrentFrame()->ChildWindowFromPoint(c.at);
            ASSERT_TRUE(control && control != CurrentFrame()) << c.id << " step " << c.step;
            EXPECT_EQ(control->GetStyle(), c.style) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y
                                                    << ": " << std::hex << control->GetStyle() << " for " << c.style;
            Close();
        }
    }
    void ExpectTyped(std::span<const TypedCase> cases)
    {
        for (const TypedCase& c : cases) {
            OpenAt(c.id, c.step);
            Retype(c.field, c.typed);
            if (c.confirm.x)
                ClickHotSpot(c.confirm.x, c.confirm.y);
            EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " \"" << c.typed << "\"";
            EXPECT_EQ(MethodsDone(), c.taken ? std::to_string(c.step) + ".1" : "") << c.id << " \"" << c.typed << "\"";
            Close();
        }
    }

private:
    int m_savedStrict { g_strict };
    std::set<int> m_installed;
};

} // namespace accessorytest
