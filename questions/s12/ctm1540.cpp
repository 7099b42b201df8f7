// View > Choose Details: the first four details ticked and the fifth cleared, confirmed; then the icons
// arranged by type (View > Arrange Icons By, or the background's context menu). Its dialog buttons are
// drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1540 {

// The tops and bottoms of the fifteen detail boxes, from the top.
constexpr std::pair<int, int> kDetailRows[]
    = { { 156, 166 }, { 173, 183 }, { 190, 200 }, { 207, 217 }, { 224, 234 }, { 240, 251 }, { 257, 268 }, { 274, 285 },
          { 291, 302 }, { 308, 319 }, { 325, 336 }, { 342, 353 }, { 359, 370 }, { 376, 387 }, { 393, 404 } };

constexpr DialogFoot kDetailsFoot {
    .ok = Unclipped({ 392, 473, "btn_ok" }), .cancel = Unclipped({ 478, 473, "btn_qx" }), .close = Xy(538, 559, 64, 85)
};

class CTM1540 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n, 2, 28), 10, MethodNext(1))); // 选择详细信息(C)...
            break;
        case 2: {
            std::vector<CButtonEx*> boxes;
            for (auto [top, bottom] : kDetailRows) {
                const bool ticked = boxes.size() == 0 || boxes.size() == 2 || boxes.size() == 4;
                boxes.push_back(CheckBox(frame, { 257, top, 268, bottom }, { .checked = ticked }));
            }
            Rules(frame, n,
                kDetailsFoot.Rows(
                    kDetailsFoot.BlinkingOk(MethodNext(1),
                        { Ticked(boxes[0]), Ticked(boxes[1]), Ticked(boxes[2]), Ticked(boxes[3]), Clear(boxes[4]) }),
                    1, false));
            break;
        }
        case 3:
            Rules(frame, n,
                ArrangeIconsRows(FolderBar(frame, n, 2, 28), 3, Xy(211, 797, 350, 568),
                    MenuChoice { 149, { 32816 /* 类型(&T) */ } }));
            break;
        }
    }
};

STUDIO_QUESTION(1540, CTM1540);

} // namespace ctm1540
