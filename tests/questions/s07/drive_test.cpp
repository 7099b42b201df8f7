// The drive questions beyond playing to their end: the Format dialog's file system and label, the share
// name, the check box OK reads, the copy and paste keys on their own steps, the ways back and the boxes
// that open the menus.

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "shell/menu_folder_main.h"

namespace {

using namespace diskdialogs;

// Plays drive questions 1242 to 1246 through simulated clicks, typing and keys, then checks which
// step is shown and which ways have been recorded. The table tests open the question afresh for
// each row, act once on the step under test, compare and close, so no row inherits typed text or a
// recorded way from the one before. A way is written as the step it was done on and its number
// there, so "2.1" belongs to step 2 even when it leads straight to step 4. An empty string means
// that nothing was recorded.
TEST_F(DiskDialogsTest, FormatTakesFat32AndTheLabelInAnyCaseButNothingAroundIt)
{
    struct Case {
        int fileSystem; // NTFS, FAT32, FAT
        const char* label;
        int reached;
    };
    const Case cases[] = {
        { 1, "DSK1_VOL4", 4 },
        { 1, "dsk1_vol4", 4 },
        { 1, "Dsk1_Vol4", 4 },
        { 0, "DSK1_VOL4", 1 },
        { 2, "DSK1_VOL4", 1 },
        { 1, "DSK1_VOL4 ", 1 },
        { 1, " DSK1_VOL4", 1 },
        { 1, "", 1 },
    };
    for (const Case& c : cases) {
        OpenAt(1242, 2);
        Choose(ReadControl(0), c.fileSystem);
        Retype(ReadControl(1), c.label);
        Press("btn_start");
        EXPECT_EQ(Step(), c.reached) << c.fileSystem << " '" << c.label << "'";
        EXPECT_EQ(MethodsDone(), c.reached == 4 ? "2.1" : "") << c.label;
        Close();
    }
}

TEST_F(DiskDialogsTest, TheFormatDialogKeepsWhatWasLeftInIt)
{
    OpenAt(1242, 2);
    // Both pointers are fetched once and used again after the trip to step 4 and back, so the
    // later checks read the same controls that were filled in here.
    CWnd* list = ReadControl(0);
    CWnd* label = ReadControl(1);
    Choose(list, 1);
    Retype(label, "dsk1_vol4");
    Press("btn_start");
    ASSERT_EQ(Step(), 4);
    Press("btn_qx");
    ASSERT_EQ(Step(), 2);
    EXPECT_EQ(static_cast<CComboBox*>(list)->GetCurSel(), 1);
    CString text;
    label->GetWindowText(text);
    EXPECT_EQ(std::string(text), "dsk1_vol4");
    // Nothing is chosen or typed again before this press, so reaching step 4 shows that the kept
    // values still pass.
    Press("btn_start");
    EXPECT_EQ(Step(), 4);
    Click(600, 270); // the message's close box
    EXPECT_EQ(Step(), 2);
}

TEST_F(DiskDialogsTest, TheShareNameMustBeTypedExactly)
{
    struct Case {
        const char* name; // nullptr: the proposed name left
        const char* button;
        int reached;
    };
    // A trailing space or a shortened name sends the learner back to step 1, while the exact name
    // leads to step 5 with either button.
    const Case cases[] = {
        { nullptr, "btn_ok", 1 },
        { "磁盘共享 ", "btn_ok", 1 },
        { "磁盘", "btn_app", 1 },
        { "磁盘共享", "btn_app", 5 },
        { "磁盘共享", "btn_ok", 5 },
    };
    for (const Case& c : cases) {
        OpenAt(1245, 4);
        if (c.name)
            Retype(ReadControl(), c.name);
        Press(c.button);
        // The null name needs a substitute here because streaming a null char pointer is
        // undefined.
        EXPECT_EQ(Step(), c.reached) << (c.name ? c.name : "(proposed)") << " " << c.button;
        Close();
    }
}

TEST_F(DiskDialogsTest, DriveDialogsSendBackOnCancelNoAndTheirCloseBoxes)
{
    // A row with a button name presses that button and leaves the coordinates at 0; a row with
    // nullptr clicks at its coordinates instead. The last two values are the step expected
    // afterwards and the ways recorded.
    Play({
        { 1242, 2, "btn_close", 0, 0, 1, "" },
        { 1242, 2, nullptr, 300, 120, 1, "" },
        { 1244, 5, "btn_ok", 0, 0, 5, "" }, // the box still ticked
        { 1245, 2, "btn_qx", 0, 0, 1, "" },
        { 1245, 3, nullptr, 420, 100, 1, "" },
        { 1245, 4, nullptr, 200, 325, 3, "" }, // the option cleared again
        { 1246, 3, "btn_ok", 0, 0, 2, "" },
        { 1246, 4, nullptr, 450, 130, 3, "" },
        { 1246, 5, "btn_no", 0, 0, 4, "" },
        // a single click on the folder does not open it
        { 1243, 2, nullptr, 370, 420, 2, "" },
    });
}

TEST_F(DiskDialogsTest, OkSharesTheDriveOnlyOnceItsBoxIsCleared)
{
    OpenAt(1244, 5);
    // This click clears the tick; without it the same OK stays on step 5.
    ClickOn(ReadControl());
    Press("btn_ok");
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
}

TEST_F(DiskDialogsTest, CopyAndPasteKeysCountOnlyOnTheirStepAndWithCtrl)
{
    struct Case {
        int step;
        unsigned mods;
        UINT key;
        int reached;
    };
    // Copy counts on step 1 and paste on step 3. The last row shows that an extra Shift does not
    // spoil Ctrl+V.
    const Case cases[] = {
        { 1, kCtrl, 'C', 2 },
        { 1, 0, 'C', 1 },
        { 1, kCtrl, 'V', 1 },
        { 3, kCtrl, 'C', 3 },
        { 3, kCtrl, 'V', 4 },
        { 3, kCtrl | kShift, 'V', 4 },
    };
    for (const Case& c : cases) {
        OpenAt(1243, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.reached) << c.step << " " << c.key << " " << c.mods;
        Close();
    }
}

TEST_F(DiskDialogsTest, EachStepsMenuBarActsOnlyOnItsStep)
{
    OpenAt(1243);
    CMenu_FolderMain* copyBar = g_pfnGetMenu_FolderMain();
    ASSERT_NE(copyBar, nullptr);
    ClickOn(copyBar->m_pTitleEdit);
    ClickOn(copyBar->m_pItemEdit03);
    ASSERT_EQ(Step(), 2);
    // Step 2 has no menu bar, so the hook must give null rather than the bar of step 1.
    EXPECT_EQ(g_pfnGetMenu_FolderMain(), nullptr);
    DoubleClick(370, 420);
    ASSERT_EQ(Step(), 3);
    CMenu_FolderMain* pasteBar = g_pfnGetMenu_FolderMain();
    ASSERT_NE(pasteBar, nullptr);
    EXPECT_NE(pasteBar, copyBar);
    ClickOn(pasteBar->m_pTitleEdit);
    ClickOn(pasteBar->m_pItemEdit03); // copy again: only closes the bar
    EXPECT_EQ(Step(), 3);
    // The title has to be clicked again because choosing copy closed the menu.
    ClickOn(pasteBar->m_pTitleEdit);
    ClickOn(pasteBar->m_pItemEdit04);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1");
}

TEST_F(DiskDialogsTest, DriveMenusOpenOnlyInsideTheirBoxes)
{
    OpenAt(1245);
    // The probes pin the side edges: x 143 opens no menu and 144 does, 420 does and 421 does not.
    EXPECT_EQ(MenuItemState(143, 345, 33269), -1);
    EXPECT_EQ(MenuItemState(144, 345, 33269), int(MF_DEFAULT)); // 展开(&A)
    EXPECT_EQ(MenuItemState(420, 455, 33269), int(MF_DEFAULT));
    EXPECT_EQ(MenuItemState(421, 455, 33269), -1);
    Close();

    OpenAt(1242);
    EXPECT_EQ(MenuItemState(250, 385, 32794), int(MF_DEFAULT)); // 打开(&O)
    // The answer is set up before the right press because the menu opens and is answered while
    // that press is being handled.
    ChooseCommand(32808); // 复制(&C)
    RightClick(250, 385);
    EXPECT_EQ(Step(), 1);
    ChooseCommand(33164); // 格式化(&A)...
    RightClick(250, 385);
    EXPECT_EQ(Step(), 2);
}

} // namespace
