// The Command Prompt questions beyond their ways on: Run's "cmd" exact by OK and in any case by Enter,
// "exit" in any case, the title bar's system menu only on the title bar with its greyed and default
// entries, the Properties dialogs' typed width and radio choices, and their ways back.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, CmdAndExitAreTakenByOkExactlyAndByEnterInAnyCase)
{
    struct Case {
        int step;
        RECT field;
        const char* typed;
        bool enter; // else OK at (104, 535)
        int after;
        const char* methods;
    };
    const RECT run { 75, 482, 320, 498 };
    const RECT line { 354, 170, 382, 182 };
    const Case cases[] = {
        { 2, run, "cmd", false, 3, "2.1" },
        { 2, run, "CMD", false, 2, "" },
        { 2, run, "cmd ", false, 2, "" },
        { 2, run, "Cmd", true, 3, "2.2" },
        { 2, run, "CMD", true, 3, "2.2" },
        { 2, run, "cm", true, 2, "" },
        { 3, line, "exit", true, 4, "3.1" },
        { 3, line, "EXIT", true, 4, "3.1" },
        { 3, line, "exit ", true, 3, "" },
        { 3, line, "quit", true, 3, "" },
    };
    for (const Case& c : cases) {
        OpenAt(1332, c.step);
        Retype(c.field, c.typed);
        if (c.enter)
            Key(VK_RETURN);
        else
            ClickHotSpot(104, 535);
        EXPECT_EQ(Step(), c.after) << "step " << c.step << " \"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), c.methods) << "step " << c.step << " \"" << c.typed << "\"";
        Close();
    }
    // Enter before Run is open does nothing.
    OpenAt(1332);
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 1);
}

TEST_F(AccessoryQuestionTest, TheSystemMenuOpensOnlyOnTheTitleBarAndTakesOnlyProperties)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        int after;
    };
    const Case cases[] = {
        { 1333, 2, { 94, 120 }, 32788, 3 }, // 属性(&P)
        { 1333, 2, { 697, 144 }, 32788, 3 }, { 1333, 2, { 93, 120 }, 32788, 2 }, { 1333, 2, { 94, 145 }, 32788, 2 },
        { 1333, 2, { 300, 130 }, 32792, 2 }, // 关闭(&C)
        { 1333, 2, { 300, 130 }, 33083, 2 }, // 移动(&M)
        { 1467, 1, { 45, 58 }, 32876, 2 }, // 属性 (&P)
        { 1467, 1, { 710, 89 }, 32876, 2 }, { 1467, 1, { 711, 89 }, 32876, 1 },
        { 1467, 1, { 300, 70 }, 33815, 1 }, // 关闭 (&C)
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.after) << c.id << " at " << c.at.x << "," << c.at.y << " command " << c.command;
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".1" : "") << c.id;
        Close();
    }
    // A left click on the title bar opens nothing.
    OpenAt(1333, 2);
    ChooseCommand(32788);
    Click(300, 130);
    DropMenuAnswers();
    EXPECT_EQ(Step(), 2);
    Close();
    // Restore and Copy are greyed, Close is the default entry.
    OpenAt(1333, 2);
    EXPECT_EQ(MenuMark(300, 130, 32833), int(MF_GRAYED));
    EXPECT_EQ(MenuMark(300, 130, 32808), int(MF_GRAYED));
    EXPECT_EQ(MenuMark(300, 130, 32792), int(MF_DEFAULT));
    EXPECT_EQ(MenuMark(300, 130, 32788), 0);
}

TEST_F(AccessoryQuestionTest, TheBufferWidthMustReadExactlyOneHundred)
{
    const TypedCase cases[] = {
        { 1333, 4, { 398, 279, 423, 294 }, "100", { 318, 536 }, true },
        { 1333, 4, { 398, 279, 423, 294 }, "80", { 318, 536 }, false },
        { 1333, 4, { 398, 279, 423, 294 }, "100 ", { 318, 536 }, false },
        { 1333, 4, { 398, 279, 423, 294 }, "0100", { 318, 536 }, false },
    };
    ExpectTyped(cases);
}

TEST_F(AccessoryQuestionTest, TheRadioChoicesCountOnlyOnceTheRightOneIsClicked)
{
    struct Case {
        int id;
        int step;
        POINT radio; // clicked first, {} for none
        POINT confirm; // a hot-spot's corner, {} for none: the radio's click itself decides
        bool taken;
    };
    const Case cases[] = {
        { 1333, 5, {}, { 214, 330 }, false }, // the first choice as it was
        { 1333, 5, { 181, 304 }, { 214, 330 }, true },
        { 1467, 2, {}, { 120, 111 }, false },
        { 1467, 2, { 99, 180 }, { 120, 111 }, true },
        { 1467, 2, { 99, 194 }, { 120, 111 }, false }, // the third
        { 1467, 6, { 93, 153 }, {}, true }, // the first of four, taken as it is clicked
        { 1467, 6, { 93, 192 }, {}, false },
        { 1467, 6, { 93, 209 }, {}, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.radio.x)
            Click(c.radio.x, c.radio.y);
        if (c.confirm.x)
            ClickHotSpot(c.confirm.x, c.confirm.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " step " << c.step << " radio " << c.radio.y;
        EXPECT_EQ(MethodsDone(), c.taken ? std::to_string(c.step) + ".1" : "") << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, ThePropertiesDialogsGoBackWithoutAMethod)
{
    const BackCase cases[] = {
        { 1332, 2, { 185, 535 }, true, 1 }, // Run's Cancel
        { 1332, 2, { 325, 396 }, false, 1 },
        { 1332, 2, { 345, 416 }, false, 1 },
        { 1333, 3, { 318, 537 }, false, 2 }, // OK before the change
        { 1333, 3, { 474, 557 }, false, 2 }, // Cancel
        { 1333, 3, { 457, 134 }, false, 2 }, // the close box
        { 1333, 4, { 474, 557 }, false, 2 },
        { 1333, 5, { 394, 351 }, false, 4 },
        { 1333, 5, { 450, 254 }, false, 4 },
        { 1467, 2, { 274, 481 }, false, 1 },
        { 1467, 5, { 433, 99 }, false, 1 },
        { 1467, 7, { 430, 502 }, false, 1 },
        { 1467, 8, { 355, 481 }, false, 1 },
        { 1467, 9, { 350, 296 }, false, 8 },
        { 1467, 9, { 386, 179 }, false, 8 },
    };
    ExpectBacks(cases);
    // OK's area moves by a pixel on the last page: there it takes (273, 481), elsewhere it does not, and
    // a press below it does nothing.
    const PressCase presses[] = {
        { 1467, 8, { 273, 481 }, Press::Left, true },
        { 1467, 8, { 300, 500 }, Press::Left, false },
        { 1467, 7, { 273, 481 }, Press::Left, false },
        { 1467, 3, { 251, 216 }, Press::Left, true },
        { 1467, 3, { 305, 230 }, Press::Left, false },
    };
    ExpectPresses(presses);
}

} // namespace
