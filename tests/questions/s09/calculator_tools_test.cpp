// The Calculator and accessibility-tool questions beyond their ways on: menus popped up from a title only
// while the pointer lies in its box and answering only their own command, boxes with both bounds in, keys
// that exist only on their own step, the display typed over as a whole, Run's program name in any letter
// case and the ways back of Run and Save As.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, TitleMenusOpenOnlyWithThePointerInTheirBoxAndTakeOnlyTheirCommand)
{
    struct Case {
        int id;
        int step;
        POINT at; // on the title's hot-spot (40 x 20 on the sample screens)
        UINT command;
        int after;
        const char* methods;
    };
    const Case cases[] = {
        { 1328, 2, { 80, 59 }, 33125, 3, "2.1" }, // 科学型(&S)
        { 1328, 2, { 118, 75 }, 33125, 3, "2.1" },
        { 1328, 2, { 79, 59 }, 33125, 2, "" }, // on the title, left of its box
        { 1328, 2, { 80, 58 }, 33125, 2, "" }, // above it
        { 1328, 2, { 100, 65 }, 33124, 2, "" }, // 标准型(&T)
        { 1328, 2, { 100, 65 }, 33123, 2, "" }, // 数字分组(&I)
        { 1329, 2, { 100, 65 }, 33125, 3, "2.1" },
        { 1330, 2, { 98, 88 }, 33125, 3, "2.1" },
        { 1330, 2, { 98, 87 }, 33125, 2, "" },
        { 1457, 3, { 100, 150 }, 33514, 4, "3.1" }, // 另存为 (&A) . . .
        { 1457, 3, { 100, 150 }, 33825, 3, "" }, // 打开 (&O) . . .
        { 1472, 1, { 150, 423 }, 33840, 2, "1.1" }, // 增强型键盘 (&E)
        { 1472, 1, { 150, 424 }, 33840, 1, "" }, // below the box
        { 1472, 1, { 150, 410 }, 33841, 1, "" }, // 块状布局 (&B): the next step's
        { 1472, 2, { 150, 410 }, 33841, 3, "2.1" },
        { 1472, 2, { 150, 410 }, 33840, 2, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        ChooseCommand(c.command);
        Click(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y << " command "
                                   << c.command;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " command " << c.command;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, EachStepHoldsOnlyItsOwnKeyAndItsBoxTakesBothBounds)
{
    const PressCase cases[] = {
        { 1327, 2, { 139, 217 }, Press::Left, true }, // 2
        { 1327, 2, { 100, 217 }, Press::Left, false }, // 1, the next step's key
        { 1327, 3, { 100, 217 }, Press::Left, true },
        { 1453, 1, { 376, 179 }, Press::Left, true }, // 8
        { 1453, 1, { 337, 179 }, Press::Left, false }, // 7, two steps on
        { 1316, 2, { 175, 510 }, Press::Left, true }, // a
        { 1316, 2, { 202, 510 }, Press::Left, false }, // s
        { 1316, 5, { 256, 510 }, Press::Left, true }, // f
        { 1328, 6, { 235, 111 }, Press::Left, true }, // the binary radio's box
        { 1328, 6, { 245, 121 }, Press::Left, true },
        { 1328, 6, { 246, 121 }, Press::Left, false },
        { 1328, 6, { 235, 110 }, Press::Left, false },
        { 1328, 6, { 240, 115 }, Press::Right, false },
    };
    ExpectPresses(cases);
}

TEST_F(AccessoryQuestionTest, TheDisplayMustHoldTheWholeCalculationAndNothingElse)
{
    const RECT display { 57, 111, 510, 127 };
    struct Case {
        const char* typed;
        bool wipe; // the "0." it shows first taken away
        bool taken;
    };
    const Case cases[] = {
        { "368*25=", true, true },
        { "368*25=", false, false }, // after the "0.": 0.368*25=
        { "368*25", true, false },
        { "368 * 25 =", true, false },
        { " 368*25=", true, false },
    };
    for (const Case& c : cases) {
        OpenAt(1330, 3);
        if (c.wipe) {
            Retype(display, c.typed);
        } else {
            Click(300, 119);
            Key(VK_END);
            Type(c.typed);
        }
        // Taken, the question lands on the step after 5 without a method.
        EXPECT_EQ(Step(), c.taken ? 6 : 3) << "\"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), "") << "\"" << c.typed << "\"";
        Close();
    }
}

TEST_F(AccessoryQuestionTest, RunTakesTheProgramInAnyLetterCaseAndSaveAsTheNameWithOrWithoutItsExtension)
{
    struct Case {
        int step;
        RECT field;
        const char* typed;
        bool enter; // confirmed with Enter, else with the dialog's OK or Save
        POINT confirm;
        int after;
        const char* methods;
    };
    const RECT program { 74, 482, 318, 497 };
    const RECT name { 188, 391, 403, 406 };
    const Case cases[] = {
        { 2, program, "clipbrd.exe", false, { 103, 535 }, 3, "2.1" },
        { 2, program, "CLIPBRD.EXE", false, { 103, 535 }, 3, "2.1" },
        { 2, program, "ClipBrd.exe", true, {}, 3, "2.2" },
        { 2, program, "clipbrd", false, { 103, 535 }, 1, "" }, // OK with a wrong name: back to the Start menu
        { 2, program, "clipbrd.exe ", false, { 103, 535 }, 1, "" },
        { 2, program, "clipbrd", true, {}, 2, "" }, // Enter with a wrong name: nothing
        { 4, name, "剪贴板", false, { 440, 389 }, 5, "4.1" },
        { 4, name, "剪贴板.CLP", false, { 440, 389 }, 5, "4.1" },
        { 4, name, "剪贴板.txt", false, { 440, 389 }, 4, "" },
        { 4, name, "剪贴", false, { 440, 389 }, 4, "" },
    };
    for (const Case& c : cases) {
        OpenAt(1457, c.step);
        Retype(c.field, c.typed);
        if (c.enter)
            Key(VK_RETURN);
        else
            ClickHotSpot(c.confirm.x, c.confirm.y);
        EXPECT_EQ(Step(), c.after) << "step " << c.step << " \"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), c.methods) << "step " << c.step << " \"" << c.typed << "\"";
        Close();
    }
}

TEST_F(AccessoryQuestionTest, RunAndSaveAsGoBackWithoutAMethod)
{
    const BackCase cases[] = {
        { 1457, 2, { 184, 535 }, true, 1 }, // Cancel
        { 1457, 2, { 324, 396 }, false, 1 }, // the close box's corners
        { 1457, 2, { 344, 416 }, false, 1 },
        { 1457, 4, { 508, 172 }, false, 3 },
        { 1457, 4, { 528, 192 }, false, 3 },
        { 1457, 4, { 440, 418 }, false, 3 }, // Cancel, drawn on the screen
        { 1457, 4, { 515, 441 }, false, 3 },
    };
    ExpectBacks(cases);
    // Just outside the close box nothing happens.
    OpenAt(1457, 4);
    Click(529, 192);
    EXPECT_EQ(Step(), 4);
}

TEST_F(AccessoryQuestionTest, TheMagnificationIsTakenOnlyAtTwoAndThePointerOnlyOnThePicture)
{
    struct Case {
        int choice;
        bool taken;
    };
    for (const Case& c : { Case { 1, true }, Case { 2, false }, Case { 0, false }, Case { 8, false } }) {
        OpenAt(1315, 3);
        const std::vector<StepRule>& rows = *RuleRecord(question);
        auto* factor = dynamic_cast<CComboBox_Ex*>(std::find_if(rows.begin(), rows.end(), [](const StepRule& row) {
            return row.step == 3 && row.rule.on == On::Change;
        })->rule.control);
        ASSERT_TRUE(factor);
        EXPECT_EQ(factor->GetCurSel(), 2); // "3" at first
        ChooseListItem(factor, c.choice);
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << "item " << c.choice;
        Close();
    }
    const PressCase moves[] = {
        { 1315, 4, { 11, 167 }, Press::Left, true },
        { 1315, 4, { 61, 211 }, Press::Left, true },
        { 1315, 4, { 10, 190 }, Press::Left, false },
        { 1315, 4, { 40, 212 }, Press::Left, false },
    };
    for (const PressCase& c : moves) {
        OpenAt(c.id, c.step);
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? 5 : 4) << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.taken ? "4.1" : "");
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheFieldsScrollOnlyWhereTheyAreMadeTo)
{
    // The display and the clipboard viewer's fields stop taking letters when they are full; the command
    // prompt's scroll.
    const StyleCase cases[] = {
        { 1330, 3, { 300, 119 }, 0x50010000 }, // the display
        { 1457, 2, { 200, 489 }, 0x50010000 }, // Run's program
        { 1457, 4, { 300, 398 }, 0x50010000 }, // the name to save as
        { 1332, 2, { 200, 490 }, 0x50010080 },
        { 1333, 4, { 410, 286 }, 0x50010080 },
    };
    ExpectStyles(cases);
}

} // namespace
