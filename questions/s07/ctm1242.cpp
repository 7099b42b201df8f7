#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_question.h"

namespace ctm1242 {

// Format a drive as FAT32 with the label DSK1_VOL4 (letters in any case) and answer the two messages with
// OK; Start with anything else sends back to the drive, where the dialog keeps what was left in it.

constexpr DialogFoot kWarningFoot { { 326, 341, "btn_ok" }, { 407, 341, "btn_qx" }, {}, Rect(592, 258, 614, 280) };

class CTM1242 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu(
                    { Rect(217, 376, 322, 389) }, 219, 32794, 33164 /* 格式化(&A)... */, MethodTo(1, 2), kMenuAbove) });
            break;
        case 2: {
            m_pFileSystem = Combo(frame, { 92, 208, 322, 330 }, { .items = { "NTFS", "FAT32", "FAT" }, .selected = 0 });
            m_pLabel = Edit(frame, { 94, 301, 319, 319 });
            const std::vector<Gate> fat32Labelled {
                { m_pFileSystem, Gate::Selected, 1 },
                { .control = m_pLabel, .test = Gate::TextIs, .fold = Fold::Upper, .texts = { "DSK1_VOL4" } },
            };
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 166, 469, "btn_start" }), fat32Labelled, MethodTo(1, 4)),
                    ClickOn(Blinking({ 166, 469, "btn_start" }), ShowStep(1)),
                    ClickOn({ 247, 469, "btn_close" }, ShowStep(1)),
                    PressIn(Rect(207, 108, 329, 130), ShowStep(1)),
                },
                Matching::First);
            break;
        }
        case 4:
            Rules(frame, n, kWarningFoot.Rows(kWarningFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }

    CComboBox_Ex* m_pFileSystem { nullptr };
    CEditEx* m_pLabel { nullptr };
};
STUDIO_QUESTION(1242, CTM1242);

} // namespace ctm1242
