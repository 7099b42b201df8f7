// A folder "examine" made on the desktop and opened, then a WinRAR archive made in it and named
// "examinadpaper.rar". Enter takes the archive's name in any case of its letters and shows one more
// screen; a press on the folder's area takes it only as typed and skips that screen.
#include "questions/kit/folder_question.h"
#include "questions/s12/folder_steps.h"

namespace ctm1601 {

constexpr Box kFolderArea = Xy(210, 799, 112, 568);

class CTM1601 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(Xy(0, 799, 0, 570), MenuChoice { 154, { 32825 /* 文件夹(&F) */ } }, MethodTo(1, 2)) });
            break;
        case 2: {
            CEditEx* name = Edit(frame, { 169, 362, 232, 375 }, { .text = "新建文件夹", .style = kEditPlain });
            const Gate typed = Reads(name, "examine");
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
                    { .on = On::Press, .area = { Xy(0, 799, 0, 570) }, .when = { typed }, .lead = MethodNext(1) },
                });
            break;
        }
        case 3:
            Rules(frame, n,
                {
                    RightClickIn(Xy(176, 225, 329, 377), MenuChoice { 225, { 32794 /* 打开(&O) */ } }, MethodNext(1)),
                    DoubleClickIn(Xy(175, 225, 329, 378), MethodNext(2)),
                    KeyPress(VK_RETURN, 0, MethodNext(3)),
                });
            break;
        case 4: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            std::vector<Rule> rows = FileNewItemRows(bar, 6, MethodNext(1)); // WinRAR 压缩文件
            ShowItemAs(bar->m_pItemFile01_06, "menu_foldermain\\btn_file_01_06_ck");
            frame->LayoutChildren();
            rows.push_back(RightClickIn(
                Xy(209, 797, 111, 567), MenuChoice { 306, { 34034 /* WinRAR 压缩文件 */ } }, MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 5: {
            CEditEx* name
                = Edit(frame, { 218, 153, 359, 170 }, { .text = "新建 WinRAR压缩文件.rar", .style = kEditPlain });
            Rules(frame, n,
                {
                    { .on = On::Key,
                        .key = VK_RETURN,
                        .when = { TextGate(name, { "examinadpaper.rar", "examinadpaper" }, Fold::Lower) },
                        .lead = MethodNext(2) },
                    { .on = On::Press,
                        .area = { kFolderArea },
                        .when = { TextGate(name, { "examinadpaper.rar", "examinadpaper" }) },
                        .lead = MethodTo(1, 7) },
                });
            break;
        }
        case 6:
            Rules(frame, n, { PressIn(kFolderArea, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1601, CTM1601);

} // namespace ctm1601
