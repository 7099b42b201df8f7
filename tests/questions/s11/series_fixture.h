#pragma once
// The fixture of the second desktop series' tests: a question opened on its own generated screens and
// pictures, so that every hot-spot is the size the course gives it and is clicked at its middle by its
// picture name.

#include "tests/questions/built_course.h"
#include "tests/questions/s05/desktop_fixture.h"

#include "questions/kit/step_menus.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace secondseries {

// One learner action on a step and what it leads to: the step shown after it and the hint lines done.
enum class Do { Press, ShiftPress, DoubleClick, RightMenu, ShiftRightMenu, HotSpot, Key, ShiftKey };
struct ActionCase {
    int id;
    int step;
    Do action;
    POINT at; // a press, a double-click or a right click
    const char* stem; // the hot-spot clicked
    UINT command; // the pop-up menu's answer, or the key
    int stepAfter;
    const char* methods;
};

class SecondSeriesTest : public desktopsteps::DesktopStepsTest {
protected:
    // Opens question id on its generated screens and shows step (1 as a player does; a later one directly).
    // The container is the course's, read once a question for the whole test program.
    void OpenAt(int id, int step = 1)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id));
        if (step != 1)
            Show(step);
    }
    // A click on the middle of the current step's hot-spot whose picture stem is stem.
    void Press(const char* stem)
    {
        CButtonST* button = HotSpotOf(stem);
        ASSERT_TRUE(button) << stem << " on step " << Step();
        ClickOn(button);
    }
    // The right click at (x, y), the menu it opens (if any) answered with command.
    void RightMenu(int x, int y, UINT command)
    {
        ChooseCommand(command);
        RightClick(x, y);
        DropMenuAnswers();
    }
    // Replaces the text of edit as a learner does: click into it, delete what is there, type.
    void Retype(CWnd* edit, const std::string& text)
    {
        ASSERT_TRUE(edit);
        ClickOn(edit);
        KeyWith(VK_CONTROL, VK_END); // the end of the text, also of a box that shows it on two lines
        for (int i = ::GetWindowTextLength(edit->m_hWnd); i > 0; --i)
            Key(VK_BACK);
        Type(text);
    }
    // Plays each case on its question opened at its step, and checks where it led.
    void PlayAll(std::span<const ActionCase> cases)
    {
        for (const ActionCase& c : cases) {
            OpenAt(c.id, c.step);
            Play(c);
            EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
            EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
            Close();
        }
    }
    void Play(const ActionCase& c)
    {
        switch (c.action) {
        case Do::Press:
            return Click(c.at.x, c.at.y);
        case Do::ShiftPress:
            return ClickWithMods(kShift, c.at.x, c.at.y);
        case Do::DoubleClick:
            return DoubleClick(c.at.x, c.at.y);
        case Do::RightMenu:
            return RightMenu(c.at.x, c.at.y, c.command);
        case Do::ShiftRightMenu:
            HoldMods(kShift);
            RightMenu(c.at.x, c.at.y, c.command);
            return LetGoMods(kShift);
        case Do::HotSpot:
            return Press(c.stem);
        case Do::Key:
            return Key(c.command);
        case Do::ShiftKey:
            return KeyWithMods(kShift, c.command);
        }
    }

    // The controls the current step's rows read (changes and gates), each once, in the rows' order.
    std::vector<CWnd*> ControlsOfStep() const
    {
        std::vector<CWnd*> controls;
        auto add = [&controls](CWnd* control) {
            if (control && std::find(controls.begin(), controls.end(), control) == controls.end())
                controls.push_back(control);
        };
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step()) {
                add(row.rule.control);
                for (const Gate& gate : row.rule.when)
                    add(gate.control);
            }
        return controls;
    }
    CWnd* ControlOfStep(size_t index = 0) const
    {
        std::vector<CWnd*> controls = ControlsOfStep();
        return index < controls.size() ? controls[index] : nullptr;
    }
};

} // namespace secondseries
