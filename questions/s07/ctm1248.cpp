#include "questions/kit/dialog_foot.h"
#include "questions/s07/system_tools_step.h"

namespace ctm1248 {

// Disk Cleanup of drive C: from System Tools: (C:) in the drive list and OK, the first two boxes ticked and
// OK, then Yes.

constexpr DialogFoot kDriveFoot { { 316, 320, "btn_ok" }, { 410, 320, "btn_exit" }, {}, Rect(529, 210, 551, 232) };
constexpr DialogFoot kCleanupFoot { { 281, 504, "btn_ok" }, { 362, 504, "btn_qx" }, {}, Rect(417, 91, 439, 113) };

class CTM1248 : public CSystemToolsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildSystemToolsStep(frame, kDiskCleanupItem);
            break;
        case 2:
            m_pDrive = Combo(
                frame, { 267, 291, 527, 375 }, { .items = { "(C:)", "工作 (D:)", "学习 (E:):" }, .selected = 1 });
            Rules(frame, n,
                kDriveFoot.Rows(kDriveFoot.BlinkingOk(MethodTo(1, 4), { { m_pDrive, Gate::Selected, 0 } }), 1, false));
            break;
        case 4: {
            static constexpr RECT kBoxes[] = { { 98, 211, 110, 224 }, { 98, 229, 110, 241 }, { 98, 246, 110, 258 },
                { 98, 263, 110, 275 }, { 98, 280, 110, 292 } };
            std::vector<Gate> firstTwo; // boxes 3 to 5 are not read
            for (const RECT& rc : kBoxes) {
                CButtonEx* box = CheckBox(frame, rc);
                if (firstTwo.size() < 2)
                    firstTwo.push_back({ box, Gate::Checked });
            }
            Rules(frame, n, kCleanupFoot.Rows(kCleanupFoot.BlinkingOk(MethodNext(1), firstTwo), 1, false));
            break;
        }
        case 5:
            Rules(frame, n,
                { ClickOn(Blinking({ 326, 341, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 407, 341, "btn_no" }, ShowStep(4)) });
            break;
        }
    }

    CComboBox_Ex* m_pDrive { nullptr };
};
STUDIO_QUESTION(1248, CTM1248);

} // namespace ctm1248
