// The WordPad questions of the second series (CTM1517, 1518, 1556) beyond playing to their end: the file type
// list's last item, cells read by Enter or by a press in or outside the table, the saved name with or without
// its extension, the equation's fields read as they change, the paragraph's indent and alignment, the
// selection dragged under the Strict setting or made by a double-click, and the font's box.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::DragCase;
using acctwo::TypedCase;
using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(AccessoriesTwoTest, DatasheetCellsAreReadByEnterOrByAPressInOrOutsideTheTable)
{
    struct Case {
        int step;
        const char* typed; // nullptr: the cell as it is
        bool enter;
        POINT at; // the press, when not Enter
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 10, nullptr, true, {}, 10, "" },
        { 10, "平均分", true, {}, 11, "10.1" },
        { 10, "平均分", false, { 300, 480 }, 11, "10.2" },
        { 10, "平均分", false, { 468, 480 }, 10, "" },
        { 10, "平均分 ", true, {}, 10, "" },
        { 11, "总分", false, { 170, 430 }, 12, "11.1" },
        { 11, "总分", false, { 210, 430 }, 11, "" },
        { 11, nullptr, false, { 170, 430 }, 11, "" },
        { 12, "语文", true, {}, 13, "12.1" },
        { 12, "语文", false, { 300, 450 }, 12, "" }, // inside the table
        { 12, "语文", false, { 487, 450 }, 14, "12.2" }, // just outside: step 13 is skipped
        { 12, nullptr, false, { 600, 300 }, 12, "" },
        { 13, nullptr, false, { 485, 450 }, 13, "" },
        { 13, nullptr, false, { 486, 450 }, 14, "13.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.step) + " " + (c.typed ? c.typed : "unchanged") + (c.enter ? " Enter" : " press"));
        OpenAt(1517, c.step);
        if (c.typed)
            Retype(ReadControl(0), c.typed);
        c.enter ? Key(VK_RETURN) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(AccessoriesTwoTest, WordpadFilesOpenWithEveryTypeAndSaveWithOrWithoutTheExtension)
{
    for (int index : { 5, 6 }) {
        OpenAt(1517, 2);
        Choose(ReadControl(0), index);
        EXPECT_EQ(Step(), index == 6 ? 3 : 2) << index;
        Close();
    }
    const TypedCase cases[] = {
        { 1517, 17, { "考试统计表.doc" }, "btn_save", 18, "17.1" },
        { 1517, 17, { "考试统计表" }, "btn_save", 18, "17.1" },
        { 1517, 17, {}, "btn_save", 14, "" },
        { 1517, 17, { "考试统计表.DOC" }, "btn_save", 14, "" },
    };
    PlayTyped(cases);
    const KeyCase keys[] = {
        { 1517, 1, kCtrl, 'O', 2, "1.3" },
        { 1517, 1, 0, VK_RETURN, 1, "" },
        { 1517, 2, kCtrl, 'O', 2, "" },
    };
    PlayKeys(keys);
    const ClickCase clicks[] = {
        { 1517, 8, { 40, 480 }, true, 9, "8.1" },
        { 1517, 8, { 40, 480 }, false, 8, "" },
        { 1517, 16, { 246, 249 }, false, 17, "16.1" },
        { 1517, 16, { 246, 263 }, false, 15, "" },
        { 1517, 16, { 665, 91 }, false, 14, "" },
        { 1517, 7, { 707, 172 }, false, 6, "" },
        { 1518, 2, { 400, 303 }, false, 3, "2.1" },
        { 1518, 2, { 607, 172 }, false, 1, "" },
    };
    PlayClicks(clicks);
    Play({
        { 1517, 1, "btn_open", 0, 0, 2, "1.2" },
        { 1517, 3, "btn_open1", 0, 0, 1, "" },
        // Save and Cancel of the Save As dialog, also beside its dropped location list, go back to the menu.
        { 1517, 15, "btn_save", 0, 0, 14, "" },
        { 1517, 15, "btn_qx", 0, 0, 14, "" },
        { 1517, 16, "btn_save", 0, 0, 14, "" },
        { 1517, 16, "btn_qx", 0, 0, 14, "" },
        { 1518, 2, "btn_ok", 0, 0, 1, "" },
        { 1518, 3, "btn_ok", 0, 0, 4, "3.1" },
    });
}

TEST_F(AccessoriesTwoTest, EquationFieldsMoveOnTheMomentTheirWholeTextIsRight)
{
    // Step 6 leads to step 8 at "n", also after a wrong letter is corrected.
    OpenAt(1518, 6);
    ClickOn(ReadControl(0));
    Type("m");
    ASSERT_EQ(Step(), 6);
    Key(VK_BACK);
    Type("n");
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "6.1");
    // "i-1" through "i" and "i-", which do nothing.
    ClickOn(ReadControl(0));
    Type("i-");
    ASSERT_EQ(Step(), 8);
    Type("1");
    EXPECT_EQ(Step(), 9);
    Close();

    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { "A=", 5 }, Case { "a=", 4 }, Case { "A =", 4 } }) {
        OpenAt(1518, 4);
        Retype(ReadControl(0), c.typed);
        Click(330, 320);
        EXPECT_EQ(Step(), c.reached) << c.typed;
        Close();
    }
}

TEST_F(AccessoriesTwoTest, ParagraphIndentAndAlignmentAreReadByOk)
{
    struct Case {
        const char* indent;
        int align;
        int reached;
    };
    const Case cases[] = {
        { "0.64cm", 2, 6 }, { "0.64 cm", 2, 6 }, { "0.64  cm", 2, 4 }, { "0.64 CM", 2, 4 }, { "0.64 cm", 1, 4 },
        { nullptr, 2, 4 }, // still 0.75 cm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.indent ? c.indent : "0.75 cm") + " " + std::to_string(c.align));
        OpenAt(1556, 5);
        if (c.indent)
            Retype(ReadControl(0), c.indent);
        Choose(ReadControl(1), c.align);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 6 ? "5.1" : "");
        Close();
    }
    const ChoiceCase boxes[] = {
        { 1556, 8, {}, "btn_ok1", 7, "" },
        { 1556, 8, { { 211, 342 } }, "btn_ok1", 9, "8.1" },
        { 1556, 8, { { 211, 342 } }, "btn_qx1", 7, "" },
    };
    PlayChoices(boxes);
}

TEST_F(AccessoriesTwoTest, ThePassageIsSelectedByADragUnderStrictOrByADoubleClick)
{
    const DragCase drags[] = {
        { 1556, 6, 1, 0, { 190, 80 }, { 10, 10 }, true },
        { 1556, 6, 1, 0, { 174, 80 }, { 372, 90 }, false },
        { 1556, 6, 0, 0, { 190, 80 }, { 400, 80 }, false },
        { 1556, 6, 0, 0, { 219, 108 }, { 394, 66 }, true },
        { 1556, 6, 2, 0, { 600, 500 }, { 372, 90 }, true },
    };
    PlayDrags(drags);
    const ClickCase clicks[] = {
        { 1556, 6, { 60, 84 }, true, 7, "6.2" },
        { 1556, 6, { 180, 84 }, true, 7, "6.1" }, // its first press starts the selection
        { 1556, 6, { 60, 84 }, false, 6, "" },
        { 1556, 1, { 394, 354 }, false, 2, "1.1" },
        { 1556, 5, { 516, 202 }, false, 4, "" },
        { 1556, 8, { 603, 137 }, false, 7, "" },
    };
    PlayClicks(clicks);
    const MenuCase menus[] = {
        { 1556, 2, { 450, 380 }, 34016, 3, "2.1" },
        { 1556, 2, { 450, 380 }, 34019, 2, "" }, // 记事本
        { 1556, 2, { 391, 380 }, 34016, 2, "" },
    };
    PlayMenus(menus);
}

} // namespace
