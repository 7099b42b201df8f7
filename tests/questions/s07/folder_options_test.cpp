// The Folder Options questions beyond playing to their end: the ways back out of the dialog (OK and Cancel
// before the option is changed, Cancel after, the close boxes, a click that undoes the change), the
// bounds of their boxes, and the menu bar of the opening step.

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "shell/menu_folder_main.h"

namespace {

using namespace diskdialogs;

TEST_F(DiskDialogsTest, FolderOptionsSendBackWithoutAWayDoneUnlessTheOptionIsAsAsked)
{
    Play({
        // OK and Cancel before the change, Cancel after it: back to the folder window.
        { 1213, 2, "btn_ok", 0, 0, 1, "" },
        { 1213, 2, "btn_qx", 0, 0, 1, "" },
        { 1213, 3, "btn_ok", 0, 0, 1, "" },
        { 1216, 2, "btn_qx", 0, 0, 1, "" },
        { 1213, 4, "btn_qx", 0, 0, 1, "" },
        { 1218, 3, "btn_qx", 0, 0, 1, "" },
        { 1225, 3, "btn_app", 0, 0, 1, "" },
        { 1217, 5, "btn_qx", 0, 0, 1, "" },
        // After the change OK and Apply lead on.
        { 1213, 4, "btn_app", 0, 0, 5, "4.1" },
        { 1225, 4, "btn_app", 0, 0, 5, "4.1" },
        { 1219, 3, "btn_app", 0, 0, 4, "3.1" },
        // The option's box takes its right and bottom edges, not its left one.
        { 1213, 3, nullptr, 343, 417, 4, "3.1" },
        { 1213, 3, nullptr, 344, 417, 3, "" },
        { 1213, 3, nullptr, 177, 410, 3, "" },
        // The close boxes: from x 485 on, from 484 on where the box starts at 483.
        { 1213, 2, nullptr, 505, 122, 1, "" },
        { 1213, 2, nullptr, 484, 110, 2, "" },
        { 1220, 2, nullptr, 484, 110, 1, "" },
        // 1219's changed dialog has its close box lower down and none at the usual place.
        { 1219, 3, nullptr, 495, 110, 3, "" },
        { 1219, 3, nullptr, 495, 260, 1, "" },
        { 1219, 2, nullptr, 495, 110, 1, "" },
        // Undoing the change shows the unchanged dialog again.
        { 1213, 4, nullptr, 200, 410, 3, "" },
        { 1216, 3, nullptr, 300, 390, 2, "" },
        { 1220, 4, nullptr, 300, 410, 4, "" }, // the option itself
        { 1220, 4, nullptr, 300, 300, 3, "" },
        { 1220, 4, nullptr, 152, 300, 4, "" },
        { 1220, 4, nullptr, 465, 452, 3, "" },
        { 1225, 3, nullptr, 300, 380, 3, "" }, // between the two options
        { 1225, 3, nullptr, 300, 390, 2, "" },
        { 1225, 4, nullptr, 300, 390, 2, "" },
        { 1225, 4, nullptr, 300, 350, 3, "" },
        // No to the confirmation: Apply to All Folders must be clicked again.
        { 1217, 4, "btn_no", 0, 0, 3, "" },
        { 1217, 4, "btn_yes", 0, 0, 5, "4.1" },
        // 1210's single button passes its step without a way done, 1211's records it.
        { 1210, 1, "btn_file", 0, 0, 2, "" },
        { 1211, 1, "btn_file", 0, 0, 2, "1.1" },
    });
}

TEST_F(DiskDialogsTest, TheToolsMenuClosesOnAClickAndOpensTheDialogAgainAfterASendBack)
{
    OpenAt(1222);
    auto* bar = g_pfnGetMenu_FolderMain();
    ASSERT_NE(bar, nullptr);
    ClickOn(bar->m_pTitleTools);
    ASSERT_TRUE(Shown(bar->m_pPanelTools));
    Click(600, 500); // the screenshot
    EXPECT_FALSE(Shown(bar->m_pPanelTools));
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "");

    ClickOn(bar->m_pTitleTools);
    ClickOn(bar->m_pItemTools04);
    ASSERT_EQ(Step(), 2);
    Press("btn_ok"); // before the View tab
    ASSERT_EQ(Step(), 1);
    EXPECT_FALSE(Shown(bar->m_pPanelTools));
    ClickOn(bar->m_pTitleTools);
    ClickOn(bar->m_pItemTools04);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

} // namespace
