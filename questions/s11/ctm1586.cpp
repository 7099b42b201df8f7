// Register the file type "WCI" in Folder Options and give it its own icon: the icon list is scrolled to
// its eighth column and the icon chosen, then every dialog is confirmed and closed. Every button shows no
// tooltip.

#include "questions/kit/folder_window.h"
#include "questions/kit/step_tables.h"

namespace ctm1586 {

constexpr HotSpotAt At(int x, int y, const char* stem) { return Tipless({ x, y, stem }); }

// Folder Options (steps 4, 5, 7, 13), New Extension (6), Edit File Type (8, 12), Change Icon (9-11).
constexpr Box kOptionsClose = Xy(371, 392, 17, 38);
constexpr HotSpotAt kNew = At(215, 245, "btn_new");
constexpr HotSpotAt kAdvanced = At(286, 390, "btn_gaoji");
constexpr HotSpotAt kOptionsClosing = At(153, 453, "btn_close");
constexpr HotSpotAt kChangeIcon = At(306, 122, "btn_genggai");
// New Extension (its OK drawn without clipping its siblings), Edit File Type (whose close box the table
// puts a pixel further right once the icon is chosen) and Change Icon.
constexpr DialogFoot kExtensionFoot {
    .ok = Unclipped(At(213, 113, "btn_ok")), .cancel = At(294, 113, "btn_qx"), .close = Xy(355, 376, 46, 67)
};
constexpr DialogFoot kEditFoot {
    .ok = At(241, 334, "btn_ok"), .cancel = At(322, 334, "btn_qx"), .close = Xy(383, 404, 76, 97)
};
constexpr DialogFoot kEditedFoot { .ok = kEditFoot.ok, .cancel = kEditFoot.cancel, .close = Xy(384, 404, 76, 97) };
constexpr DialogFoot kIconFoot {
    .ok = At(252, 481, "btn_ok1"), .cancel = At(333, 481, "btn_qx1"), .close = Xy(396, 416, 165, 186)
};

// Folder Options' foot before the type exists: OK, Cancel and the close box go back.
constexpr DialogFoot kOptionsFoot {
    .ok = At(153, 453, "btn_ok"), .cancel = At(234, 453, "btn_qx"), .close = kOptionsClose
};

class CTM1586 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(340, 502, 572, 598), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(182, 342, 574, 596), MethodNext(1)) });
            break;
        case 3: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            Rules(frame, n, ToolsItemRows(bar, 4, MethodNext(1)));
            break;
        }
        case 4:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking(At(119, 49, "btn_file")), MethodTo(1, 5)), 3));
            break;
        case 5:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking(kNew), MethodTo(1, 6)), 3));
            break;
        case 6: { // the extension, compared exactly; OK with any other text goes back
            CEditEx* extension = TableEdit(frame, { 157, 83, 208, 100 });
            Rules(frame, n,
                {
                    kExtensionFoot.BlinkingOk(MethodNext(1), { TextGate(extension, { "WCI" }) }),
                    Otherwise(kExtensionFoot.Ok(ShowStep(5))),
                    kExtensionFoot.Cancel(ShowStep(5)),
                    kExtensionFoot.Close(ShowStep(5)),
                });
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kAdvanced), MethodTo(1, 8)),
                    ClickOn(kOptionsClosing, ShowStep(3)),
                    ClickOn(kNew, ShowStep(6)), // back to the new extension, recording nothing
                    PressIn(kOptionsClose, ShowStep(3)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kChangeIcon), MethodTo(1, 9)),
                    kEditFoot.Ok(ShowStep(7)),
                    kEditFoot.Cancel(ShowStep(7)),
                    kEditFoot.Close(ShowStep(7)),
                });
            break;
        case 9: { // the icon list scrolled to position 7; a late notice leaves step 10 showing
            CScrollBarEx* icons
                = ScrollBar(frame, { 142, 447, 405, 463 }, { .max = 10, .pos = 3, .style = 0x50000002 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = icons,
                        .when = { { icons, Gate::PosIs, 7 } },
                        .lead = { .method = 1, .methodStep = 9, .move = Lead::To, .step = 10 } },
                    kIconFoot.Ok(ShowStep(8)),
                    kIconFoot.Cancel(ShowStep(8)),
                    kIconFoot.Close(ShowStep(8)),
                });
            break;
        }
        case 10:
            Rules(frame, n,
                {
                    kIconFoot.Ok(ShowStep(8)),
                    kIconFoot.Cancel(ShowStep(8)),
                    PressIn(Xy(285, 320, 403, 440), MethodNext(1)),
                    kIconFoot.Close(ShowStep(8)),
                });
            break;
        case 11: // elsewhere in the list lets the chosen icon go
            Rules(frame, n,
                {
                    kIconFoot.BlinkingOk(MethodTo(1, 12)),
                    kIconFoot.Cancel(ShowStep(8)),
                    { .on = On::Press,
                        .area = { Xy(140, 406, 267, 445) },
                        .except = Xy(285, 321, 400, 444),
                        .lead = ShowStep(10) },
                    kIconFoot.Close(ShowStep(8)),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    kEditedFoot.BlinkingOk(MethodTo(1, 13)),
                    kEditedFoot.Cancel(ShowStep(7)),
                    ClickOn(kChangeIcon, ShowStep(9)), // back to the icons, recording nothing
                    kEditedFoot.Close(ShowStep(7)),
                });
            break;
        case 13:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOptionsClosing), MethodTo(1, 14)),
                    ClickOn(kAdvanced, ShowStep(8)), // back to the type, recording nothing
                    PressIn(Xy(372, 393, 17, 38), MethodTo(1, 14)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1586, CTM1586);

} // namespace ctm1586
