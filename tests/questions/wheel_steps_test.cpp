// The wheel on a question's screen: a list drawn with a live scroll bar at its right scrolls as the bar's
// arrows scroll it, so a step that reads the bar's scroll moves on where an arrow click moves it on, and
// nowhere else.

#include "tests/engine/question_harness.h"

#include "platform/wnd/wheel_api.h"
#include "tests/questions/built_course.h"

namespace {

class WheelStepsTest : public enginetest::QuestionTest {
protected:
    void OpenAt(int id, int step)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id));
        if (step != 1)
            question->GotoStep(step);
    }
    // The wheel turned by notches (> 0 away from the learner) with the pointer at a client point of the
    // step window; it goes where the keyboard focus is, as the question left it.
    void Wheel(int x, int y, int notches)
    {
        host.Wheel(At(x, y), notches);
        host.Advance(GetDoubleClickTime() + 1);
    }
    // The scroll bar the current step shows, in step-window pixels; empty when it shows none.
    CRect StepBar() const
    {
        CFrame* frame = CurrentFrame();
        for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CString cls;
            ::GetClassName(child, cls);
            if (cls != WC_SCROLLBAR || !::IsWindowVisible(child))
                continue;
            CRect rc;
            ::GetWindowRect(child, &rc);
            frame->ScreenToClient(&rc);
            return rc;
        }
        return CRect();
    }
};

TEST_F(WheelStepsTest, AWheelBesideAListsBarMovesTheStepOnOnlyWhereAnArrowClickWould)
{
    enum class Where { BesideTheBar, OnTheBar, BelowTheBar };
    struct Case {
        const char* what;
        int id;
        int step;
        Where where;
        int notches;
        int stepAfter;
        std::string methods;
    } cases[] = {
        { "a notch down beside the device list", 1429, 5, Where::BesideTheBar, -1, 6, "5.1" },
        { "a notch down on its bar", 1429, 5, Where::OnTheBar, -1, 6, "5.1" },
        { "the type list, a notch down", 1429, 9, Where::BesideTheBar, -1, 10, "9.1" },
        { "a notch up at the list's top", 1429, 5, Where::BesideTheBar, 1, 5, "" },
        { "below the list", 1429, 5, Where::BelowTheBar, -1, 5, "" },
        // Arrows never take the settings to their end (only the box dragged does), nor do nine lines.
        { "three notches down the settings", 1349, 6, Where::BesideTheBar, -3, 6, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        const CRect bar = StepBar();
        ASSERT_FALSE(bar.IsRectEmpty()) << c.what;
        const POINT at = c.where == Where::BesideTheBar ? POINT { bar.left - 60, bar.CenterPoint().y }
            : c.where == Where::OnTheBar                ? bar.CenterPoint()
                                                        : POINT { bar.left - 60, bar.bottom + 10 };
        Wheel(at.x, at.y, c.notches);
        EXPECT_EQ(Step(), c.stepAfter) << c.what;
        EXPECT_EQ(MethodsDone(), c.methods) << c.what;
        Close();
    }
}

TEST_F(WheelStepsTest, AWheelOnAStepWithoutAScrollLeavesItWhereItIs)
{
    OpenAt(1429, 6);
    ASSERT_TRUE(StepBar().IsRectEmpty());
    Wheel(200, 300, -1);
    Wheel(200, 300, 1);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "");
}

} // namespace
