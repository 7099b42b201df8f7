// Sound Recorder from the Start menu: a sound opened and copied (Edit > Copy or Ctrl+C), a second opened,
// the position slider dragged to the middle, the copy pasted (Edit > Paste Insert or Ctrl+V), the sound
// saved as "四川欢迎您.wav" in the format "电话质量", and the recorder closed (File > Exit or its close box).
#include "questions/s14/accessories_two.h"

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1572 {

const Box kOpenButton = Xy(501, 576, 504, 526);
const Box kOpenCancel = Xy(501, 576, 531, 553);
const Box kOpenClose = Xy(559, 579, 152, 172);
const Box kSaveCancel = Xy(370, 444, 458, 480);
const Box kSaveClose = Xy(438, 458, 211, 231);

// The recorder's bar at (24, 187) on step n with the drop-down of item built: the item (method 1), the
// step's other rows, and a press elsewhere closing the bar.
std::vector<Rule> RecorderStep(CFrame* frame, int n, int menu, int item, std::vector<Rule> others = {})
{
    CMenu_RecordMain* bar = StepMenuBar<CMenu_RecordMain>(frame, n, 24, 187);
    frame->LayoutChildren();
    if (menu == 1)
        bar->BuildMenu01();
    else
        bar->BuildMenu02();
    CButtonST* const* items = menu == 1 ? bar->m_items01 : bar->m_items02;
    return RecorderMenuStep(bar, items[item - 1], bar->m_titles[menu - 1], std::move(others));
}

// The Open dialog opened from step back: its rows, then Cancel and the close box (and Open, while it is
// pressed too early) going back.
std::vector<Rule> OpenDialogRows(std::vector<Rule> rows, int back, bool earlyOpen)
{
    if (earlyOpen)
        rows.push_back(PressIn(kOpenButton, ShowStep(back)));
    rows.push_back(PressIn(kOpenCancel, ShowStep(back)));
    rows.push_back(PressIn(kOpenClose, ShowStep(back)));
    return rows;
}

class CTM1572 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // a press beside the menu leaves it open
            Rules(frame, n, { SoundRecorderItem(frame, n, MethodNext(1)) });
            break;
        case 2:
        case 6:
            Rules(frame, n, RecorderStep(frame, n, 1, 2));
            break;
        case 3:
            Rules(frame, n, OpenDialogRows({ PressIn(Xy(128, 205, 249, 264), MethodNext(1)) }, 2, true));
            break;
        case 4:
            Rules(frame, n, OpenDialogRows({ PressIn(Xy(500, 576, 503, 526), MethodNext(1)) }, 2, false));
            break;
        case 5:
            Rules(frame, n, RecorderStep(frame, n, 2, 1, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 7:
            Rules(frame, n, OpenDialogRows({ PressIn(Xy(128, 219, 279, 297), MethodNext(1)) }, 6, true));
            break;
        case 8:
            Rules(frame, n, OpenDialogRows({ PressIn(Xy(501, 576, 503, 526), MethodNext(1)) }, 6, false));
            break;
        case 9: // the slider's thumb dragged to the middle of its track
            Rules(frame, n,
                { ImageListDrag(
                    Xy(40, 51, 258, 280), { 13, 24 }, Xy(250, 280, 250, 280), MethodNext(1), kWholePicture) });
            break;
        case 10:
            Rules(frame, n, RecorderStep(frame, n, 2, 2, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 11:
            Rules(frame, n, RecorderStep(frame, n, 1, 4));
            break;
        case 12: { // the name is read by the format's Change button
            CEditEx* name = Edit(frame, { 118, 431, 333, 446 }, { .text = "四川京剧.wav", .style = kEditPlain });
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Xy(369, 445, 489, 510) },
                        .when = { TextGate(name, { "四川欢迎您.wav" }) },
                        .lead = MethodNext(1) },
                    PressIn(Xy(370, 444, 428, 451), ShowStep(11)),
                    PressIn(kSaveCancel, ShowStep(11)),
                    PressIn(kSaveClose, ShowStep(11)),
                });
            break;
        }
        case 13: { // the format read by OK
            CComboBox_Ex* format = Combo(frame, { 54, 318, 222, 440 },
                { .items = { "[ 无题 ]", "CD 音质", "电话质量", "收音质量" }, .selected = 0 });
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Xy(150, 210, 414, 435) },
                        .when = { { format, Gate::Selected, 2 } },
                        .lead = MethodNext(1) },
                    PressIn(Xy(216, 276, 414, 435), ShowStep(12)),
                    PressIn(Xy(359, 379, 270, 290), ShowStep(12)),
                });
            break;
        }
        case 14:
            Rules(frame, n,
                { PressIn(Xy(370, 445, 428, 451), MethodNext(1)), PressIn(kSaveCancel, ShowStep(11)),
                    PressIn(kSaveClose, ShowStep(11)) });
            break;
        case 15:
            Rules(frame, n, RecorderStep(frame, n, 1, 7, { PressIn(Xy(269, 291, 162, 183), MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1572, CTM1572);

} // namespace ctm1572
