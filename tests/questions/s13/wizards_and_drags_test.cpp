// The wizard, scroll bar and slider-drag questions (CTM1573, 1574, 1622, 1636, 1641) beyond playing to
// their end: a scroll position that must be reached exactly or at the bar's end, the radios, box and name a
// wizard's Next reads, single and double clicks told apart, drops just off their target, and the ways back.

#include "tests/questions/s13/control_panel_two_fixture.h"

namespace {

using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::ControlPanelTwoTest;
using Part = cptwo::BarPart;

TEST_F(ControlPanelTwoTest, AScrollBarLeadsOnWhenAMoveEndsAtItsTarget)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::vector<Part> clicks;
        int position; // where the bar stands after them
        int reached;
    };
    const Case cases[] = {
        { "a page and an arrow to 7", 1573, 4, { Part::PageDown, Part::ArrowDown }, 7, 5 },
        { "a page stops at 6", 1573, 4, { Part::PageDown }, 6, 4 },
        { "two pages pass 7", 1573, 4, { Part::PageDown, Part::PageDown }, 9, 4 },
        { "back up to 7", 1573, 4, { Part::PageDown, Part::PageDown, Part::ArrowUp, Part::ArrowUp }, 7, 5 },
        { "the thumb to the end passes 7", 1573, 4, { Part::ThumbToEnd }, 10, 4 },
        { "pages stop one short of the end", 1641, 4, { Part::PageDown, Part::PageDown, Part::PageDown }, 9, 4 },
        { "arrows stop one short of the end", 1641, 4, std::vector<Part>(11, Part::ArrowDown), 9, 4 },
        { "the thumb reaches the end", 1641, 4, { Part::PageDown, Part::ThumbToEnd }, 10, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + ": " + c.what);
        OpenAt(c.id, c.step);
        auto* bar = static_cast<CScrollBar*>(ReadControl());
        ASSERT_TRUE(bar);
        for (Part part : c.clicks)
            if (Step() == c.step)
                ClickBar(bar, part);
        EXPECT_EQ(bar->GetScrollPos(), c.position);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == c.step ? "" : "4.1");
        Close();
    }
}

TEST_F(ControlPanelTwoTest, AWizardsNextReadsItsPageAndSendsBackOtherwise)
{
    const ChoiceCase options[] = {
        { 1636, 6, {}, "btn_next", 7, "6.1" }, { 1636, 6, { { 199, 282 } }, "btn_next", 4, "" },
        { 1636, 6, { { 199, 282 }, { 199, 252 } }, "btn_next", 7, "6.1" }, { 1636, 7, {}, "btn_next", 4, "" },
        { 1636, 7, { { 199, 312 } }, "btn_next", 4, "" }, { 1636, 7, { { 199, 368 } }, "btn_next", 8, "7.1" },
        { 1636, 18, {}, "btn_next", 4, "" }, // the name as it starts
    };
    PlayChoices(options);
    struct Name {
        const char* typed;
        bool taken;
    };
    for (const Name& n : { Name { "beifen.ekf", true }, Name { "Beifen.ekf", false }, Name { "beifen.ekf ", false },
             Name { "beifen", false } }) {
        OpenAt(1636, 18);
        Retype(ReadControl(), n.typed);
        Press("btn_next");
        EXPECT_EQ(Step(), n.taken ? 19 : 4) << n.typed;
        EXPECT_EQ(MethodsDone(), n.taken ? "18.1" : "") << n.typed;
        Close();
    }

    // A page left by a wrong choice shows it again as it was left.
    OpenAt(1636, 6);
    Click(199, 282);
    Press("btn_next");
    ASSERT_EQ(Step(), 4);
    question->GotoStep(6);
    Press("btn_next");
    EXPECT_EQ(Step(), 4);
    OpenAt(1636, 18);
    Retype(ReadControl(), "beifen");
    Press("btn_next");
    ASSERT_EQ(Step(), 4);
    question->GotoStep(18);
    CString kept;
    ReadControl()->GetWindowText(kept);
    EXPECT_EQ(std::string(kept), "beifen");
    Close();
}

TEST_F(ControlPanelTwoTest, WizardPagesMoveOnByTheirOwnControlOnlyAndGoBackAtTheirEdges)
{
    Play({
        // 1636: Next shows but does nothing on the pages of the three items; each item at its bounds.
        { 1636, 8, "btn_next", 0, 0, 8, "" },
        { 1636, 8, nullptr, 198, 258, 9, "8.1" },
        { 1636, 8, nullptr, 197, 258, 8, "" },
        { 1636, 9, nullptr, 230, 302, 10, "9.1" },
        { 1636, 9, nullptr, 230, 303, 9, "" },
        { 1636, 10, nullptr, 237, 307, 11, "10.1" },
        { 1636, 10, nullptr, 251, 320, 10, "" },
        { 1636, 13, "btn_next", 0, 0, 13, "" },
        { 1636, 12, "btn_up", 0, 0, 7, "" },
        { 1636, 13, "btn_up", 0, 0, 8, "" },
        { 1636, 9, "btn_qx", 0, 0, 4, "" },
        { 1636, 19, nullptr, 627, 92, 4, "" },
        { 1636, 15, "btn_keep", 0, 0, 13, "" },
        { 1636, 16, nullptr, 706, 142, 13, "" },
        { 1636, 20, nullptr, 548, 135, 21, "" }, // the report's close box: on without the method
        { 1636, 21, "btn_qx", 0, 0, 2, "" },
        // 1573: Back and Next idle on the first pages; the details dialog's edges.
        { 1573, 5, "btn_next", 0, 0, 5, "" },
        { 1573, 6, "btn_up", 0, 0, 6, "" },
        { 1573, 5, "btn_qx", 0, 0, 3, "" },
        { 1573, 8, nullptr, 514, 150, 6, "" }, // the close box: to step 6, not 7
        { 1573, 8, nullptr, 300, 260, 8, "" }, // inside the ticked row
        { 1573, 8, nullptr, 300, 272, 7, "" },
        { 1573, 8, nullptr, 106, 260, 7, "" },
        { 1573, 8, "btn_qx1", 0, 0, 6, "" },
        { 1573, 7, nullptr, 108, 254, 8, "7.1" },
        { 1573, 7, nullptr, 122, 254, 7, "" },
        // 1641: the properties' OK before the change goes back; the settings' OK reads its box.
        { 1641, 2, "btn_ok", 0, 0, 1, "" },
        { 1641, 3, "btn_changgui", 0, 0, 2, "" },
        { 1641, 5, "btn_ok", 0, 0, 5, "" },
        { 1641, 5, nullptr, 392, 95, 3, "" },
        { 1641, 6, nullptr, 435, 55, 1, "" },
        // 1574 and 1622: OK and Apply both confirm; before the change every button goes back.
        { 1574, 5, "btn_app", 0, 0, 6, "5.1" },
        { 1574, 4, "btn_ok", 0, 0, 2, "" },
        { 1622, 6, "btn_app", 0, 0, 7, "6.1" },
        { 1622, 5, "btn_ok", 0, 0, 2, "" },
        { 1622, 5, "btn_app", 0, 0, 2, "" },
        { 1622, 5, "btn_qx", 0, 0, 2, "" },
        { 1622, 5, nullptr, 401, 34, 2, "" },
        { 1622, 4, nullptr, 206, 308, 5, "4.1" },
        { 1622, 4, nullptr, 207, 308, 4, "" },
    });

    OpenAt(1641, 5);
    Click(87, 393); // the box alone does nothing until OK
    EXPECT_EQ(Step(), 5);
    Press("btn_ok");
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Close();
}

TEST_F(ControlPanelTwoTest, SingleAndDoubleClicksAreToldApart)
{
    const ClickCase cases[] = {
        { 1636, 14, { 200, 380 }, false, 15, "14.1" },
        { 1636, 14, { 288, 208 }, true, 15, "14.2" },
        { 1636, 14, { 200, 380 }, true, 14, "" }, // the double-click cancels the waiting press
        { 1636, 14, { 288, 208 }, false, 14, "" },
        { 1636, 15, { 300, 225 }, true, 16, "15.1" },
        { 1636, 15, { 300, 225 }, false, 15, "" },
        { 1573, 2, { 440, 278 }, true, 3, "2.1" },
        { 1573, 2, { 470, 300 }, false, 2, "" },
        { 1573, 2, { 504, 300 }, true, 2, "" },
    };
    PlayClicks(cases);
}

TEST_F(ControlPanelTwoTest, ASliderDropJustOffItsTargetOnlyEndsTheDrag)
{
    struct Case {
        int id;
        int step;
        POINT from;
        POINT to;
        bool taken;
    };
    const Case cases[] = {
        { 1574, 4, { 120, 278 }, { 120, 247 }, true },
        { 1574, 4, { 120, 278 }, { 120, 240 }, false },
        { 1574, 4, { 120, 278 }, { 120, 254 }, false },
        { 1574, 4, { 110, 278 }, { 120, 247 }, false }, // beside the thumb: no drag starts
        { 1622, 5, { 195, 320 }, { 230, 320 }, true },
        { 1622, 5, { 195, 320 }, { 247, 320 }, false },
        { 1622, 5, { 195, 320 }, { 230, 341 }, false },
        { 1622, 5, { 187, 320 }, { 230, 320 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " drop at " + std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        OpenAt(c.id, c.step);
        DragFromTo(c.from, c.to);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step);
        if (!c.taken) { // the thumb can be dragged again
            DragFromTo(c.id == 1574 ? POINT { 120, 278 } : POINT { 195, 320 },
                c.id == 1574 ? POINT { 120, 247 } : POINT { 230, 320 });
            EXPECT_EQ(Step(), c.step + 1);
        }
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".1");
        Close();
    }
}

} // namespace
