#include "questions/kit/folder_question.h"

// Check a drive for errors: Explorer from My Computer's context menu, the drive's Properties from the
// folder tree, the Tools tab, the error-checking button, both options ticked and Start, then OK.
class CTM1249 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // A page of the drive's Properties: its own button, and OK, Cancel and the close box, which close
        // the dialog.
        const auto propertiesPage = [](Rule button) {
            return std::vector<Rule> { button, ClickOn({ 166, 479, "btn_ok" }, ShowStep(2)),
                ClickOn({ 247, 479, "btn_qx" }, ShowStep(2)), PressIn(Rect(384, 62, 405, 83), ShowStep(2)) };
        };
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(10, 83, 64, 131), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu({ Rect(115, 270, 189, 283) }, 222, 33253, 32876 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, propertiesPage(ClickOn(Blinking({ 104, 95, "btn_tool" }), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, propertiesPage(ClickOn(Blinking({ 274, 183, "btn_scheck" }), MethodNext(1))));
            break;
        case 5: {
            CButtonEx* fix = CheckBox(frame, { 151, 223, 163, 235 });
            CButtonEx* scan = CheckBox(frame, { 151, 240, 163, 252 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 245, 335, "btn_start" }),
                        { { fix, Gate::Checked }, { scan, Gate::Checked } }, MethodNext(1)),
                    ClickOn(Blinking({ 245, 335, "btn_start" }), ShowStep(4)),
                    ClickOn({ 326, 335, "btn_qx1" }, ShowStep(4)),
                    PressIn(Rect(378, 166, 400, 188), ShowStep(4)),
                },
                Matching::First);
            break;
        }
        case 6:
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1249, CTM1249);
