// View > Choose Details: three entries ticked (one of them ticked already), the list scrolled to its end,
// one more entry ticked and OK, then View > Details.
#include "questions/s12/folder_steps.h"

#include <array>

namespace ctm1479 {

constexpr DialogFoot kDetailsFoot {
    .ok = { 392, 473, "btn_ok1" }, .cancel = { 478, 473, "btn_qx" }, .close = Xy(539, 559, 64, 84)
};

// The list's check boxes, from x 257 to 268, by their top and bottom, in the order they are made.
constexpr std::array<std::pair<int, int>, 15> kBoxes { { { 173, 183 }, { 190, 200 }, { 206, 217 }, { 155, 166 },
    { 223, 234 }, { 240, 251 }, { 257, 268 }, { 274, 285 }, { 291, 302 }, { 308, 319 }, { 325, 336 }, { 342, 353 },
    { 359, 370 }, { 376, 387 }, { 393, 404 } } };

// The list's boxes on frame, the second of them ticked where told.
std::array<CButtonEx*, 15> ListBoxes(CFrame* frame, bool secondTicked)
{
    std::array<CButtonEx*, 15> boxes {};
    for (size_t i = 0; i < kBoxes.size(); ++i)
        boxes[i]
            = CheckBox(frame, { 257, kBoxes[i].first, 268, kBoxes[i].second }, { .checked = secondTicked && i == 1 });
    return boxes;
}

class CTM1479 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n), 10, MethodNext(1))); // 选择详细信息(C)...
            break;
        case 2: {
            const std::array<CButtonEx*, 15> boxes = ListBoxes(frame, true);
            CScrollBarEx* list = ScrollBar(frame, { 449, 154, 464, 410 }, { .max = 3 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { Ticked(boxes[0]), Ticked(boxes[1]), Ticked(boxes[2]), { list, Gate::PosAtLeast, 3 } },
                        .lead = MethodTo(1, 3) },
                    kDetailsFoot.Ok(ShowStep(1)),
                    kDetailsFoot.Cancel(ShowStep(1)),
                    kDetailsFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 3: {
            const std::array<CButtonEx*, 15> boxes = ListBoxes(frame, false);
            Rules(frame, n,
                kDetailsFoot.Rows(
                    {
                        kDetailsFoot.BlinkingOk(MethodNext(1), { Ticked(boxes[4]) }),
                        Otherwise(kDetailsFoot.Ok(ShowStep(1))),
                    },
                    1, false));
            break;
        }
        case 4:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n), 8, MethodNext(1))); // 详细信息(D)
            break;
        }
    }
};

STUDIO_QUESTION(1479, CTM1479);

} // namespace ctm1479
