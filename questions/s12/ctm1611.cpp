// Tools > Folder Options (or the toolbar's button beside the menu), then three option groups set on three
// screens of the dialog, the last confirmed with OK or Apply. The dialog's buttons are drawn without
// WS_CLIPSIBLINGS; Cancel, the close box and an early OK or Apply go back to the folder window.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kClose = Xy(372, 392, 17, 37);

// Two option buttons of the column x 86-100 (x 105-119 indented), a group of their own, the first or the
// second selected.
std::vector<CButtonEx*> Pair(CFrame* frame, int left, std::pair<int, int> first, std::pair<int, int> second, int chosen)
{
    return UncaptionedOptions(frame,
        { { left, first.first, left + 14, first.second }, { left, second.first, left + 14, second.second } }, chosen,
        true);
}

// The dialog's OK, Cancel and Apply and its close box, each going back to the folder window.
std::vector<Rule> WayBack(std::vector<Rule> rows)
{
    Append(rows,
        { ClickOn(Unclipped({ 153, 453, "btn_ok" }), ShowStep(1)),
            ClickOn(Unclipped({ 234, 453, "btn_qx" }), ShowStep(1)),
            ClickOn(Unclipped({ 315, 453, "btn_app" }), ShowStep(1)), PressIn(kClose, ShowStep(1)) });
    return rows;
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
                WayBack({ { .on = On::Change, .control = b[0], .when = OnlyChosen(b, 0), .lead = MethodNext(1) } }));
            break;
        }
        case 3: {
            const auto c = Pair(frame, 86, { 245, 255 }, { 298, 310 }, 1);
            Pair(frame, 86, { 171, 183 }, { 189, 201 }, 0);
            Pair(frame, 86, { 97, 111 }, { 115, 129 }, 0);
            Rules(frame, n,
                WayBack({ { .on = On::Change, .control = c[0], .when = OnlyChosen(c, 0), .lead = MethodNext(1) } }));
            break;
        }
        case 4: {
            const auto d = Pair(frame, 105, { 263, 274 }, { 281, 293 }, 0);
            Pair(frame, 86, { 245, 255 }, { 298, 311 }, 0);
            Pair(frame, 86, { 171, 183 }, { 189, 201 }, 0);
            Pair(frame, 86, { 97, 111 }, { 115, 129 }, 0);
            Rules(frame, n,
                {
                    GatedClickOn(Unclipped(Blinking({ 153, 453, "btn_ok" })), OnlyChosen(d, 1), MethodNext(1)),
                    GatedClickOn(Unclipped({ 315, 453, "btn_app" }), OnlyChosen(d, 1), MethodNext(1)),
                    ClickOn(Unclipped({ 234, 453, "btn_qx" }), ShowStep(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1611, CTM1611);
