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
#include <string>

namespace accessorytest {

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

private:
    int m_savedStrict { g_strict };
    std::set<int> m_installed;
};

} // namespace accessorytest
