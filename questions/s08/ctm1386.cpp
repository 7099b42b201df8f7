#include "questions/kit/folder_window.h"
#include "questions/kit/menu_bar_rows.h"
#include "questions/s08/control_panel_rows.h"

// A new file type FON with its own icon: Tools > Folder Options in a folder window, File Types, New, the
// extension typed and confirmed, Advanced, Change Icon, an icon picked, then OK, OK and Close.
namespace ctm1386 {

const DialogFoot kOptionsFoot {
    .ok = { 153, 453, "btn_ok" }, .cancel = { 234, 453, "btn_qx" }, .close = Xy(372, 392, 17, 38)
};
const DialogFoot kExtensionFoot {
    .ok = { 213, 113, "btn_ok1" }, .cancel = { 294, 113, "btn_qx1" }, .close = Xy(355, 375, 45, 66)
};
const DialogFoot kFileTypeFoot {
    .ok = { 241, 334, "btn_ok" }, .cancel = { 322, 334, "btn_qx" }, .close = Xy(384, 404, 76, 97)
};
const DialogFoot kIconFoot {
    .ok = { 252, 481, "btn_ok1" }, .cancel = { 333, 481, "btn_qx1" }, .close = Xy(396, 417, 165, 186)
};

class CTM1386 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            Rules(frame, n, ToolsItemRows(bar, 4, MethodNext(1))); // Folder Options
            break;
        }
        case 2:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 119, 49, "btn_file" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 215, 245, "btn_new" }), MethodNext(1)), 1));
            break;
        case 4: { // the extension in any letter case
            CEditEx* extension = Edit(frame, { 157, 83, 208, 100 });
            Rules(frame, n,
                kExtensionFoot.Rows(
                    {
                        kExtensionFoot.BlinkingOk(MethodNext(1), { TextGate(extension, { "FON" }, Fold::Upper) }),
                        Otherwise(kExtensionFoot.Ok(ShowStep(3))),
                    },
                    3, false));
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 286, 390, "btn_gaoji" }), MethodNext(1)),
                    ClickOn({ 153, 453, "btn_close" }, ShowStep(1)),
                    kOptionsFoot.Close(ShowStep(1)),
                });
            break;
        case 6:
            Rules(frame, n, kFileTypeFoot.Rows(ClickOn(Blinking({ 306, 122, "btn_change" }), MethodNext(1)), 5));
            break;
        case 7:
            Rules(frame, n, kIconFoot.Rows(PressIn(Xy(144, 175, 315, 352), MethodNext(1)), 6)); // an icon
            break;
        case 8:
            Rules(frame, n,
                kIconFoot.Rows(
                    {
                        kIconFoot.BlinkingOk(MethodNext(1)),
                        // elsewhere in the icon list than the chosen icon
                        { .on = On::Press,
                            .area = { Xy(140, 407, 207, 444) },
                            .except = Xy(140, 177, 311, 356),
                            .lead = ShowStep(7) },
                    },
                    6, false));
            break;
        case 9:
            Rules(frame, n, kFileTypeFoot.Rows(kFileTypeFoot.BlinkingOk(MethodNext(1)), 5, false));
            break;
        case 10: // this close box starts a pixel further left
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 153, 453, "btn_close" }), MethodNext(1)),
                    PressIn(Xy(371, 392, 17, 38), MethodTo(1, 11)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1386, CTM1386);

} // namespace ctm1386
