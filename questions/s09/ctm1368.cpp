// Start Sound Recorder from the Start menu, press two of its buttons, then File > Save As (or Save), name
// the file "测试.wav" and choose the format "CD 音质", "PCM", "44.100 kHz, 16 位, 立体声" before saving.
// Step 8 is the finish screen.

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1368 {

constexpr int kEntertainment = 50; // the Accessories entry that opens the fourth sub-panel
constexpr int kSoundRecorder = 82;

// The format dialog's attribute rows, in the list's order (the runs of blanks are part of the texts).
const std::vector<const char*> kAttributes = {
    "3.000 kHz, 8 位, 单声道     7 KB/秒",
    "44.100 kHz, 16 位, 立体声   172 KB/秒",
    "8.000 kHz, 8 位, 立体声     15 KB/秒",
    "8.000 kHz, 16 位, 单声道    15 KB/秒",
    "8.000 kHz, 16 位, 立体声    31 KB/秒",
    "11.025 kHz, 8 位, 单声道    10 KB/秒",
    "11.025 kHz, 8 位, 立体声    21 KB/秒",
    "11.025 kHz, 16 位, 单声道   21 KB/秒",
    "11.025 kHz, 16 位, 立体声   43 KB/秒",
    "12.000 kHz, 8 位, 单声道    11 KB/秒",
    "12.000 kHz, 8 位, 立体声    23 KB/秒",
    "12.000 kHz, 16 位, 单声道   23 KB/秒",
    "12.000 kHz, 16 位, 立体声   46 KB/秒",
    "16.000 kHz, 8 位, 单声道    15 KB/秒",
    "16.000 kHz, 8 位, 立体声    31 KB/秒",
    "16.000 kHz, 16 位, 单声道   31 KB/秒",
    "16.000 kHz, 16 位, 立体声   62 KB/秒",
    "22.050 kHz, 8 位, 单声道    21 KB/秒",
    "22.050 kHz, 8 位, 立体声    43 KB/秒",
    "22.050 kHz, 16 位, 单声道   43 KB/秒",
    "22.050 kHz, 16 位, 立体声   86 KB/秒",
    "24.000 kHz, 8 位, 单声道    23 KB/秒",
    "24.000 kHz, 8 位, 立体声    46 KB/秒",
    "24.000 kHz, 16 位, 单声道   46 KB/秒",
    "24.000 kHz, 16 位, 立体声   93 KB/秒",
    "32.000 kHz, 8 位, 单声道    31 KB/秒",
    "32.000 kHz, 8 位, 立体声    62 KB/秒",
    "32.000 kHz, 16 位, 单声道   62 KB/秒",
    "32.000 kHz, 16 位, 立体声   125 KB/秒",
    "44.100 kHz, 8 位, 单声道    43 KB/秒",
    "44.100 kHz, 8 位, 立体声    86 KB/秒",
    "44.100 kHz, 16 位, 单声道   86 KB/秒",
    "44.100 kHz, 16 位, 立体声   172 KB/秒",
    "48.000 kHz, 8 位, 单声道    46 KB/秒",
    "48.000 kHz, 8 位, 立体声    93 KB/秒",
    "48.000 kHz, 16 位, 单声道   93 KB/秒",
    "48.000 kHz, 16 位, 立体声   187 KB/秒",
};

const Box kFormatClose = Span("[383, 403]", "[171, 191]");
const Box kSaveAsCancel = Span("[395, 470]", "[359, 382]");
const Box kSaveAsClose = Span("[463, 483]", "[113, 133]");

class CTM1368 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: { // a press beside the menu leaves it open
            CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
            menu->BuildAccessoriesSubpanel04();
            frame->LayoutChildren();
            Rules(frame, n, { AccessoriesItem(frame, menu, kSoundRecorder, MethodNext(1), { kEntertainment }) });
            break;
        }
        case 2:
            Rules(frame, n, { PressIn(Span("[261, 309]", "[186, 208]"), MethodNext(1)) });
            break;
        case 3: // the button to its left
            Rules(frame, n, { PressIn(Span("[209, 256]", "[186, 208]"), MethodNext(1)) });
            break;
        case 4: { // File > Save As, or File > Save
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n,
                RecorderMenuStep(bar, bar->m_pItem01_04, bar->m_pTitle01,
                    { MenuBarItem(bar, bar->m_pItem01_03, { bar->m_pTitle01 }, MethodNext(2)) }));
            break;
        }
        case 5: { // the name, then the format button; Save, Cancel and the close box go back
            CEditEx* name = Edit(frame, { 143, 333, 358, 348 }, { .style = kEditPlain });
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Span("[394, 470]", "[390, 412]") },
                        .when = { TextGate(name, { "测试.wav" }, Fold::Lower) },
                        .lead = MethodNext(1) },
                    PressIn(Span("[395, 470]", "[330, 353]"), ShowStep(4)),
                    PressIn(kSaveAsCancel, ShowStep(4)),
                    PressIn(kSaveAsClose, ShowStep(4)),
                });
            break;
        }
        case 6: { // the format: CD quality, PCM, the second attributes row, then OK
            CComboBox_Ex* quality = Combo(frame, { 77, 219, 247, 290 },
                { .items = { "[ 无题 ]", "CD 音质", "电话质量", "收音质量" }, .selected = 0 });
            CComboBox_Ex* format = Combo(frame, { 144, 255, 396, 340 },
                { .items = { "ACELP.net", "CCITT A-Law", "CCITT u_Law", "DSP Grop Truespeech(TM)", "GSM 6.10",
                      "IMA ADPCM", "Microsoft ADPCM", "Microsoft G.723.1", "MPEG Layer-3", "PCM",
                      "Windows Media Audio V1", "Windows Media Audio V2" },
                    .selected = 9 });
            CComboBox_Ex* attributes = Combo(frame, { 144, 282, 396, 370 }, { .items = kAttributes, .selected = 0 });
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Span("[174, 233]", "[315, 336]") },
                        .when = { { quality, Gate::Selected, 1 }, { format, Gate::Selected, 9 },
                            { attributes, Gate::Selected, 1 } },
                        .lead = MethodNext(1) },
                    PressIn(Span("[240, 300]", "[315, 336]"), ShowStep(5)),
                    PressIn(kFormatClose, ShowStep(5)),
                });
            break;
        }
        case 7: // Save As again: Save
            Rules(frame, n,
                {
                    PressIn(Span("[395, 468]", "[329, 351]"), MethodNext(1)),
                    PressIn(kSaveAsCancel, ShowStep(4)),
                    PressIn(kSaveAsClose, ShowStep(4)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1368, CTM1368);

} // namespace ctm1368
