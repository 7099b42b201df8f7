// Selecting and deleting a run of files: the first file's press that wins over the drag start, the drag
// selection as the Strict setting relaxes it, the Shift-click on the last file, and the deletion that
// needs Shift in one question and not in the other.

#include "tests/questions/s11/series_fixture.h"

#include "state/settings.h"

namespace {

using namespace secondseries;

class FileSelectionTest : public SecondSeriesTest {
protected:
    ~FileSelectionTest() override { g_strict = m_savedStrict; }

private:
    int m_savedStrict { g_strict };
};

TEST_F(FileSelectionTest, TheDragSelectionFollowsTheStrictSettingAndTheFirstFileWinsItsCorner)
{
    struct Case {
        int id;
        int strict;
        POINT from;
        POINT to; // equal to from: a press and a release without moving
        int stepAfter;
        const char* methods;
    };
    const Case cases[] = {
        { 1596, 1, { 213, 180 }, { 213, 180 }, 6, "5.1" }, // in the first file and the drag start: the file
        { 1597, 1, { 217, 230 }, { 217, 230 }, 6, "5.1" },
        { 1596, 1, { 210, 180 }, { 210, 180 }, 7, "5.2" }, // a drag that does not move, any release
        { 1596, 1, { 210, 180 }, { 600, 400 }, 7, "5.2" },
        { 1597, 1, { 209, 222 }, { 100, 100 }, 7, "5.2" },
        { 1596, 0, { 210, 180 }, { 706, 229 }, 5, "" }, // strict: the drop box only
        { 1596, 0, { 210, 180 }, { 705, 229 }, 7, "5.2" },
        { 1597, 0, { 209, 222 }, { 570, 250 }, 5, "" },
        { 1597, 0, { 209, 222 }, { 650, 255 }, 7, "5.2" },
        { 1596, 1, { 400, 400 }, { 704, 229 }, 5, "" }, // a start outside the corner
        { 1596, 2, { 400, 400 }, { 100, 100 }, 7, "5.2" }, // relaxed: a start anywhere
        { 1597, 2, { 400, 400 }, { 100, 100 }, 7, "5.2" },
    };
    for (const Case& c : cases) {
        g_strict = c.strict;
        OpenAt(c.id, 5);
        DragFromTo(c.from, c.to);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " strict " << c.strict << " from " << c.from.x << "," << c.from.y
                                       << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " strict " << c.strict;
        Close();
    }
}

const ActionCase kActions[] = {
    { 1596, 6, Do::Press, { 250, 220 }, nullptr, 0, 6, "" },
    { 1596, 6, Do::ShiftPress, { 250, 220 }, nullptr, 0, 7, "6.1" },
    { 1597, 6, Do::Press, { 600, 250 }, nullptr, 0, 6, "" },
    { 1597, 6, Do::ShiftPress, { 735, 275 }, nullptr, 0, 7, "6.1" },
    { 1596, 7, Do::RightMenu, { 250, 200 }, nullptr, 33975, 8, "7.2" },
    { 1596, 7, Do::RightMenu, { 295, 200 }, nullptr, 33975, 7, "" },
    { 1597, 7, Do::RightMenu, { 300, 250 }, nullptr, 33975, 7, "" }, // without Shift
    { 1597, 7, Do::ShiftRightMenu, { 300, 250 }, nullptr, 33975, 8, "7.2" },
    { 1597, 7, Do::Key, {}, nullptr, VK_DELETE, 7, "" },
    { 1597, 7, Do::ShiftKey, {}, nullptr, VK_DELETE, 8, "7.3" },
    { 1596, 7, Do::Key, {}, nullptr, VK_DELETE, 7, "" },
    { 1596, 8, Do::HotSpot, {}, "btn_no", 0, 7, "" }, // No
    { 1597, 8, Do::Press, { 603, 246 }, nullptr, 0, 7, "" },
    { 1596, 8, Do::Press, { 582, 230 }, nullptr, 0, 8, "" },
};

TEST_F(FileSelectionTest, TheLastFileAndTheDeletionTakeShiftWhereTheirQuestionAsksForIt) { PlayAll(kActions); }

TEST_F(FileSelectionTest, FileDeleteNeedsShiftInOneQuestionOnlyAndClosesTheBarEitherWay)
{
    struct Case {
        int id;
        unsigned mods;
        int stepAfter;
    };
    const Case cases[] = { { 1596, 0, 8 }, { 1597, 0, 7 }, { 1597, kShift, 8 } };
    for (const Case& c : cases) {
        OpenAt(c.id, 7);
        CMenu_FolderMain* bar = CurrentStepMenu<CMenu_FolderMain>();
        ASSERT_TRUE(bar);
        ClickOn(bar->m_pTitleFile);
        HoldMods(c.mods);
        ClickOn(bar->m_pItemFile03);
        LetGoMods(c.mods);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " " << c.mods;
        EXPECT_FALSE(Shown(bar->m_pItemFile03)) << c.id << " " << c.mods;
        EXPECT_FALSE(bar->m_bOpen);
        Close();
    }
}

} // namespace
