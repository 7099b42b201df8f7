/*
 * Drives edit controls through typed text, keys, the mouse and edit messages, then checks their
 * text, selection, caret and the notification codes their parent gets. MakeEdit gives the new
 * field the focus, since typed input goes to the focused window, and empties the log so that each
 * test starts from its own actions. Tests that go through a table of cases destroy each field
 * before making the next in the same place.
 */
#include "tests/platform/wnd/control_fixture.h"

namespace {

class EditTest : public test::ControlTest {
protected:
    HWND MakeEdit(DWORD style, const char* text = "", RECT rc = RECT { 10, 10, 210, 30 })
    {
        HWND edit = Make(WC_EDIT, text, style, rc);
        SetFocus(edit);
        // Gaining the focus sends EN_SETFOCUS, which would otherwise stand ahead of the codes a
        // test expects.
        recorder.log.clear();
        return edit;
    }
    // Reads both ends through pointers, since the packed return value of EM_GETSEL has only 16
    // bits for each.
    std::pair<DWORD, DWORD> Selection(HWND edit) const
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return { start, end };
    }
};

TEST_F(EditTest, TypingSendsUpdateThenChangeAndSetWindowTextChangesOnlySingleLineFields)
{
    struct Case {
        DWORD style;
        // A multi-line field sends no EN_CHANGE when its text is set by the program; typing sends
        // both codes in either kind.
        std::vector<WORD> afterSetText;
    };
    for (Case c : { Case { 0, { EN_UPDATE, EN_CHANGE } }, Case { ES_MULTILINE, { EN_UPDATE } } }) {
        HWND edit = MakeEdit(c.style);
        SetWindowText(edit, "abc");
        EXPECT_EQ(Commands(edit), c.afterSetText) << c.style;
        recorder.log.clear();
        host.TypeText("d");
        EXPECT_EQ(Commands(edit), (std::vector<WORD> { EN_UPDATE, EN_CHANGE })) << c.style;
        // Setting the text leaves the caret at the start, so the typed letter goes in front of
        // "abc".
        EXPECT_EQ(TextOf(edit), "dabc");
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, WithoutAutomaticScrollingAFieldRefusesWhatDoesNotFit)
{
    const std::string typed = "abcdefghijklmnopqrstuvwxyz";
    struct Case {
        DWORD style;
        // Whether all 26 letters go in. The field is 50 pixels wide and 15 high: a single line
        // needs ES_AUTOHSCROLL to run past its width, a multi-line field ES_AUTOVSCROLL to run
        // past its height.
        bool takesAll;
    };
    for (Case c : { Case { 0, false }, Case { ES_AUTOHSCROLL, true }, Case { ES_MULTILINE, false },
             Case { ES_MULTILINE | ES_AUTOVSCROLL, true } }) {
        HWND edit = MakeEdit(c.style, "", RECT { 10, 10, 60, 25 });
        host.TypeText(typed);
        CString text = TextOf(edit);
        std::vector<WORD> codes = Commands(edit);
        // One EN_MAXTEXT is expected for each refused letter. If 8 letters fitted there would have
        // to be 18 of them.
        size_t refused = size_t(std::count(codes.begin(), codes.end(), EN_MAXTEXT));
        if (c.takesAll) {
            EXPECT_EQ(text, typed.c_str()) << c.style;
            EXPECT_EQ(refused, 0u) << c.style;
        } else {
            EXPECT_GT(text.GetLength(), 2) << c.style;
            EXPECT_LT(text.GetLength(), int(typed.size())) << c.style;
            // What was kept must be the beginning of what was typed, so a narrow letter may not
            // slip in after a wider one was refused.
            EXPECT_EQ(typed.substr(0, size_t(text.GetLength())), text.GetString()) << c.style;
            EXPECT_EQ(refused, typed.size() - size_t(text.GetLength())) << c.style;
        }
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, KeysAndSelectionEditTheText)
{
    struct Key {
        UINT vk;
        bool shift;
    };
    struct Case {
        const char* start;
        std::vector<Key> keys;
        const char* typed;
        const char* expected;
    };
    // In the first case the caret goes from 5 back to 3, and Backspace removes the letter before
    // it, the first "l", which leaves "helo". In the third, two Shift+Right presses select "he"
    // and Delete removes the selection instead of one letter. The fourth shows that one key press
    // moves over a whole Chinese character, not over one of its bytes.
    const Case cases[] = {
        { "hello", { { VK_LEFT, false }, { VK_LEFT, false }, { VK_BACK, false } }, "", "helo" },
        { "hello", { { VK_HOME, false }, { VK_END, true } }, "x", "x" },
        { "hello", { { VK_HOME, false }, { VK_RIGHT, true }, { VK_RIGHT, true }, { VK_DELETE, false } }, "", "llo" },
        { "你好世界", { { VK_LEFT, true }, { VK_LEFT, true } }, "朋友", "你好朋友" },
        { "ab", { { VK_HOME, false }, { VK_DELETE, false } }, "", "b" },
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(ES_AUTOHSCROLL, c.start);
        // 100 lies beyond every text in the table and is cut back to its end, so each case starts
        // with the caret after the last character.
        SendMessage(edit, EM_SETSEL, 100, 100);
        for (const Key& key : c.keys) {
            if (key.shift)
                host.KeyDown(VK_SHIFT);
            host.PressKey(key.vk);
            if (key.shift)
                host.KeyUp(VK_SHIFT);
        }
        host.TypeText(c.typed);
        EXPECT_EQ(TextOf(edit), c.expected) << c.start;
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, SelectionBySetSelAndByDraggingIsReplacedByTyping)
{
    HWND edit = MakeEdit(ES_AUTOHSCROLL, "abcdef");
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD> { 0, 6 }));
    SendMessage(edit, EM_SETSEL, 4, 2);
    // The ends were given backwards, 4 then 2, and come back in order. Typing X then replaces
    // "cd", the characters from 2 to 4.
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD> { 2, 4 }));
    host.TypeText("X");
    EXPECT_EQ(TextOf(edit), "abXef");
    // A drag from the left edge to far right selects everything.
    host.Drag(POINT { 11, 20 }, POINT { 205, 20 });
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD> { 0, 5 }));
    host.TypeText("Z");
    EXPECT_EQ(TextOf(edit), "Z");
}

// Ctrl+A selects the whole text wherever the caret stands, in one line or many, read-only too (for a copy);
// what is typed next replaces it all where the field can be written.
TEST_F(EditTest, CtrlASelectsTheWholeTextAndTypingReplacesIt)
{
    struct Case {
        DWORD style;
        const char* text;
        // Counted in characters, not bytes: 3 for the Chinese text. The line break counts as one
        // position, so "one", the break and "two" make 3 + 1 + 3 = 7.
        DWORD length;
        const char* afterTyping;
    };
    const Case cases[] = {
        { ES_AUTOHSCROLL, "MSHOME", 6, "R&D" },
        { ES_AUTOHSCROLL, "工作组", 3, "R&D" },
        { ES_MULTILINE | ES_AUTOVSCROLL, "one\r\ntwo", 7, "R&D" },
        { ES_AUTOHSCROLL | ES_READONLY, "MSHOME", 6, "MSHOME" },
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(c.style, c.text, RECT { 10, 10, 210, 60 });
        // Puts the caret inside the text with nothing selected, so Ctrl+A has to move both ends of
        // the selection.
        SendMessage(edit, EM_SETSEL, 2, 2);
        host.KeyDown(VK_CONTROL);
        host.PressKey('A');
        host.KeyUp(VK_CONTROL);
        EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD> { 0, c.length })) << c.text;
        EXPECT_EQ(TextOf(edit), c.text) << "Ctrl+A typed nothing";
        host.TypeText("R&D");
        EXPECT_EQ(TextOf(edit), c.afterTyping) << c.text;
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, PasswordsShowStarsButKeepTheirTextAndComposedTextArrivesAsCharacters)
{
    HWND edit = MakeEdit(ES_PASSWORD | ES_AUTOHSCROLL);
    host.TypeText("pw中文");
    // The stars are only drawn; reading the text gives the characters that were typed.
    EXPECT_EQ(TextOf(edit), "pw中文");
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), LRESULT('*'));
    POINT caret;
    ASSERT_TRUE(GetCaretPos(&caret));
    // Four characters were typed, and a caret more than 16 pixels in shows that their stars take
    // up room in the field.
    EXPECT_GT(caret.x, 4 * 4);
}

TEST_F(EditTest, LosingTheFocusTellsTheParentAndEnterMakesANewLineInAMultiLineField)
{
    HWND multi = MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL, "", RECT { 10, 10, 210, 60 });
    // The Enter arrives as a lone \r, and the field stores it as the pair \r\n.
    host.TypeText("一\r二");
    EXPECT_EQ(TextOf(multi), "一\r\n二");
    EXPECT_EQ(SendMessage(multi, EM_GETLINECOUNT, 0, 0), 2);
    // Made with Make and not MakeEdit, which would take the focus away before the click does.
    HWND other = Make(WC_EDIT, "", 0, RECT { 10, 100, 210, 120 });
    recorder.log.clear();
    host.Click(Centre(other));
    EXPECT_EQ(GetFocus(), other);
    EXPECT_EQ(Commands(multi), (std::vector<WORD> { EN_KILLFOCUS }));
    EXPECT_EQ(Commands(other), (std::vector<WORD> { EN_SETFOCUS }));
}

// A multi-line field sets its lines one cell of its font apart, as the screens' 宋体 does: a box two cells high shows
// a name wrapped over two lines whole, the caret at its end on the second line rather than the first line scrolled
// away; a third line scrolls by one line.
TEST_F(EditTest, AMultiLineFieldTwoCellsHighShowsTwoLines)
{
    // The fields are handed the address of this font, so it is declared outside the loop and
    // outlasts them.
    CFont cell;
    cell.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    struct Case {
        const char* text;
        int caretTop; // the caret's line on the field
    };
    // At four characters a line, eight fill two lines and leave the caret on the second, at 12.
    // Twelve need a third, so the field scrolls by 12 pixels and the caret is again at 12. Three
    // stay on the first line, at 0.
    for (Case c : { Case { "一二三四五六七八", 12 }, Case { "一二三四五六七八九十一二", 12 }, Case { "一二三", 0 } }) {
        HWND edit = MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL, "", RECT { 10, 10, 70, 35 }); // 60 x 25: 4 a line
        SendMessage(edit, WM_SETFONT, WPARAM(&cell), TRUE);
        host.TypeText(c.text);
        POINT caret {};
        ASSERT_TRUE(GetCaretPos(&caret));
        EXPECT_NEAR(caret.y, c.caretTop, 2) << c.text; // the face's own leading sets the letters a pixel or two lower
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, AFontSetOnTheFieldMeasuresItsText)
{
    CFont large;
    large.CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    HWND small = MakeEdit(0, "", RECT { 10, 10, 110, 40 });
    host.TypeText("abcdefghijklmnopqrstuvwxyz");
    int smallCount = TextOf(small).GetLength();
    // The same width as the first field but with letters twice as high, so fewer fit before the
    // field refuses more. MakeEdit also moves the focus, which sends the second run of letters
    // here.
    HWND big = MakeEdit(0, "", RECT { 10, 50, 110, 80 });
    SendMessage(big, WM_SETFONT, WPARAM(&large), TRUE);
    EXPECT_EQ(SendMessage(big, WM_GETFONT, 0, 0), LRESULT(&large));
    host.TypeText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_LT(TextOf(big).GetLength(), smallCount);
}

// Keys sent through SendInput reach an edit with the lParam a keyboard gives them: the scan code, the
// extended bit when KEYEVENTF_EXTENDEDKEY is set, and the release bits on the way up; the edit acts on them.
TEST_F(EditTest, SendInputKeysCarryTheirExtendedBitIntoTheEditsKeyMessages)
{
    HWND edit = MakeEdit(ES_AUTOHSCROLL, "abc");
    SendMessage(edit, EM_SETSEL, 3, 3);
    test::Watch(edit);
    recorder.watched = { WM_KEYDOWN, WM_KEYUP };
    // The release bits are not set here: KEYEVENTF_KEYUP is all the sender gives, and the rest of
    // the lParam has to be built on the way to the window.
    auto key = [](WORD vk, WORD scan, DWORD flags) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = scan;
        input.ki.dwFlags = flags;
        return input;
    };
    const INPUT inputs[] = {
        key(VK_LEFT, 0x4B, KEYEVENTF_EXTENDEDKEY),
        key(VK_LEFT, 0x4B, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP),
        key(VK_DELETE, 0x53, KEYEVENTF_EXTENDEDKEY),
        key(VK_DELETE, 0x53, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP),
        key(VK_HOME, 0x47, 0), // the keypad's Home: no extended bit
        key(VK_HOME, 0x47, KEYEVENTF_KEYUP),
    };
    recorder.log.clear();
    ASSERT_EQ(SendInput(UINT(std::size(inputs)), inputs, sizeof(INPUT)), std::size(inputs));
    host.Pump();
    const LPARAM up = KF_REPEAT_BIT | KF_UP_BIT;
    // The lParam holds a repeat count of 1, the scan code from bit 16 and the extended bit at 24.
    // Left going down is therefore 0x014B0001, and going up, with bits 30 and 31 added,
    // 0xC14B0001.
    std::vector<test::Noted> expected { { edit, WM_KEYDOWN, VK_LEFT, 1 | 0x4B << 16 | KF_EXTENDED_BIT },
        { edit, WM_KEYUP, VK_LEFT, 1 | 0x4B << 16 | KF_EXTENDED_BIT | up },
        { edit, WM_KEYDOWN, VK_DELETE, 1 | 0x53 << 16 | KF_EXTENDED_BIT },
        { edit, WM_KEYUP, VK_DELETE, 1 | 0x53 << 16 | KF_EXTENDED_BIT | up },
        { edit, WM_KEYDOWN, VK_HOME, 1 | 0x47 << 16 }, { edit, WM_KEYUP, VK_HOME, 1 | 0x47 << 16 | up } };
    EXPECT_EQ(recorder.log, expected);
    // The caret starts at 3, Left takes it to 2, Delete removes the "c" after it and Home takes it
    // to 0.
    EXPECT_EQ(TextOf(edit), "ab");
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD> { 0, 0 }));
}

} // namespace
