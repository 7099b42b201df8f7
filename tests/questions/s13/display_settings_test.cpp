// The Display Properties questions on appearance and settings (CTM1531, 1617, 1618) beyond playing to their
// end: the lists, boxes and options a tab or a confirm reads when it is clicked, the slider let go at its
// highest only, the ways back out of each dialog at their edges, and dialogs shown again as they were left.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include <functional>

namespace {

using cptwo::ControlPanelTwoTest;

TEST_F(ControlPanelTwoTest, ATabOrConfirmLeadsOnOnlyWithTheSettingsItReads)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::function<void()> set; // what the learner chooses first
        const char* button;
        int reached;
        const char* done;
    };
    auto choose
        = [this](size_t control, int item) { return [this, control, item] { Choose(ReadControl(control), item); }; };
    auto clickAt = [this](std::vector<POINT> points) {
        return [this, points] {
            for (POINT at : points)
                Click(at.x, at.y);
        };
    };
    auto none = [] {};
    const POINT shadow { 213, 296 }, dragging { 213, 319 }, largeIcons { 213, 274 }, underlines { 213, 341 };
    const Case cases[] = {
        { "16-bit colour kept", 1531, 2, none, "btn_gaoji", 2, "" },
        { "32-bit colour", 1531, 2, choose(0, 1), "btn_gaoji", 3, "2.1" },
        { "96 DPI kept", 1531, 3, none, "btn_jsq", 3, "" },
        { "120 DPI", 1531, 3, choose(0, 1), "btn_jsq", 4, "3.1" },
        { "custom DPI", 1531, 3, choose(0, 2), "btn_jsq", 3, "" },
        { "85 Hz kept, OK", 1531, 4, none, "btn_ok", 4, "" },
        { "85 Hz kept, Apply", 1531, 4, none, "btn_app", 4, "" },
        { "60 Hz, OK", 1531, 4, choose(0, 0), "btn_ok", 5, "4.1" },
        { "60 Hz, Apply", 1531, 4, choose(0, 0), "btn_app", 5, "4.1" },
        { "16-bit colour kept", 1618, 2, none, "btn_gaoji", 2, "" },
        { "32-bit colour", 1618, 2, choose(0, 0), "btn_gaoji", 3, "2.1" },
        { "the second option as it starts", 1618, 3, none, "btn_ynjd", 2, "" },
        { "the first option", 1618, 3, clickAt({ { 77, 346 } }), "btn_ynjd", 2, "" },
        { "the third option", 1618, 3, clickAt({ { 77, 384 } }), "btn_ynjd", 4, "3.1" },
        { "the scheme list never shown", 1617, 8, clickAt({ shadow, dragging }), "btn_ok1", 7, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + ": " + c.what);
        OpenAt(c.id, c.step);
        c.set();
        Press(c.button);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // Effects reads the scheme chosen two steps before and the first two boxes; the other two do not matter.
    struct Boxes {
        std::vector<POINT> ticked;
        int reached;
    };
    for (const Boxes& b : { Boxes { { shadow, dragging }, 9 }, Boxes { { shadow }, 7 }, Boxes { { dragging }, 7 },
             Boxes { { shadow, dragging, largeIcons, underlines }, 9 }, Boxes { { largeIcons, underlines }, 7 } }) {
        SCOPED_TRACE(std::to_string(b.ticked.size()) + " boxes ticked");
        OpenAt(1617, 6);
        ChooseFromEnd(ReadControl(), 21);
        ASSERT_EQ(Step(), 7);
        Press("btn_xiaoguo");
        clickAt(b.ticked)();
        Press("btn_ok1");
        EXPECT_EQ(Step(), b.reached);
        EXPECT_EQ(MethodsDone(), b.reached == 9 ? "6.1 7.1 8.1" : "6.1 7.1");
        Close();
    }
}

TEST_F(ControlPanelTwoTest, TheStyleAndSchemeListsLeadOnAtTheirItemOnly)
{
    OpenAt(1617, 5);
    ChooseFromEnd(ReadControl(), 3); // 其他联机主题...: past 浏览... only
    EXPECT_EQ(Step(), 5);
    Choose(ReadControl(), 2);
    EXPECT_EQ(Step(), 6);
    ChooseFromEnd(ReadControl(), 22); // 玫瑰色 (大)
    EXPECT_EQ(Step(), 6);
    ChooseFromEnd(ReadControl(), 21);
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(MethodsDone(), "5.1 6.1");
    Close();
}

TEST_F(ControlPanelTwoTest, TheAccelerationSliderLeadsOnWhenLetGoAtItsHighestOnly)
{
    for (auto [position, reached] : { std::pair { 5, 4 }, { 1, 4 }, { 6, 5 } }) {
        SCOPED_TRACE(position);
        OpenAt(1618, 4);
        CWnd* slider = ReadControl();
        ASSERT_TRUE(slider);
        SlideTo(slider, position);
        EXPECT_EQ(Step(), reached);
        EXPECT_EQ(MethodsDone(), reached == 5 ? "4.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTwoTest, DisplaySettingsDialogsSendBackAtTheirEdgesWithoutAWayDone)
{
    Play({
        // 1531: the Advanced dialog's close box x 415-436, y 50-70; OK and Cancel before the change.
        { 1531, 3, nullptr, 415, 60, 2, "" },
        { 1531, 3, nullptr, 436, 60, 2, "" },
        { 1531, 3, nullptr, 414, 60, 3, "" },
        { 1531, 3, nullptr, 425, 71, 3, "" },
        { 1531, 4, nullptr, 425, 50, 2, "" },
        { 1531, 3, "btn_ok", 0, 0, 2, "" },
        { 1531, 3, "btn_qx", 0, 0, 2, "" },
        { 1531, 4, "btn_qx", 0, 0, 2, "" },
        // 1617: the three hot-spots at their corners, Display Properties' close box x 402-422.
        { 1617, 1, nullptr, 44, 163, 2, "1.1" },
        { 1617, 1, nullptr, 43, 170, 1, "" },
        { 1617, 2, nullptr, 354, 221, 3, "2.1" },
        { 1617, 3, nullptr, 298, 471, 3, "" },
        { 1617, 4, "btn_ok", 0, 0, 3, "" },
        { 1617, 5, nullptr, 402, 44, 3, "" },
        { 1617, 5, nullptr, 401, 44, 5, "" },
        { 1617, 7, "btn_app", 0, 0, 3, "" },
        { 1617, 8, "btn_qx1", 0, 0, 7, "" },
        { 1617, 8, nullptr, 591, 152, 7, "" },
        { 1617, 8, nullptr, 580, 142, 8, "" },
        { 1617, 9, "btn_qx", 0, 0, 3, "" },
        { 1617, 9, "btn_app", 0, 0, 10, "9.1" },
        // 1618: the close box x 416-436; No, the confirmation's close box; Cancel of step 7 does nothing.
        { 1618, 5, nullptr, 416, 50, 2, "" },
        { 1618, 5, nullptr, 415, 50, 5, "" },
        { 1618, 4, "btn_app", 0, 0, 2, "" },
        { 1618, 5, "btn_app", 0, 0, 6, "5.1" },
        { 1618, 6, "btn_no", 0, 0, 5, "" },
        { 1618, 6, nullptr, 385, 108, 5, "" },
        { 1618, 7, "btn_qx", 0, 0, 7, "" },
        { 1618, 7, "btn_app", 0, 0, 8, "7.1" },
    });
}

TEST_F(ControlPanelTwoTest, ADisplaySettingsDialogShownAgainKeepsWhatTheLearnerLeftInIt)
{
    OpenAt(1617, 6);
    ChooseFromEnd(ReadControl(), 21);
    Press("btn_xiaoguo");
    ClickOn(ReadControl(0)); // 在菜单下显示阴影 only
    Press("btn_ok1");
    ASSERT_EQ(Step(), 7);
    Press("btn_xiaoguo");
    EXPECT_TRUE(IsChecked(static_cast<CButtonEx*>(ReadControl(0))));
    ClickOn(ReadControl(1));
    Press("btn_ok1");
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "6.1 7.1 8.1");
    Close();

    OpenAt(1618, 3);
    Click(77, 346); // the first option: back to the Settings tab
    Press("btn_ynjd");
    ASSERT_EQ(Step(), 2);
    Choose(ReadControl(), 0);
    Press("btn_gaoji");
    ASSERT_EQ(Step(), 3);
    EXPECT_TRUE(IsChecked(static_cast<CButtonEx*>(ReadControl(0))));
    EXPECT_FALSE(IsChecked(static_cast<CButtonEx*>(ReadControl(1))));
    Click(77, 384);
    Press("btn_ynjd");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "2.1 3.1");
    Close();
}

} // namespace
