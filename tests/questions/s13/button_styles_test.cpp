// The window style of every dialog's hot-spots across this folder: most dialogs make their buttons as
// WS_CHILD | WS_VISIBLE alone, a few with WS_CLIPSIBLINGS as well. Each case opens a question at a step
// whose rows make buttons through the shared feet and pages (OK, Cancel, Apply, Next, Back, tabs) and reads
// every button the step's rows made.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include <string>

namespace {

using cptwo::ControlPanelTwoTest;

struct StyleCase {
    int id;
    int step;
    bool clipSiblings;
};

TEST_F(ControlPanelTwoTest, EachDialogMakesItsButtonsWithItsOwnWindowStyle)
{
    const StyleCase cases[] = {
        // the buttons clip their siblings
        { 1509, 3, true },
        { 1520, 3, true },
        { 1573, 6, true },
        { 1574, 5, true },
        { 1575, 8, true },
        { 1577, 3, true },
        { 1579, 10, true },
        // WS_CHILD | WS_VISIBLE alone
        { 1511, 4, false },
        { 1511, 7, false },
        { 1512, 2, false },
        { 1513, 3, false },
        { 1513, 8, false },
        { 1514, 5, false },
        { 1519, 10, false },
        { 1521, 5, false },
        { 1522, 5, false },
        { 1523, 8, false },
        { 1524, 11, false },
        { 1525, 7, false },
        { 1526, 5, false },
        { 1527, 3, false },
        { 1528, 4, false },
        { 1531, 4, false },
        { 1532, 1, false },
        { 1533, 5, false },
        { 1537, 8, false },
        { 1538, 4, false },
        { 1617, 8, false },
        { 1618, 7, false },
        { 1619, 4, false },
        { 1621, 5, false },
        { 1622, 3, false },
        { 1622, 5, false },
        { 1626, 6, false },
        { 1636, 18, false },
        { 1637, 5, false },
        { 1638, 8, false },
        { 1639, 3, false },
        { 1641, 5, false },
    };
    for (const StyleCase& c : cases) {
        OpenAt(c.id, c.step);
        const std::string what = std::to_string(c.id) + " step " + std::to_string(c.step);
        int buttons = 0;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == c.step && row.button && row.rule.hotSpot.stem) {
                ++buttons;
                EXPECT_EQ(row.button->GetStyle() & 0xFFFF0000u, c.clipSiblings ? 0x54000000u : 0x50000000u)
                    << what << " " << row.rule.hotSpot.stem;
            }
        EXPECT_GT(buttons, 0) << what;
        Close();
    }
}

} // namespace
