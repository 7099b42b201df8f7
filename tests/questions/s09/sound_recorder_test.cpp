// The Sound Recorder questions beyond their ways on: the Open dialog takes the file the moment it is
// pressed and opens it by Open or a double-click, Save As takes the name with or without its extension
// in any letter case and only by Save, the format dialog takes only its three choices, shortcuts count only
// on their step, a press beside the first menu only closes it, and the two-button confirmations lead on by
// their first button only.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, RecorderSaveAsTakesTheNameWithOrWithoutItsExtensionOnlyBySave)
{
    struct Case {
        int id;
        int step;
        const char* typed;
        POINT press;
        int after;
    };
    const RECT field { 142, 332, 357, 347 };
    const POINT save { 395, 330 };
    const Case cases[] = {
        { 1369, 10, "演讲完整版.wav", save, 11 }, { 1369, 10, "演讲完整版.WAV", save, 11 },
        { 1369, 10, "演讲完整版", save, 11 }, { 1369, 10, "演讲完整版.wav ", save, 10 },
        { 1369, 10, "演讲2.wav", save, 10 },
        { 1369, 10, "演讲完整版.wav", { 394, 358 }, 9 }, // Cancel with the right name
        { 1370, 8, "洪亮版演讲", { 470, 352 }, 9 },
        { 1370, 8, "洪亮版演讲.wav", { 469, 358 }, 8 }, // just above Cancel, whose box starts a pixel lower
        { 1371, 10, "演讲终稿.Wav", save, 11 }, { 1371, 10, "演讲终稿.wav", { 462, 112 }, 7 }, // the close box
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Retype(field, c.typed);
        Click(c.press.x, c.press.y);
        EXPECT_EQ(Step(), c.after) << c.id << " \"" << c.typed << "\" at " << c.press.x << "," << c.press.y;
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".1" : "") << c.id;
        Close();
    }
    // In the first Save As the format button moves on with the name; Save goes back even with it.
    for (const auto& [press, after] : { std::pair { POINT { 394, 390 }, 6 }, std::pair { POINT { 395, 330 }, 4 } }) {
        OpenAt(1368, 5);
        Retype({ 143, 333, 358, 348 }, "测试.WAV");
        Click(press.x, press.y);
        EXPECT_EQ(Step(), after) << press.x << "," << press.y;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheFormatDialogTakesOnlyItsThreeChoices)
{
    struct Case {
        int quality;
        int format;
        int attributes;
        bool taken;
    };
    const Case cases[] = {
        { 1, 9, 1, true },
        { 1, 9, 32, false }, // the same text as row 1, another row
        { 0, 9, 1, false },
        { 1, 8, 1, false },
    };
    for (const Case& c : cases) {
        OpenAt(1368, 6);
        std::vector<CComboBox_Ex*> lists;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == 6)
                for (const Gate& gate : row.rule.when)
                    lists.push_back(dynamic_cast<CComboBox_Ex*>(gate.control));
        ASSERT_EQ(lists.size(), 3u);
        const int choices[] = { c.quality, c.format, c.attributes };
        for (size_t i = 0; i < 3; ++i)
            if (lists[i]->GetCurSel() != choices[i])
                ChooseListItem(lists[i], choices[i]);
        Click(174, 315); // OK
        EXPECT_EQ(Step(), c.taken ? 7 : 6) << c.quality << " " << c.format << " " << c.attributes;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, RecorderShortcutsCountOnlyOnTheirStepAndAPressBesideTheMenuRecordsNothing)
{
    const KeyCase keys[] = {
        { 1369, 4, kCtrl, 'C', 5, "4.2" },
        { 1369, 4, kCtrl, 'V', 4, "" },
        { 1369, 8, kCtrl, 'V', 9, "8.2" },
        { 1369, 8, kCtrl, 'C', 8, "" },
        { 1369, 8, 0, 'V', 8, "" },
    };
    ExpectKeys(keys);
    for (int id : { 1369, 1370, 1371 }) {
        OpenAt(id, 1);
        Click(400, 400);
        EXPECT_EQ(Step(), 1) << id;
        EXPECT_EQ(MethodsDone(), "") << id;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheRecordersConfirmationsLeadOnByTheirFirstButtonOnly)
{
    struct Case {
        int step;
        POINT press;
        int after;
    };
    const Case cases[] = {
        { 2, { 325, 340 }, 3 }, { 2, { 400, 360 }, 3 }, { 2, { 324, 350 }, 2 },
        { 2, { 401, 350 }, 2 }, // between the buttons
        { 2, { 406, 340 }, 1 }, // the second button
        { 2, { 561, 259 }, 1 }, // the close box
        { 2, { 581, 279 }, 1 }, { 4, { 325, 341 }, 5 },
        { 4, { 325, 340 }, 4 }, // the first button starts a pixel lower here
        { 4, { 481, 360 }, 3 }, { 4, { 561, 259 }, 4 }, // no close box on the second
    };
    for (const Case& c : cases) {
        OpenAt(1372, c.step);
        Click(c.press.x, c.press.y);
        EXPECT_EQ(Step(), c.after) << c.step << " at " << c.press.x << "," << c.press.y;
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".1" : "");
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheRecordersOpenDialogTakesTheFileAtOnceAndOpensItByOpenOrADoubleClick)
{
    const PressLeadCase cases[] = {
        { 1369, 2, { 151, 242 }, Press::Left, 3, "2.1" },
        { 1369, 2, { 150, 242 }, Press::Left, 2, "" },
        // the first press of a double-click selects the file, the second is the next step's double-click
        { 1369, 2, { 225, 257 }, Press::Double, 4, "2.1 3.2" },
        { 1369, 6, { 151, 276 }, Press::Double, 7, "6.1" },
        { 1369, 3, { 227, 257 }, Press::Double, 4, "3.2" },
        { 1369, 3, { 526, 464 }, Press::Left, 4, "3.1" },
        { 1369, 7, { 525, 465 }, Press::Left, 8, "7.1" },
        { 1370, 3, { 152, 276 }, Press::Double, 4, "3.2" },
        { 1371, 3, { 152, 261 }, Press::Double, 4, "3.1" }, // Open is its second way here
        { 1371, 3, { 599, 487 }, Press::Left, 4, "3.2" },
        { 1371, 6, { 525, 464 }, Press::Left, 7, "6.2" },
    };
    ExpectPressesLeadTo(cases);
    const BackCase backs[] = {
        { 1369, 2, { 525, 464 }, false, 1 }, // Open with nothing selected
        { 1369, 7, { 583, 113 }, false, 5 }, // the close box
        { 1371, 6, { 600, 514 }, false, 4 }, // Cancel
    };
    ExpectBacks(backs);
}

} // namespace
