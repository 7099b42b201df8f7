// Notepad from the Start menu: open a file of any type (File > Open or Ctrl+O, the location, the folder, the
// type "所有文件", the file), the page's header "名言积累" and footer "2012年2月1日", and save it as
// "新名言积累.html" with the type "所有文件".
#include "questions/s14/accessories_two.h"

namespace ctm1571 {

// Both file dialogs stand at the same place, so steps 4, 13 and 15 use this box directly as well
// as through kOpen and kSave.
const Box kDialogClose = Xy(628, 648, 152, 172);
// The two dialogs differ in the first button's picture and in the step they go back to: 2 for File
// > Open, 11 for the save menu.
const OpenDialog kOpen { { 571, 504, "btn_open" }, { 571, 531, "btn_qx" }, kDialogClose, 2 };
const OpenDialog kSave { { 571, 504, "btn_keep" }, { 571, 531, "btn_qx" }, kDialogClose, 11 };
constexpr RECT kTypeList { 292, 532, 535, 600 };
constexpr DialogFoot kPageSetupFoot { { 354, 459, "btn_ok" }, { 444, 459, "btn_qx1" }, {}, Xy(603, 623, 171, 191) };

// The dialogs' list of file types, on "文本文档(*.txt)" at first; "所有文件" leads on.
Rule AllFilesChosen(CFrame* frame)
{
    // Indexes count from 0: the list starts on entry 0 and the rule waits for entry 1. Each call
    // makes a new combo box on the frame it is given, so step 14 starts on the text type again
    // whatever was chosen in step 6.
    return SelectionTo(
        Combo(frame, kTypeList, { .items = { "文本文档(*.txt)", "所有文件" }, .selected = 0 }), 1, MethodNext(1));
}

class CTM1571 : public CFrameMgr {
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
                NotepadMenuStep(frame, n, { 94, 147 }, { Notepad::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(195, 457, 185, 205), MethodNext(1))));
            break;
        case 4:
            // The second box is slightly larger than the first: a press at x 218 falls in the
            // second but not in the first, which starts at 219. ClosesList sets what the dialog's
            // close box does while the list is down.
            Rules(frame, n,
                DroppedListStep(Xy(219, 306, 303, 319), kDialogClose, 2, Xy(217, 307, 302, 319), 3,
                    CloseBoxWhileDropped::ClosesList));
            break;
        case 5:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Xy(196, 238, 248, 264), MethodNext(1))));
            break;
        case 6:
            Rules(frame, n, OpenDialogStep(kOpen, AllFilesChosen(frame)));
            break;
        case 7:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(197, 289, 281, 299), MethodNext(1))));
            break;
        case 8:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 9:
            Rules(frame, n, NotepadMenuStep(frame, n, { 94, 147 }, { Notepad::File, 5 }));
            break;
        case 10: { // 页面设置: the header and the footer are read when OK is pressed
            // Both fields start with Notepad's own codes, so neither gate passes until its text
            // has been replaced.
            const std::vector<Gate> set {
                TextGate(Edit(frame, { 181, 398, 438, 412 }, { .text = "&f", .style = kEditPlain }), { "名言积累" }),
                TextGate(Edit(frame, { 181, 427, 438, 441 }, { .text = "第 &p 页", .style = kEditPlain }),
                    { "2012年2月1日" }),
            };
            // The gated OK stands before the Otherwise row, which takes the presses the gates turn
            // down. With the header typed but the footer still "第 &p 页", OK goes back to step 9,
            // the menu that opened the dialog. The final false goes with rows that bring their own
            // OK.
            Rules(frame, n,
                kPageSetupFoot.Rows(
                    { kPageSetupFoot.BlinkingOk(MethodNext(1), set), Otherwise(kPageSetupFoot.Ok(ShowStep(9))) }, 9,
                    false));
            break;
        }
        case 11:
            Rules(frame, n, NotepadMenuStep(frame, n, { 94, 147 }, { Notepad::File, 4 }));
            break;
        case 12:
            Rules(frame, n, OpenDialogStep(kSave, PressIn(Xy(195, 455, 184, 205), MethodNext(1))));
            break;
        case 13:
            // The same list as in step 4, with its entry lower down, at y 333 to 352. The way back
            // is step 11 for the dialog and step 12 for the list.
            Rules(frame, n,
                DroppedListStep(Xy(219, 306, 333, 352), kDialogClose, 11, Xy(219, 306, 334, 351), 12,
                    CloseBoxWhileDropped::ClosesList));
            break;
        case 14:
            Rules(frame, n, OpenDialogStep(kSave, AllFilesChosen(frame)));
            break;
        case 15: {
            // The old name carries its own extension and the gate lists a single text, so the new
            // name has to be typed with ".html". The type chosen in step 14 does not stand in for
            // it.
            CEditEx* name = Edit(frame, { 293, 505, 518, 521 }, { .text = "名言积累.CDX", .style = kEditPlain });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking(kSave.open), { TextGate(name, { "新名言积累.html" }) }, MethodNext(1)),
                    ClickOn(kSave.cancel, ShowStep(11)),
                    PressIn(kDialogClose, ShowStep(11)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1571, CTM1571);

} // namespace ctm1571
