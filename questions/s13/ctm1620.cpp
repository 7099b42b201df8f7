// Folder Options from the Tools menu, its View page, the fifth of its ten settings ticked (the others may be
// as they like) and OK, then one of three items of the folder window: a click on either of two, or a
// double-click on the third. OK with the fifth box clear closes the dialog back to the folder window.
#include "questions/kit/folder_window.h"
#include "questions/s13/folder_window.h"

namespace ctm1620 {

constexpr DialogFoot kOptionsFoot { { 153, 453, "btn_ok" }, { 234, 453, "btn_qx" }, {}, Xy(372, 393, 17, 38) };

class CTM1620 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = FolderMenuBar(frame, n);
            Rules(frame, n, ToolsItemRows(bar, 4, MethodNext(1)));
            break;
        }
        case 2:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 72, 49, "btn_chakan" }), MethodNext(1)), 1));
            break;
        case 3: {
            CButtonEx* fifth = nullptr;
            for (int i = 0; i < 10; ++i) {
                const bool ticked = i == 1 || i == 3 || i == 5 || i == 8;
                CButtonEx* box = CheckBox(frame, { 65, 207 + 16 * i, 77, 219 + 16 * i }, { .checked = ticked });
                if (i == 4)
                    fifth = box;
            }
            Rules(frame, n,
                kOptionsFoot.Rows(
                    {
                        kOptionsFoot.BlinkingOk(MethodNext(1), { { fifth, Gate::Checked } }),
                        Otherwise(kOptionsFoot.Ok(ShowStep(1))),
                    },
                    1, false));
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(24, 122, 197, 216), MethodNext(1)),
                    PressIn(Xy(24, 99, 333, 353), MethodNext(2)),
                    DoubleClickIn(Xy(227, 326, 441, 488), MethodNext(3)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1620, CTM1620);

} // namespace ctm1620
