// Tools > Folder Options, the page of the search settings, its first and sixth boxes ticked and confirmed;
// every way out of the dialog goes back to the folder window.
#include "questions/s12/folder_steps.h"

namespace ctm1610 {

constexpr DialogFoot kOptionsFoot { { 158, 458, "btn_ok" }, { 239, 458, "btn_qx" }, {}, Xy(377, 397, 22, 42) };
// On the search settings' page the OK is drawn without WS_CLIPSIBLINGS.
constexpr DialogFoot kSearchFoot { Unclipped({ 158, 458, "btn_ok" }), kOptionsFoot.cancel, {}, kOptionsFoot.close };

class CTM1610 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_FolderMain* bar = FolderBar(frame, n, 15, 32);
            frame->LayoutChildren();
            Rules(frame, n, ToolsItemRows(bar, 4, MethodNext(1))); // 文件夹选项(O)...
            break;
        }
        case 2:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 54, 77, "btn_cha" }), MethodTo(1, 3)), 1));
            break;
        case 3: {
            std::vector<CButtonEx*> boxes;
            for (auto [top, ticked] : { std::pair { 212, false }, { 228, true }, { 244, true }, { 260, false },
                     { 276, true }, { 340, false }, { 356, true } })
                boxes.push_back(UncaptionedCheckBox(frame, { 70, top, 82, top + 12 }, ticked));
            Rules(frame, n,
                kSearchFoot.Rows(
                    {
                        kSearchFoot.BlinkingOk(MethodNext(1), { Ticked(boxes[0]), Ticked(boxes[5]) }),
                        Otherwise(kSearchFoot.Ok(ShowStep(1))),
                    },
                    1, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1610, CTM1610);

} // namespace ctm1610
