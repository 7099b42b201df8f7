// Tools > Folder Options (or the toolbar's button beside the menu), then three option groups set on three
// screens of the dialog, the last confirmed with OK or Apply. The dialog's buttons are drawn without
// WS_CLIPSIBLINGS; Cancel, the close box and an early OK or Apply go back to the folder window.
#include "questions/s12/folder_steps.h"

namespace ctm1611 {

constexpr DialogFoot kOptionsFoot { .ok = Unclipped({ 153, 453, "btn_ok" }),
    .cancel = Unclipped({ 234, 453, "btn_qx" }),
    .apply = Unclipped({ 315, 453, "btn_app" }),
    .close = Xy(372, 392, 17, 37) };

// Two option buttons of the column x 86-100 (x 105-119 indented), a group of their own, the first or the
// second selected.
std::vector<CButtonEx*> Pair(CFrame* frame, int left, std::pair<int, int> first, std::pair<int, int> second, int chosen)
{
    return UncaptionedOptions(frame,
        { { left, first.first, left + 14, first.second }, { left, second.first, left + 14, second.second } }, chosen,
        true);
}

class CTM1611 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, FolderOptionsRows(frame, n, Xy(597, 638, 48, 87)));
            break;
        case 2: {
            const auto b = Pair(frame, 86, { 171, 183 }, { 189, 201 }, 1);
            Pair(frame, 86, { 97, 111 }, { 115, 129 }, 0);
            Pair(frame, 86, { 244, 258 }, { 298, 312 }, 1);
            Rules(frame, n,
                kOptionsFoot.RowsWithApply(
                    { { .on = On::Change, .control = b[0], .when = OnlyChosen(b, 0), .lead = MethodNext(1) } }, 1));
            break;
        }
        case 3: {
            const auto c = Pair(frame, 86, { 245, 255 }, { 298, 310 }, 1);
            Pair(frame, 86, { 171, 183 }, { 189, 201 }, 0);
            Pair(frame, 86, { 97, 111 }, { 115, 129 }, 0);
            Rules(frame, n,
                kOptionsFoot.RowsWithApply(
                    { { .on = On::Change, .control = c[0], .when = OnlyChosen(c, 0), .lead = MethodNext(1) } }, 1));
            break;
        }
        case 4: {
            const auto d = Pair(frame, 105, { 263, 274 }, { 281, 293 }, 0);
            Pair(frame, 86, { 245, 255 }, { 298, 311 }, 0);
            Pair(frame, 86, { 171, 183 }, { 189, 201 }, 0);
            Pair(frame, 86, { 97, 111 }, { 115, 129 }, 0);
            Rules(frame, n,
                {
                    kOptionsFoot.BlinkingOk(MethodNext(1), OnlyChosen(d, 1)),
                    kOptionsFoot.Apply(MethodNext(1), OnlyChosen(d, 1)),
                    kOptionsFoot.Cancel(ShowStep(1)),
                    kOptionsFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1611, CTM1611);

} // namespace ctm1611
