#pragma once
// The fixture of the second desktop series' tests: a question opened on its own generated screens and
// pictures, so that every hot-spot is the size the course gives it and is clicked at its middle by its
// picture name.

#include "tests/questions/s05/desktop_fixture.h"

#include "questions/kit/step_menus.h"
#include "tools/mkcourse/question_generator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace secondseries {

class SecondSeriesTest : public desktopsteps::DesktopStepsTest {
protected:
    // Opens question id on its generated screens and shows step (1 as a player does; a later one directly).
    void OpenAt(int id, int step = 1)
    {
        Install(id, mkcourse::GeneratedQuestionSource(id));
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
        Key(VK_END);
        for (int i = ::GetWindowTextLength(edit->m_hWnd); i > 0; --i)
            Key(VK_BACK);
        Type(text);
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
