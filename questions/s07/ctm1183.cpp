#include "questions/s05/context_menus.h"
#include "questions/s07/explorer_rows.h"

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
            std::vector<Rule> rows { ClickOn({ 686, 63, "btn_close", true }, Next(2)) };
            Append(rows, FileItemRows(m_pMenuBar, 6, Next(1))); // 关闭
            rows.push_back(RightClickIn(Rect(190, 570, 352, 596), WindowMenu(32792 /* 关闭(&C) */), Next(4)));
            rows.push_back(RightClickIn(Rect(83, 58, 638, 87), WindowMenu(32792), Next(3)));
            rows.push_back(KeyPress(VK_F4, kAlt, Next(5)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    RightClickIn(Rect(10, 82, 67, 134), { 187, { 32794 /* 打开(O) */ } }, To(2, 3)),
                    DoubleClickIn(Rect(12, 84, 63, 130), Next(1)),
                });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Rect(312, 319, 440, 341), Next(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(kFolder, Next(1)) });
            break;
        case 5:
            Rules(frame, n,
                {
                    RightClickIn(kFolder, FileIconMenu(32932 /* 重命名(&M) */, kMenuAbove), To(2, 6)),
                    PressIn(kFolder, Next(1)), // a second click on the selected folder
                    KeyPress(VK_F2, 0, Next(3)),
                });
            break;
        case 6:
            m_pNameEdit = NameEdit(frame, { 320, 368, 346, 381 }, "字体");
            Rules(frame, n, NameTyped(m_pNameEdit, Fold::Lower, "ziti"));
            break;
        }
    }

    static constexpr Box kFolder = Rect(316, 338, 345, 377);
    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1183, CTM1183);
