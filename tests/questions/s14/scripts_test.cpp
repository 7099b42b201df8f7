// The questions CTM1581 to CTM1585 beyond playing to their end: presses that go back off their band, the
// save's three ways, the shortcut's target typed with its case folded or browsed for, the name read by
// Finish, keys on their own step only, and the selection and picture drags between their bounds.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::DragCase;
using acctwo::TypedCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(AccessoriesTwoTest, ScriptPressesLeadOnInTheirBandAndGoBackOffIt)
{
    const ClickCase cases[] = {
        { 1581, 3, { 6, 535 }, false, 4, "3.1" },
        { 1581, 3, { 180, 552 }, false, 4, "3.1" },
        { 1581, 3, { 300, 300 }, false, 2, "" },
        { 1581, 7, { 500, 175 }, false, 8, "7.1" },
        { 1581, 7, { 600, 175 }, false, 7, "" }, // beside the entry, on the list
        { 1581, 7, { 607, 175 }, false, 6, "" },
        { 1581, 9, { 60, 60 }, false, 10, "9.2" },
        { 1582, 2, { 220, 136 }, true, 3, "2.1" },
        { 1582, 2, { 220, 136 }, false, 2, "" },
        { 1582, 6, { 266, 249 }, false, 7, "6.1" },
        { 1582, 9, { 546, 140 }, false, 5, "" },
        { 1582, 14, { 496, 102 }, false, 4, "" },
        { 1583, 1, { 20, 235 }, true, 2, "1.1" },
        { 1583, 5, { 300, 265 }, false, 6, "5.1" },
        { 1583, 5, { 607, 179 }, false, 4, "" },
        { 1585, 1, { 200, 585 }, false, 2, "1.1" },
        { 1585, 1, { 600, 300 }, false, 2, "1.1" },
        { 1585, 1, { 400, 300 }, false, 1, "" },
    };
    PlayClicks(cases);
    Play({
        { 1582, 5, "btn_liulan", 0, 0, 6, "5.2" },
        { 1582, 5, "btn_qx", 0, 0, 4, "" },
        { 1582, 6, "btn_qx1", 0, 0, 5, "" },
        { 1582, 8, "btn_ok1", 0, 0, 5, "" },
        { 1582, 12, "btn_ok1", 0, 0, 13, "12.1" },
        { 1582, 14, "btn_up", 0, 0, 13, "" },
        { 1583, 5, "btn_ok", 0, 0, 4, "" },
        { 1583, 6, "btn_ok", 0, 0, 7, "6.1" },
        { 1584, 3, "btn_open", 0, 0, 2, "" },
        { 1584, 4, "btn_open", 0, 0, 5, "4.1" },
    });
}

TEST_F(AccessoriesTwoTest, TheShortcutsTargetFoldsItsCaseAndItsNameDoesNot)
{
    const TypedCase cases[] = {
        { 1582, 5, { "c:\\program files\\adobe\\photoshop 6.0\\photoshop.exe" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "C:\\Program Files\\Adobe\\Photoshop 6.0\\Photoshop.exe" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "C:\\PROGRAM FILES\\ADOBE\\PHOTOSHOP 6.0\\PHOTOSHOP.EXE" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "c:\\program files\\adobe\\photoshop 6.0\\photoshop.exe " }, "btn_next", 5, "" },
        { 1582, 5, {}, "btn_next", 5, "" },
        { 1582, 14, {}, "btn_finish", 14, "" }, // still "Photoshop.exe"
        { 1582, 14, { "图像处理" }, "btn_finish", 15, "14.1" },
        { 1582, 14, { "图像处理 " }, "btn_finish", 14, "" },
    };
    PlayTyped(cases);
    const MenuCase menus[] = {
        { 1582, 1, { 40, 585 }, 32797, 2, "1.1" },
        { 1582, 1, { 40, 585 }, 58112, 1, "" }, // 浏览所有用户(&X)
        { 1582, 1, { 96, 585 }, 32797, 1, "" },
        { 1582, 4, { 500, 400 }, 32826, 5, "4.2" },
        { 1582, 4, { 500, 400 }, 32825, 4, "" }, // 文件夹(&F)
        { 1582, 4, { 209, 400 }, 32826, 4, "" },
    };
    PlayMenus(menus);
}

TEST_F(AccessoriesTwoTest, ScriptKeysCountOnTheirOwnStepOnly)
{
    const KeyCase keys[] = {
        { 1581, 9, kCtrl, 'S', 10, "9.3" },
        { 1581, 8, kCtrl, 'S', 8, "" },
        { 1583, 2, kCtrl, 'C', 3, "2.1" },
        { 1583, 1, kCtrl, 'C', 1, "" },
        { 1583, 3, kCtrl, 'C', 3, "" },
        { 1583, 2, 0, 'C', 2, "" },
        { 1584, 2, kCtrl, 'O', 3, "2.2" },
        { 1584, 2, 0, VK_F5, 2, "" },
        { 1584, 6, 0, VK_F5, 7, "6.2" },
        { 1584, 6, kCtrl, 'C', 6, "" },
        { 1584, 8, kCtrl, 'C', 9, "8.2" },
        { 1584, 8, kCtrl, 'V', 8, "" },
        { 1584, 10, kCtrl, 'V', 11, "10.2" },
    };
    PlayKeys(keys);
}

TEST_F(AccessoriesTwoTest, ScriptDragsStartAndEndInTheirBounds)
{
    const DragCase cases[] = {
        { 1584, 7, 1, 0, { 94, 292 }, { 10, 10 }, true },
        { 1584, 7, 1, 0, { 93, 292 }, { 668, 368 }, false },
        { 1584, 7, 2, 0, { 300, 400 }, { 668, 368 }, true },
        { 1584, 7, 0, 0, { 144, 313 }, { 684, 377 }, true },
        { 1584, 7, 0, 0, { 97, 298 }, { 651, 368 }, false },
        { 1585, 2, 1, 0, { 500, 80 }, { 700, 300 }, true },
        { 1585, 2, 1, 0, { 500, 99 }, { 700, 300 }, false },
        { 1585, 2, 1, 0, { 500, 80 }, { 634, 300 }, false },
        { 1585, 3, 1, 0, { 280, 250 }, { 470, 340 }, true },
        { 1585, 3, 1, 0, { 280, 250 }, { 436, 340 }, false },
        { 1585, 3, 1, 0, { 238, 250 }, { 470, 340 }, false },
    };
    PlayDrags(cases);
}

} // namespace
