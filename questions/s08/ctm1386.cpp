#include "questions/kit/menu_bar_rows.h"
#include "questions/s08/control_panel_rows.h"

// A new file type FON with its own icon: Tools > Folder Options in a folder window, File Types, New, the
// extension typed and confirmed, Advanced, Change Icon, an icon picked, then OK, OK and Close.
class CTM1386 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kOptionsClose = Xy(372, 392, 17, 38); // Folder Options
        constexpr Box kExtensionClose = Xy(355, 375, 45, 66); // New Extension
        constexpr Box kFileTypeClose = Xy(384, 404, 76, 97); // Edit File Type
        constexpr Box kIconClose = Xy(396, 417, 165, 186); // Change Icon
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildToolsMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemTools04, { bar->m_pTitleTools }, MethodNext(1)), // Folder Options
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 119, 49, "btn_file" }), MethodNext(1)),
                    ClickOn({ 153, 453, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 234, 453, "btn_qx" }, ShowStep(1)),
                    PressIn(kOptionsClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 215, 245, "btn_new" }), MethodNext(1)),
                    ClickOn({ 153, 453, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 234, 453, "btn_qx" }, ShowStep(1)),
                    PressIn(kOptionsClose, ShowStep(1)),
                });
            break;
        case 4: { // the extension in any letter case
            CEditEx* extension = Edit(frame, { 157, 83, 208, 100 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 213, 113, "btn_ok1" }), { TextGate(extension, { "FON" }, Fold::Upper) },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 213, 113, "btn_ok1" }, ShowStep(3))),
                    ClickOn({ 294, 113, "btn_qx1" }, ShowStep(3)),
                    PressIn(kExtensionClose, ShowStep(3)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 286, 390, "btn_gaoji" }), MethodNext(1)),
                    ClickOn({ 153, 453, "btn_close" }, ShowStep(1)),
                    PressIn(kOptionsClose, ShowStep(1)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 306, 122, "btn_change" }), MethodNext(1)),
                    ClickOn({ 241, 334, "btn_ok" }, ShowStep(5)),
                    ClickOn({ 322, 334, "btn_qx" }, ShowStep(5)),
                    PressIn(kFileTypeClose, ShowStep(5)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    PressIn(Xy(144, 175, 315, 352), MethodNext(1)), // an icon
                    ClickOn({ 252, 481, "btn_ok1" }, ShowStep(6)),
                    ClickOn({ 333, 481, "btn_qx1" }, ShowStep(6)),
                    PressIn(kIconClose, ShowStep(6)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 252, 481, "btn_ok1" }), MethodNext(1)),
                    // elsewhere in the icon list than the chosen icon
                    { .on = On::Press,
                        .area = { Xy(140, 407, 207, 444) },
                        .except = Xy(140, 177, 311, 356),
                        .lead = ShowStep(7) },
                    ClickOn({ 333, 481, "btn_qx1" }, ShowStep(6)),
                    PressIn(kIconClose, ShowStep(6)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 241, 334, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 322, 334, "btn_qx" }, ShowStep(5)),
                    PressIn(kFileTypeClose, ShowStep(5)),
                });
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
