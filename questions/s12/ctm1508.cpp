// Search by creation date between two typed dates, select every file found, open their properties (File menu
// or context menu) and tick two boxes, then confirm. Its buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/kit/copy_paste_steps.h"
#include "questions/s12/folder_steps.h"

namespace ctm1508 {

// Takes one step number at a time: BuildStep gets that step's frame, adds the controls it needs
// and hands Rules the input that counts there. Steps 1 to 7 lead to the search results, 8 opens
// the properties, and 9 and 10 are two dialogs whose buttons are placed by the constants here.
// Boxes and edits are held only inside their own case, so no later step reads them.
constexpr DialogFoot kPropertiesFoot {
    .ok = Unclipped({ 209, 537, "btn_ok" }), .cancel = Unclipped({ 290, 537, "btn_qx" }), .close = Xy(427, 448, 98, 118)
};
constexpr DialogFoot kAttributesFoot { .ok = Unclipped({ 313, 332, "btn_ok1" }),
    .cancel = Unclipped({ 394, 332, "btn_qx1" }),
    .close = Xy(455, 476, 127, 148) };

class CTM1508 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { PressIn(Xy(24, 130, 219, 236), MethodNext(1)),
                    DoubleClickIn(Xy(354, 425, 125, 169), MethodNext(2)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 170, 50, "btn_search" })), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(22, 176, 326, 347), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(19, 42, 424, 443), MethodNext(1)) });
            break;
        case 5: {
            // Items count from 0: the list starts on "修改日期" (0), and choosing "创建日期" (1) leads on.
            CComboBox_Ex* kind = Combo(
                frame, { 41, 336, 152, 406 }, { .items = { "修改日期", "创建日期", "访问日期" }, .selected = 0 });
            Rules(frame, n, { SelectionTo(kind, 1, MethodNext(1)) });
            break;
        }
        case 6: {
            // Both boxes start as 2011-10-20, which neither gate below expects, so both dates have
            // to be changed before the button leads on.
            CEditEx* from = Edit(frame, { 76, 362, 156, 378 }, { .text = "2011-10-20", .style = kEditPlain });
            CEditEx* to = Edit(frame, { 76, 385, 156, 401 }, { .text = "2011-10-20", .style = kEditPlain });
            Rules(frame, n,
                { GatedClickOn(Unclipped(Blinking({ 101, 532, "btn_search1" })),
                    { Reads(from, "2011-10-1"), Reads(to, "2011-10-10") }, MethodNext(1)) });
            break;
        }
        case 7:
            Rules(frame, n, SelectAllRows(FolderBar(frame, n)));
            break;
        case 8:
            Rules(frame, n,
                PropertiesTwoWays(
                    FolderBar(frame, n), Xy(207, 363, 131, 356), MenuChoice { 269, { 32788 /* 属性(&R) */ } }));
            break;
        case 9: {
            CButtonEx* first = CheckBox(frame, { 185, 349, 195, 359 });
            CButtonEx* second = CheckBox(frame, { 185, 371, 195, 381 });
            // OK has two rows: with both boxes ticked it leads on, and with, say, only the first
            // ticked it falls to the Otherwise row and shows step 8.
            Rules(frame, n,
                kPropertiesFoot.Rows(
                    {
                        kPropertiesFoot.BlinkingOk(MethodNext(1), { Ticked(first), Ticked(second) }),
                        Otherwise(kPropertiesFoot.Ok(ShowStep(8))),
                    },
                    8, false));
            break;
        }
        case 10:
            // The step to go back to is 9, the properties dialog, and OK has no condition here.
            Rules(frame, n, kAttributesFoot.Rows(kAttributesFoot.BlinkingOk(MethodNext(1)), 9, false));
            break;
        }
    }
};

STUDIO_QUESTION(1508, CTM1508);

} // namespace ctm1508
