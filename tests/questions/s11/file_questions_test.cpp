// The file type and file search questions: the extension typed exactly, the icon list scrolled to its one
// position, the icon list's presses, the dialogs' ways back and in again, the search name read at the
// press, and the size option that Search and Enter read.

#include "tests/questions/s11/series_fixture.h"

#include <string>

namespace {

using namespace secondseries;

TEST_F(SecondSeriesTest, TheExtensionIsTakenExactlyAndAnyOtherTextGoesBackKeepingWhatWasTyped)
{
    struct Case {
        const char* typed;
        int stepAfter;
    };
    const Case cases[] = {
        { "WCI", 7 },
        { "wci", 5 },
        { "Wci", 5 },
        { " WCI", 5 },
        { "WCI ", 5 },
        { "", 5 },
    };
    for (const Case& c : cases) {
        OpenAt(1586, 6);
        CWnd* extension = ControlOfStep();
        Retype(extension, c.typed);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << "\"" << c.typed << "\"";
        if (c.stepAfter == 5) { // New again shows the text typed before
            Press("btn_new");
            ASSERT_EQ(Step(), 6);
            EXPECT_EQ(::GetWindowTextLength(extension->m_hWnd), int(std::string(c.typed).size())) << c.typed;
            Press("btn_qx");
            EXPECT_EQ(Step(), 5);
            EXPECT_EQ(MethodsDone(), "5.1");
        }
        Close();
    }
}

TEST_F(SecondSeriesTest, TheIconListLeadsOnAtItsSeventhPositionOnlyAndKeepsWhereItWasLeft)
{
    OpenAt(1586, 9);
    auto* icons = static_cast<CScrollBarEx*>(ControlOfStep());
    ASSERT_TRUE(icons);
    ASSERT_EQ(icons->GetScrollPos(), 3);
    for (int position = 4; position <= 6; ++position) {
        Click(398, 455); // the right arrow
        ASSERT_EQ(icons->GetScrollPos(), position);
        EXPECT_EQ(Step(), 9) << position;
    }
    Click(398, 455);
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(MethodsDone(), "9.1");
    Press("btn_qx1");
    ASSERT_EQ(Step(), 8);
    Press("btn_genggai");
    ASSERT_EQ(Step(), 9);
    EXPECT_EQ(icons->GetScrollPos(), 7);
    Click(398, 455); // on to 8: not the position
    EXPECT_EQ(Step(), 9);
}

const ActionCase kActions[] = {
    { 1586, 1, Do::Press, { 340, 572 }, nullptr, 0, 2, "1.1" },
    { 1586, 1, Do::Press, { 339, 580 }, nullptr, 0, 1, "" },
    { 1586, 4, Do::Press, { 392, 38 }, nullptr, 0, 3, "" },
    { 1586, 5, Do::HotSpot, {}, "btn_qx", 0, 3, "" },
    { 1586, 6, Do::Press, { 376, 67 }, nullptr, 0, 5, "" },
    { 1586, 7, Do::HotSpot, {}, "btn_new", 0, 6, "" }, // back: Advanced not clicked
    { 1586, 7, Do::Press, { 371, 17 }, nullptr, 0, 3, "" },
    { 1586, 8, Do::HotSpot, {}, "btn_ok", 0, 7, "" },
    { 1586, 10, Do::Press, { 285, 403 }, nullptr, 0, 11, "10.1" },
    { 1586, 10, Do::Press, { 200, 300 }, nullptr, 0, 10, "" },
    { 1586, 11, Do::Press, { 300, 420 }, nullptr, 0, 11, "" }, // the chosen icon
    { 1586, 11, Do::Press, { 200, 300 }, nullptr, 0, 10, "" },
    { 1586, 11, Do::Press, { 416, 186 }, nullptr, 0, 8, "" },
    { 1586, 12, Do::HotSpot, {}, "btn_genggai", 0, 9, "" }, // back: OK not clicked
    { 1586, 12, Do::Press, { 384, 76 }, nullptr, 0, 7, "" },
    { 1586, 12, Do::Press, { 383, 76 }, nullptr, 0, 12, "" },
    { 1586, 13, Do::HotSpot, {}, "btn_gaoji", 0, 8, "" }, // back: Close not clicked
    { 1586, 13, Do::Press, { 393, 38 }, nullptr, 0, 14, "13.1" },
    { 1591, 2, Do::Press, { 160, 266 }, nullptr, 0, 3, "2.1" },
    { 1591, 3, Do::Press, { 100, 320 }, nullptr, 0, 3, "" }, // nothing typed yet
    { 1591, 4, Do::Press, { 33, 489 }, nullptr, 0, 5, "4.1" },
    { 1591, 5, Do::HotSpot, {}, "btn_sousuo", 0, 5, "" }, // the first size still chosen
    { 1591, 5, Do::Key, {}, nullptr, VK_RETURN, 5, "" },
};

TEST_F(SecondSeriesTest, TheFileStepsTakeTheirBoxesButtonsAndKeysAsTheirTablesSay) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, TheSearchNameIsReadExactlyAtThePressAndTheThirdSizeAloneLetsSearchOrEnterGo)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    const Case names[] = { { "*.exe", true }, { "*.EXE", false }, { "*.exe ", false }, { "exe", false } };
    for (const Case& c : names) {
        OpenAt(1591, 3);
        Retype(ControlOfStep(), c.typed);
        Click(100, 320);
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << c.typed;
        Close();
    }
    OpenAt(1591, 5);
    Click(30, 409); // the second size
    Press("btn_sousuo");
    EXPECT_EQ(Step(), 5);
    Click(30, 424); // the third
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.2");
}

} // namespace
