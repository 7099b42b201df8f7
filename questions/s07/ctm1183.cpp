/*
 * Builds a six-step exercise that closes a window, opens two levels of folders and renames a
 * folder. BuildStep attaches to each step's frame the rows that lead on from it; where a step can
 * be done in several ways, each row carries its own method number. Steps 4 and 5 work on the same
 * rectangle, first to select the folder and then to start the rename that step 6 finishes in an
 * edit field.
 */
#include "questions/kit/context_menus.h"
#include "questions/kit/explorer_rows.h"

namespace ctm1183 {

// Close the open window, open the drive from the desktop and the folder in its window, select the folder
// "字体" and rename it "ziti".
class CTM1183 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            m_pMenuBar = MakeMenuBar(frame, 93, 91, MenuBarOf<CTM1183>);
            // Method numbers name the way taken, not the row's position: the close button is the
            // first row but method 2, while the File menu row added after it is method 1.
            std::vector<Rule> rows { ClickOn({ 686, 63, "btn_close", true }, MethodNext(2)) };
            Append(rows, FileItemRows(m_pMenuBar, 6, MethodNext(1))); // 关闭
            rows.push_back(RightClickIn(Rect(190, 570, 352, 596), WindowMenu(32792 /* 关闭(&C) */), MethodNext(4)));
            rows.push_back(RightClickIn(Rect(83, 58, 638, 87), WindowMenu(32792), MethodNext(3)));
            rows.push_back(KeyPress(VK_F4, kAlt, MethodNext(5)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    RightClickIn(Rect(10, 82, 67, 134), { 187, { 32794 /* 打开(O) */ } }, MethodTo(2, 3)),
                    DoubleClickIn(Rect(12, 84, 63, 130), MethodNext(1)),
                });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Rect(312, 319, 440, 341), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(kFolder, MethodNext(1)) });
            break;
        case 5:
            // MethodTo(2, 6) names its target step outright, and from step 5 that is the same step
            // the two MethodNext rows reach.
            Rules(frame, n,
                {
                    RightClickIn(kFolder, FileIconMenu(32932 /* 重命名(&M) */, kMenuAbove), MethodTo(2, 6)),
                    PressIn(kFolder, MethodNext(1)), // a second click on the selected folder
                    KeyPress(VK_F2, kKeyDown, MethodNext(3)),
                });
            break;
        case 6:
            m_pNameEdit = NameEdit(frame, { 320, 368, 346, 381 }, "字体");
            // Fold::Lower ignores letter case, so "ZITI" passes as well.
            Rules(frame, n, NameTyped(m_pNameEdit, Fold::Lower, "ziti"));
            break;
        }
    }

    static constexpr Box kFolder = Rect(316, 338, 345, 377);
    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1183, CTM1183);

} // namespace ctm1183
