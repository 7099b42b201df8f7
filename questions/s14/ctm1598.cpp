// Sound Recorder from the Start menu: a sound opened (File > Open, its folder, the file by a click and
// Open or by a double-click), copied (Edit > Copy or Ctrl+C); WordPad from the taskbar, the sound pasted
// (Edit > Paste, the toolbar's Paste, the context menu or Ctrl+V) and played through its object's menu,
// "大自然的声音" typed, and the document saved under that name.
#include "questions/s14/accessories_two.h"

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1598 {

constexpr POINT kRecorderBarAt { 233, 192 };
const Box kOpenButton = Xy(711, 785, 503, 526);
const Box kOpenCancel = Xy(711, 785, 531, 553);
const Box kOpenClose = Xy(769, 789, 152, 172);
// The Save As dialog's buttons, drawn without WS_CLIPSIBLINGS; like every hot-spot here, with an empty tooltip.
constexpr DialogFoot kSaveFoot { Tipless(Unclipped({ 598, 433, "btn_save" })),
    Tipless(Unclipped({ 598, 460, "btn_qx" })), {}, Xy(655, 675, 81, 101) };

// The Open dialog's Cancel and close box (and, before the file is chosen, its Open) go back to step 2.
std::vector<Rule> OpenDialogBack(std::vector<Rule> rows, bool open)
{
    if (open)
        rows.push_back(PressIn(kOpenButton, ShowStep(2)));
    rows.push_back(PressIn(kOpenCancel, ShowStep(2)));
    rows.push_back(PressIn(kOpenClose, ShowStep(2)));
    return rows;
}

class CTM1598 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { SoundRecorderItem(frame, n, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        case 2: {
            CMenu_RecordMain* bar = StepMenuBar<CMenu_RecordMain>(frame, n, kRecorderBarAt.x, kRecorderBarAt.y);
            frame->LayoutChildren();
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_02, bar->m_pTitle01));
            break;
        }
        case 3:
            Rules(frame, n, OpenDialogBack({ DoubleClickIn(Xy(335, 425, 263, 281), MethodNext(1)) }, true));
            break;
        case 4: // the file: a click (read after the double-click time) or a double-click that opens it
            Rules(frame, n,
                OpenDialogBack({ PressIn(Xy(337, 418, 313, 334), MethodNext(1)),
                                   DoubleClickIn(Xy(337, 418, 313, 334), MethodTo(2, 6)) },
                    true),
                StepOptions { .doubleClickMode = true });
            break;
        case 5:
            Rules(frame, n,
                OpenDialogBack({ PressIn(Xy(709, 788, 501, 526), MethodNext(1)),
                                   DoubleClickIn(Xy(337, 420, 313, 334), MethodNext(2)) },
                    false),
                StepOptions { .doubleClickMode = true });
            break;
        case 6: {
            CMenu_RecordMain* bar = StepMenuBar<CMenu_RecordMain>(frame, n, kRecorderBarAt.x, kRecorderBarAt.y);
            frame->LayoutChildren();
            bar->BuildMenu02();
            Rules(frame, n,
                RecorderMenuStep(bar, bar->m_pItem02_01, bar->m_pTitle02, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        }
        case 7:
            Rules(frame, n, { PressIn(Xy(182, 341, 572, 598), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 0, 25 }, { Wordpad::Edit, 4 }, MethodNext(1),
                    {
                        PressIn(Xy(211, 238, 47, 76), MethodNext(2)),
                        RightMenuIn(Xy(2, 799, 108, 551), 253, kMenuBelow, 33092 /* 粘贴(&P) */, MethodNext(3)),
                        KeyPress('V', kCtrl, MethodNext(4)),
                    }));
            break;
        case 9: // the Edit title's menu at a fixed point, or the object's own menu
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Xy(52, 110, 25, 45) },
                        // the menu hangs one pixel below the point (51, 48) under the title
                        .menu = MenuChoice { 304, { 33724 /* 播放(&P) */ }, kMenuBelow, {}, POINT { 51, 48 + 1 } },
                        .lead = MethodTo(1, 10) },
                    RightMenuIn(Xy(13, 50, 109, 147), 305, kMenuBelow, 33724 /* 播放(&P) */, MethodNext(2)),
                });
            break;
        case 10:
            Rules(frame, n, { PressIn(Xy(0, 799, 107, 551), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n,
                { TextChangeTo(Edit(frame, { 50, 135, 193, 153 }, { .style = kEditPlain }), { "大自然的声音" },
                    Fold::Exact, MethodNext(1)) });
            break;
        case 12:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 25 }, { Wordpad::File, 4 }, MethodNext(1)));
            break;
        case 13: {
            CEditEx* name = Edit(frame, { 320, 434, 545, 450 }, { .text = "文档.rtf", .style = kEditPlain });
            Rules(frame, n,
                kSaveFoot.Rows(
                    {
                        kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "大自然的声音.doc", "大自然的声音" }) }),
                        Otherwise(kSaveFoot.Ok(ShowStep(12))),
                    },
                    12, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1598, CTM1598);

} // namespace ctm1598
