// Notepad: open a file (File > Open or Ctrl+O; the location list, a folder by a double-click, the file and
// Open), set the page up (A4, margins 20, 20, 22, 22, the header "名言警句" and the footer "第一页") and save it
// under the name "名言积累.doc" in a location of the list.
#include "questions/s14/accessories_two.h"

namespace ctm1516 {

// Turns a step number into a frame and the rules that decide which input leaves it. Wanted input
// leads on through MethodNext, while backing out of a dialog returns to the menu step that opened
// it. The open dialog's steps share kOpen and the save dialog's kSave, whose last value is that
// menu step, 1 or 9, so it has to move when steps are renumbered. Nothing typed is carried over: a
// field is read in the step that creates it.
const OpenDialog kOpen { { 479, 404, "btn_open" }, { 479, 431, "btn_qx" }, Xy(536, 556, 52, 72), 1 };
const OpenDialog kSave { { 479, 404, "btn_save" }, { 479, 431, "btn_qx" }, Xy(536, 556, 51, 72), 9 };
// The empty third entry is the place of an Apply button, which this dialog lacks.
constexpr DialogFoot kPageSetupFoot { { 262, 339, "btn_ok" }, { 352, 339, "btn_qx1" }, {}, Xy(511, 531, 51, 72) };

class CTM1516 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 2, 27 }, { Notepad::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 2:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(102, 364, 85, 105), MethodNext(1))));
            break;
        case 3:
            Rules(frame, n,
                DroppedListStep(Xy(124, 215, 203, 219), kOpen.closeBox, 1, Xy(124, 215, 202, 218), 2,
                    CloseBoxWhileDropped::ClosesList));
            break;
        case 4:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Xy(104, 148, 148, 165), MethodNext(1))));
            break;
        case 5:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(106, 194, 147, 166), MethodNext(1))));
            break;
        case 6:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 7:
            Rules(frame, n, NotepadMenuStep(frame, n, { 2, 27 }, { Notepad::File, 5 }));
            break;
        case 8: { // 页面设置: every field is read when OK is pressed; a wrong one closes the dialog
            // Selections count from 0: the box starts on 2, "A5", and the gate below wants 1,
            // "A4". Reordering the items means changing both numbers.
            CComboBox_Ex* paper = Combo(frame, { 101, 111, 336, 250 },
                { .items = { "A3", "A4", "A5", "B4 (JTS)", "B5 (JTS)", "Japanese Postcard", "Legal", "Letter",
                      "Tabloid", "自定义大小" },
                    .selected = 2 });
            // Building this list also creates the six edit fields, in the order written, because a
            // braced list is evaluated from left to right. Each gate pairs a field's starting text
            // with the text wanted, such as "22" to become "20".
            const std::vector<Gate> set {
                { paper, Gate::Selected, 1 },
                TextGate(Edit(frame, { 185, 200, 222, 213 }, { .text = "22", .style = kEditPlain }), { "20" }),
                TextGate(Edit(frame, { 299, 200, 336, 213 }, { .text = "22", .style = kEditPlain }), { "20" }),
                TextGate(Edit(frame, { 185, 232, 222, 245 }, { .text = "25", .style = kEditPlain }), { "22" }),
                TextGate(Edit(frame, { 299, 232, 336, 245 }, { .text = "25", .style = kEditPlain }), { "22" }),
                TextGate(Edit(frame, { 89, 278, 345, 291 }, { .text = "&f", .style = kEditPlain }), { "名言警句" }),
                TextGate(Edit(frame, { 89, 307, 345, 320 }, { .text = "第 &p 页", .style = kEditPlain }), { "第一页" }),
            };
            // Otherwise takes the OK press that the gates refuse and returns to step 7. The
            // closing false keeps Rows from adding an OK row of its own, since both are given
            // here.
            Rules(frame, n,
                kPageSetupFoot.Rows(
                    { kPageSetupFoot.BlinkingOk(MethodNext(1), set), Otherwise(kPageSetupFoot.Ok(ShowStep(7))) }, 7,
                    false));
            break;
        }
        case 9:
            Rules(frame, n, NotepadMenuStep(frame, n, { 2, 27 }, { Notepad::File, 4 }));
            break;
        case 10:
            Rules(frame, n, OpenDialogStep(kSave, PressIn(Xy(103, 365, 84, 105), MethodNext(1))));
            break;
        case 11:
            // 9 and 10 stand where step 3 has 1 and 2: the dialog's menu step and the step just
            // before this one.
            Rules(frame, n,
                DroppedListStep(Xy(125, 216, 235, 251), kSave.closeBox, 9, Xy(126, 215, 235, 251), 10,
                    CloseBoxWhileDropped::ClosesList));
            break;
        case 12: {
            CEditEx* name = Edit(frame, { 201, 406, 425, 421 }, { .text = "名言积累.txt", .style = kEditPlain });
            // The name starts with the extension .txt, so Save leads on only once the extension is
            // changed as well. Cancel and the close box return to step 9.
            Rules(frame, n,
                {
                    GatedClickOn(Blinking(kSave.open), { TextGate(name, { "名言积累.doc" }) }, MethodNext(1)),
                    ClickOn(kSave.cancel, ShowStep(9)),
                    PressIn(kSave.closeBox, ShowStep(9)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1516, CTM1516);

} // namespace ctm1516
