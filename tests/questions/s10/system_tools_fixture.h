#pragma once
// The fixture of the policy-console, disk-tool, Internet Options, network-setup, firewall and system-tool
// questions' tests: a class opened on its generated screens (the course's own pictures and sizes), its
// hot-spots clicked by their picture's name and its fields retyped as a learner does.

#include "engine/controls/scroll_bar_ex.h"
#include "tests/questions/built_course.h"
#include "tests/questions/s05/desktop_fixture.h"

#include <map>
#include <string>

namespace systemtools {

class SystemToolsTest : public desktopsteps::DesktopStepsTest {
protected:
    // Opens question id on its generated screens and shows step.
    void OpenAt(int id, int step = 1)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id));
        if (step != 1)
            Show(step);
    }
    // A click on the current step's hot-spot whose picture stem is stem.
    void Press(const char* stem)
    {
        CButtonST* button = HotSpotOf(stem);
        ASSERT_TRUE(button) << stem << " on step " << Step();
        ClickOn(button);
    }
    // The middle of the scroll box of the bar a row of the current step reads, in step-window pixels.
    POINT ScrollBoxCentre() const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step())
                if (auto* bar = dynamic_cast<CScrollBarEx*>(row.rule.control)) {
                    SCROLLBARINFO info {};
                    ::GetScrollBarInfo(bar->m_hWnd, OBJID_CLIENT, &info);
                    CRect rc;
                    bar->GetWindowRect(&rc);
                    CurrentFrame()->ScreenToClient(&rc);
                    return { rc.CenterPoint().x, rc.top + (info.xyThumbTop + info.xyThumbBottom) / 2 };
                }
        return {};
    }
    // Replaces a field's text as a learner does: click into it, delete what is there, type.
    void Retype(POINT field, const std::string& text)
    {
        Click(field.x, field.y);
        KeyWith(VK_CONTROL, VK_END);
        for (int i = 0; i < 40; ++i)
            Key(VK_BACK);
        Type(text);
    }
};

} // namespace systemtools
