// The language-bar and input-method questions beyond playing to their end: only the table's entry of the
// language bar's menus leads on, the typed text as it must stand, the option read at OK, the settings
// button that reopens its dialog, the click beside the opened menu, the question no action moves, and the
// punctuation the question converts as the input method would.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, TheLanguageBarsMenusLeadOnAtTheirOwnEntryOnly)
{
    struct Case {
        int id;
        POINT at;
        bool right;
        UINT command; // 0: the menu dismissed
        int reached;
    };
    const Case cases[] = {
        { 1312, { 700, 587 }, false, 32840, 2 }, // 智能ABC输入法5.0版
        { 1312, { 700, 587 }, false, 32838, 1 },
        { 1312, { 700, 587 }, false, 0, 1 },
        { 1477, { 600, 585 }, false, 32840, 2 },
        { 1477, { 600, 585 }, false, 32839, 1 },
        { 1454, { 660, 582 }, true, 32836, 2 }, // 设置(&E)
        { 1454, { 660, 582 }, true, 32833, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.command));
        OpenAt(c.id);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        c.right ? RightClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 2 ? "1.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheTypedTextLeadsOnTheMomentItIsExact)
{
    struct Case {
        int id;
        int step;
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { 1312, 4, "asdfgh", 5 }, Case { 1312, 4, "ASDFGH", 4 }, Case { 1312, 4, "asdfg", 4 },
             Case { 1477, 2, "计算机考试中", 3 }, Case { 1477, 2, "计算机考试", 2 } }) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        OpenAt(c.id, c.step);
        Retype(ReadControl(), c.typed);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached > c.step ? std::to_string(c.step) + ".1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, InputMethodWaysGoWhereTheirTablesSay)
{
    Play({
        { 1454, 3, "btn_ok", 0, 0, 3, "" }, // OK with the first option still chosen
        { 1454, 3, nullptr, 264, 179, 3, "" }, // the second option chosen
        { 1454, 3, "btn_qx", 0, 0, 2, "" },
        { 1454, 3, nullptr, 447, 140, 2, "" },
        { 1454, 2, "btn_ok", 0, 0, 1, "" },
        { 1454, 2, nullptr, 456, 91, 1, "" },
        { 1454, 4, "btn_set", 0, 0, 3, "" }, // the settings button opens its dialog again, OK not done
        { 1454, 4, "btn_qx", 0, 0, 1, "" },
        { 1477, 4, nullptr, 104, 359, 5, "4.1" },
        { 1477, 4, nullptr, 193, 370, 3, "" }, // beside the entry: back to the right-click
        { 1477, 4, nullptr, 400, 300, 3, "" },
        { 1456, 5, nullptr, 196, 543, 6, "5.1" },
    });
    OpenAt(1454, 3);
    Click(264, 179);
    Press("btn_ok");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();
    OpenAt(1456); // a left press where the right one is wanted does nothing
    Click(209, 556);
    EXPECT_EQ(Step(), 1);
    RightClick(209, 556);
    EXPECT_EQ(Step(), 2);
    Close();
    OpenAt(1455);
    Click(40, 556);
    RightClick(40, 556);
    DoubleClick(400, 300);
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "");
}

TEST_F(ControlPanelTest, EnterSendsOnlyTheSixEnglishMarksInTheirOrder)
{
    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { ".,:;\"\"", 3 }, Case { ".,:;\"", 2 }, Case { ".,:;\"\" ", 2 },
             Case { "。，：；“”", 2 }, Case { ",.:;\"\"", 2 } }) {
        SCOPED_TRACE(c.typed);
        OpenAt(1478, 2);
        Retype(ReadControl(), c.typed);
        EXPECT_EQ(Step(), 2) << "the text alone leads nowhere";
        Key(VK_RETURN);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, EachMarkTypedInOrderTurnsFullWidthWithTheCaretAfterIt)
{
    struct Case {
        const char* typed; // a key at a time
        const char* shown;
        int reached;
    };
    const Case cases[] = {
        { ".", "。", 4 },
        { ".,", "。，", 4 }, // typed after the caret the conversion left at the end
        { ".,:;\"", "。，：；“", 4 },
        { ".,:;\"\"", "。，：；“”", 5 },
        { ",.", ",.", 4 }, // out of order: stays as typed and blocks the rest
        { ".;,", "。;,", 4 },
        { "。，：；“”", "。，：；“”", 5 }, // already full-width, as a Chinese input method gives it
        { ".,:;\"\"x", "。，：；“”", 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAt(1478, 4);
        CWnd* text = ReadControl();
        ClickOn(text);
        Type(c.typed);
        EXPECT_EQ(Step(), c.reached);
        CString shown;
        text->GetWindowText(shown);
        EXPECT_EQ(shown.str(), c.shown);
        EXPECT_EQ(MethodsDone(), c.reached == 5 ? "4.1" : "");
        Close();
    }
}

} // namespace
