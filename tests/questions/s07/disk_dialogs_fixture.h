#pragma once
// The fixture of the tests of the Folder Options, Open With, Recycle Bin, drive and System Tools
// questions: a question of the bank opened on the screens and pictures the course builder makes for it,
// shown at a step, and driven as a learner does: hot-spots by picture name, controls at their centre,
// pop-up menus answered by command.

#include "tests/questions/built_course.h"
#include "tests/questions/s05/desktop_fixture.h"
#include "tests/shell/shell_harness.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace diskdialogs {

class DiskDialogsTest : public desktopsteps::DesktopStepsTest {
protected:
    DiskDialogsTest() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~DiskDialogsTest() override { g_pCurKM = nullptr; }

    // Opens question id on the container the course builder makes for it and shows step (1 as a player
    // does, a later one directly).
    void OpenAt(int id, int step = 1)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id)) << id;
        if (step != 1)
            question->GotoStep(step);
    }

    // One action on a step and what it leads to: a press at (x, y), or a click on the hot-spot stem.
    struct Move {
        int id;
        int step;
        const char* stem; // nullptr: a press at (x, y)
        int x;
        int y;
        int reached;
        const char* done; // the hint lines done after it
    };
    // Plays each move on its question shown at its step, each from a fresh start.
    void Play(std::initializer_list<Move> moves)
    {
        for (const Move& move : moves) {
            OpenAt(move.id, move.step);
            if (move.stem)
                Press(move.stem);
            else
                Click(move.x, move.y);
            EXPECT_EQ(Step(), move.reached) << move.id << " step " << move.step << " " << (move.stem ? move.stem : "")
                                            << " (" << move.x << "," << move.y << ")";
            EXPECT_EQ(MethodsDone(), move.done) << move.id << " step " << move.step;
            Close();
        }
    }

    // The centre of a window of the current step, in its client coordinates.
    POINT CentreOf(const CWnd* wnd) const
    {
        RECT rc {};
        wnd->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        return { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    void ClickOn(const CWnd* wnd)
    {
        const POINT at = CentreOf(wnd);
        Click(at.x, at.y);
    }
    // A click on the hot-spot of the current step that shows the pictures stem.
    void Press(const char* stem)
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.button && row.rule.hotSpot.stem
                && std::strcmp(row.rule.hotSpot.stem, stem) == 0) {
                ClickOn(row.button);
                return;
            }
        ADD_FAILURE() << "no " << stem << " on step " << Step();
    }
    // The n-th control (0 first) that the rows of the current step read.
    CWnd* ReadControl(size_t n = 0) const
    {
        std::vector<CWnd*> controls;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step())
                for (const Gate& gate : row.rule.when)
                    if (gate.control && std::find(controls.begin(), controls.end(), gate.control) == controls.end())
                        controls.push_back(gate.control);
        return n < controls.size() ? controls[n] : nullptr;
    }
    // Replaces the text of an edit as a learner does: a click into it, the old text deleted, the new typed.
    void Retype(CWnd* edit, const std::string& text)
    {
        ClickOn(edit);
        KeyWith(VK_CONTROL, VK_END);
        for (int i = ::GetWindowTextLength(edit->m_hWnd); i > 0; --i)
            Key(VK_BACK);
        Type(text);
    }
    // Chooses item index of a drop-down list with the arrow keys.
    void Choose(CWnd* combo, int index)
    {
        auto* list = static_cast<CComboBox*>(combo);
        RECT rc {};
        combo->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        Click(rc.left + 4, CentreOf(combo).y);
        for (int i = 0; i < 8 && list->GetCurSel() != index; ++i)
            Key(list->GetCurSel() < index ? VK_DOWN : VK_UP);
    }
};

} // namespace diskdialogs
