// The Network Setup Wizard and Map Network Drive: Next leads on only when its page holds the choices asked
// for (radios chosen, names typed in any case but whole), and otherwise leaves the page; Browse reads only
// the drive list's selection; the dialogs keep what was left in them.

#include "tests/questions/s05/desktop_fixture.h"

#include <algorithm>

namespace {

using namespace desktopsteps;

constexpr POINT kNext { 353, 366 };

class NetworkWizardTest : public DesktopStepsTest {
protected:
    // Replaces the text of the edit at (x, y) as a learner does: the old text deleted from its end, the
    // new one typed.
    void Retype(int x, int y, const char* text)
    {
        Click(x, y);
        KeyWith(VK_CONTROL, VK_END);
        for (int i = 0; i < 8; ++i)
            Key(VK_BACK);
        Type(text);
    }
};

struct PageCase {
    int step;
    std::vector<POINT> clicks; // radios chosen first
    const char* typed; // typed into the page's edit after its text is deleted, or nullptr
    bool taken;
};
const PageCase kPages[] = {
    { 5, {}, nullptr, false },
    { 5, { { 50, 165 } }, nullptr, false },
    { 5, { { 50, 265 } }, nullptr, true },
    { 6, {}, nullptr, false },
    { 6, { { 50, 212 } }, nullptr, false },
    { 6, { { 50, 252 } }, nullptr, true },
    { 7, {}, "", false },
    { 7, {}, "Abcd", true },
    { 7, {}, "ABCD", true },
    { 7, {}, "abcd ", false },
    { 7, {}, " abcd", false },
    { 8, {}, nullptr, false }, // the preset MSHOME
    { 8, {}, "qdw", true },
    { 8, {}, "QDW ", false },
    { 9, {}, nullptr, false },
    { 9, { { 50, 228 } }, nullptr, true },
    { 11, {}, nullptr, false },
    { 11, { { 50, 240 } }, nullptr, false },
    { 11, { { 50, 264 } }, nullptr, false },
    { 11, { { 50, 288 } }, nullptr, true },
    { 11, { { 50, 288 }, { 50, 216 } }, nullptr, false },
};

TEST_F(NetworkWizardTest, TheSetupWizardsNextLeadsOnOnlyWhenItsPageHoldsTheChoicesAskedFor)
{
    for (const PageCase& c : kPages) {
        OpenQuestion(1476, 13, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        if (c.typed) {
            Retype(300, c.step == 7 ? 148 : 184, c.typed);
        }
        ClickHotSpot(kNext.x, kNext.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << "step " << c.step << " '" << (c.typed ? c.typed : "") << "'";
        EXPECT_EQ(MethodsDone(), c.taken ? std::to_string(c.step) + ".1" : "") << "step " << c.step;
        Close();
    }
}

TEST_F(NetworkWizardTest, TheSetupWizardsBackAndCancelKeepWhatWasTyped)
{
    OpenQuestion(1476, 13, 8);
    Retype(300, 184, "qdw");
    ClickHotSpot(kNext.x, kNext.y);
    ASSERT_EQ(Step(), 9);
    ClickHotSpot(278, 366); // Back
    EXPECT_EQ(Step(), 8);
    ClickHotSpot(438, 366); // Cancel
    EXPECT_EQ(Step(), 2);
    Show(8);
    ClickHotSpot(kNext.x, kNext.y);
    EXPECT_EQ(Step(), 9);
    ClickHotSpot(278, 366);
    ClickHotSpot(278, 366);
    EXPECT_EQ(Step(), 7);
    Show(12);
    ClickHotSpot(278, 366);
    EXPECT_EQ(Step(), 11);
}

TEST_F(DesktopStepsTest, BrowseReadsOnlyTheDriveListsSelection)
{
    struct Case {
        int downs; // Down presses in the list from Z:
        bool taken;
    };
    for (const Case& c : { Case { 0, false }, Case { 11, true }, Case { 12, false } }) {
        OpenQuestion(1436, 6, 2);
        CComboBox* list = nullptr;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == 2 && !row.rule.when.empty())
                list = static_cast<CComboBox*>(row.rule.when.front().control);
        ASSERT_TRUE(list);
        Click(300, 230);
        for (int i = 0; i < c.downs; ++i)
            Key(VK_DOWN);
        EXPECT_EQ(list->GetCurSel(), c.downs);
        ClickHotSpot(449, 245);
        EXPECT_EQ(Step(), c.taken ? 3 : 2) << c.downs;
        Close();
    }
    OpenQuestion(1436, 6);
    ChooseCommand(32891); // 断开网络驱动器(I)...
    RightClick(40, 100);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MenuItemState(67, 134, 32794), int(MF_DEFAULT));
    ChooseCommand(34037);
    RightClick(11, 81);
    EXPECT_EQ(Step(), 2);
}

} // namespace
