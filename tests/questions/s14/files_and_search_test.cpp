// The files, search and Start-menu questions of the second accessories series (CTM1554, 1557, 1558, 1559,
// 1566) beyond playing to their end: the share's box and name read by Customize, the icon list's other icons,
// searched patterns with their case, Search or Enter, options and boxes read by OK, Ctrl+click, F2 and the
// rename confirmed by Enter or a click, and the calculator's keys each on its own step.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::TypedCase;
using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(AccessoriesTwoTest, NothingBlinksOnTheFolderWhoseSharingIsOpened)
{
    OpenAt(1554, 2); // the Edit menu's sharing entry is taken over without blinking
    EXPECT_TRUE(CurrentFrame()->m_blinkCtrls.empty());
    Close();
}

TEST_F(AccessoriesTwoTest, TheShareNameAndBoxAreReadByCustomize)
{
    struct Case {
        bool tick;
        const char* name;
        const char* button;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { true, "lx", "btn_zdy", 5, "4.1" },
        { true, "LX", "btn_zdy", 4, "" },
        { true, "lx ", "btn_zdy", 4, "" },
        { false, "lx", "btn_zdy", 4, "" },
        { true, nullptr, "btn_zdy", 4, "" }, // still "练习"
        { true, "lx", "btn_ok", 2, "" },
        { true, "lx", "btn_app", 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name ? c.name : "练习") + (c.tick ? " ticked " : " clear ") + c.button);
        OpenAt(1554, 4);
        if (c.tick)
            ClickOn(ReadControl(0));
        if (c.name)
            Retype(ReadControl(1), c.name);
        Press(c.button);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(AccessoriesTwoTest, FileStepsTakeTheirOwnBoxesAndGoBackFromTheirDialogs)
{
    const ClickCase cases[] = {
        { 1554, 3, { 138, 317 }, false, 4, "3.1" },
        { 1554, 4, { 303, 332 }, false, 3, "" },
        { 1554, 6, { 289, 376 }, false, 7, "6.1" },
        { 1554, 6, { 289, 375 }, false, 6, "" },
        { 1554, 7, { 200, 300 }, false, 6, "" }, // another icon
        { 1554, 7, { 300, 373 }, false, 7, "" }, // the icon chosen, a band wider than its choice
        { 1554, 7, { 409, 191 }, false, 5, "" },
        { 1554, 8, { 417, 102 }, false, 2, "" },
        { 1554, 9, { 210, 125 }, false, 10, "9.1" },
        { 1554, 9, { 209, 125 }, false, 9, "" },
        { 1557, 3, { 339, 258 }, false, 4, "3.1" },
        { 1557, 3, { 339, 287 }, false, 3, "" }, // the zero on a step of a one
        { 1557, 8, { 489, 313 }, false, 9, "8.1" },
        { 1557, 16, { 72, 154 }, false, 17, "16.1" },
        { 1557, 16, { 73, 154 }, false, 16, "" },
        { 1558, 3, { 300, 345 }, true, 4, "3.1" },
        { 1558, 3, { 300, 345 }, false, 3, "" },
        { 1558, 4, { 596, 165 }, false, 3, "" },
        { 1558, 5, { 252, 179 }, false, 6, "5.1" },
        { 1558, 6, { 582, 64 }, false, 3, "" },
        { 1559, 1, { 12, 81 }, true, 2, "1.1" },
        { 1559, 1, { 67, 134 }, true, 2, "1.1" },
        { 1559, 1, { 11, 81 }, true, 1, "" },
        { 1559, 5, { 520, 180 }, false, 6, "5.1" },
    };
    PlayClicks(cases);
    Play({
        { 1554, 5, "btn_ggtb", 0, 0, 6, "5.1" }, { 1554, 5, "btn_ok", 0, 0, 2, "" },
        { 1554, 6, "btn_ok1", 0, 0, 5, "" }, { 1554, 7, "btn_ok1", 0, 0, 8, "7.1" },
        { 1554, 8, "btn_app", 0, 0, 9, "8.1" }, { 1554, 8, "btn_qx", 0, 0, 2, "" }, { 1558, 4, "btn_qx", 0, 0, 3, "" },
        { 1558, 5, "btn_ok", 0, 0, 3, "" }, // before a program is chosen
    });
}

TEST_F(AccessoriesTwoTest, OptionsAndBoxesAreReadByOk)
{
    const POINT web { 209, 327 }, list { 209, 348 }, always { 238, 383 };
    const ChoiceCase cases[] = {
        { 1558, 4, {}, "btn_ok", 4, "" },
        { 1558, 4, { list }, "btn_ok", 5, "4.1" },
        { 1558, 4, { list, web }, "btn_ok", 4, "" },
        { 1558, 6, {}, "btn_ok", 6, "" },
        { 1558, 6, { always }, "btn_ok", 7, "6.1" },
        { 1558, 6, { always, always }, "btn_ok", 6, "" },
    };
    PlayChoices(cases);
}

TEST_F(AccessoriesTwoTest, SearchedPatternsCountWithTheirCaseBySearchOrEnter)
{
    const TypedCase cases[] = {
        { 1558, 2, { "考试*" }, "btn_search1", 3, "2.1" },
        { 1558, 2, { "考试" }, "btn_search1", 2, "" },
        { 1566, 3, { "m*m?.exe" }, "btn_search1", 4, "3.1" },
        { 1566, 3, { "M*M?.EXE" }, "btn_search1", 3, "" },
        { 1566, 3, { "m*m?.exe " }, "btn_search1", 3, "" },
    };
    PlayTyped(cases);
    struct Case {
        int id;
        int step;
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { 1558, 2, "考试*", 3 }, Case { 1558, 2, "考试?", 2 }, Case { 1566, 3, "m*m?.exe", 4 },
             Case { 1566, 3, "m*m.exe", 3 } }) {
        OpenAt(c.id, c.step);
        Retype(ReadControl(0), c.typed);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), c.reached) << c.id << " " << c.typed;
        EXPECT_EQ(MethodsDone(), c.reached > c.step ? std::to_string(c.step) + ".1" : "") << c.typed;
        Close();
    }
}

TEST_F(AccessoriesTwoTest, CtrlClickRenameAndItsConfirmations)
{
    const KeyCase keys[] = {
        { 1566, 5, 0, VK_F2, 6, "5.2" }, { 1566, 4, 0, VK_F2, 4, "" }, { 1566, 6, 0, VK_RETURN, 6, "" }, // the old name
    };
    PlayKeys(keys);
    const MenuCase menus[] = {
        { 1566, 5, { 250, 187 }, 32932, 6, "5.1" },
        { 1566, 5, { 250, 187 }, 32876, 5, "" }, // 属性(&R)
        { 1566, 5, { 300, 187 }, 32932, 5, "" },
        { 1558, 1, { 40, 100 }, 32885, 2, "1.1" },
        { 1558, 1, { 66, 100 }, 32885, 1, "" },
        { 1554, 2, { 430, 150 }, 32924, 3, "2.1" },
        { 1554, 2, { 430, 150 }, 32794, 2, "" },
    };
    PlayMenus(menus);

    // 1559 step 6: the second picture with Ctrl only.
    for (unsigned mods : { unsigned(kCtrl), 0u, unsigned(kShift) }) {
        OpenAt(1559, 6);
        ClickWithMods(mods, 520, 300);
        EXPECT_EQ(Step(), mods == kCtrl ? 7 : 6) << mods;
        Close();
    }

    // 1566 step 6: Enter shows the renamed file; a click into the list goes past it; neither before the name.
    struct Case {
        const char* typed;
        bool enter;
        int reached;
    };
    for (const Case& c : { Case { "视频制作和编辑工具.exe", true, 7 }, Case { "视频制作和编辑工具.exe", false, 8 },
             Case { "视频制作和编辑工具.EXE", false, 6 }, Case { nullptr, false, 6 } }) {
        OpenAt(1566, 6);
        if (c.typed)
            Retype(ReadControl(0), c.typed);
        c.enter ? Key(VK_RETURN) : Click(500, 400);
        EXPECT_EQ(Step(), c.reached) << (c.typed ? c.typed : "unchanged") << (c.enter ? " Enter" : " click");
        EXPECT_EQ(MethodsDone(), c.reached > 6 ? "6.1" : "");
        Close();
    }
}

} // namespace
