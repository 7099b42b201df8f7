// Notepad from the Start menu: a file opened (File > Open or Ctrl+O, the file, Open), a click where the time
// goes, Edit > Time/Date (or F5), the text selected by a drag, copied (Edit > Copy or Ctrl+C), a click at
// its new place and pasted (Edit > Paste or Ctrl+V).
#include "questions/s14/accessories_two.h"

namespace ctm1584 {

constexpr POINT kBarAt { 93, 147 };
const OpenDialog kOpen { { 571, 504, "btn_open" }, { 571, 531, "btn_qx" }, Xy(628, 648, 152, 172), 2 };

class CTM1584 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kNotepad, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n,
                NotepadMenuStep(frame, n, kBarAt, { Notepad::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(195, 289, 315, 332), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(95, 310, 168, 187), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                NotepadMenuStep(frame, n, kBarAt, { Notepad::Edit, 11 }, { KeyPress(VK_F5, kKeyDown, MethodNext(2)) }));
            break;
        case 7: // the text dragged over from its start (Strict waives the start above 1, the drop above 0)
            Rules(frame, n,
                { { .on = On::Select,
                    .area = { Xy(652, 684, 359, 377) },
                    .drag = DragOf { .from = { Xy(94, 144, 292, 313) }, .anchor = { 97, 298 } },
                    .strict = { .start = 1, .drop = 0 },
                    .lead = MethodNext(1) } });
            break;
        case 8:
            Rules(frame, n,
                NotepadMenuStep(frame, n, kBarAt, { Notepad::Edit, 3 }, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(93, 667, 423, 443), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n,
                NotepadMenuStep(frame, n, kBarAt, { Notepad::Edit, 4 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1584, CTM1584);

} // namespace ctm1584
