#include "questions/kit/explorer_rows.h"

namespace ctm1191 {

// Move the selected item into another folder, from the toolbar's Move To button or Edit > Move To Folder;
// the dialog's close box, Cancel and Move pressed too early go back.
class CTM1191 : public CFrameMgr {
public:
    static constexpr FolderDialog kDialog { "btn_move", { 390, 409 }, { 471, 409 }, Rect(536, 129, 557, 150), 2 };

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(297, 185, 347, 238), MethodNext(1)) });
            break;
        case 2: {
            m_pMenuBar = MakeMenuBar(frame, 93, 89, MenuBarOf<CTM1191>);
            std::vector<Rule> rows { ClickOn({ 513, 112, "btn_move1", true, "移至" }, MethodNext(2)) };
            Append(rows, EditItemRows(m_pMenuBar, 7, MethodNext(1)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, FolderDialogChoiceRows(kDialog, Rect(320, 334, 368, 348)));
            break;
        case 4:
            Rules(frame, n, FolderDialogFinishRows(kDialog));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1191, CTM1191);

} // namespace ctm1191
