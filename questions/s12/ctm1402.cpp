// Search from the Start menu: the pattern "考试*", "浏览..." in the look-in list and a folder picked there, the
// search, then "还原(E)" from the context menu of two found items. Its buttons are drawn without
// WS_CLIPSIBLINGS.
#include "questions/s12/search_pane.h"

namespace ctm1402 {

constexpr DialogFoot kBrowseFoot { .ok = Unclipped({ 389, 409, "btn_ok" }),
    .cancel = Unclipped({ 470, 409, "btn_qx" }),
    .close = Xy(535, 556, 130, 151) };

class CTM1402 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            Rules(frame, n, { StartMenuItem(frame, menu, kSearch, MethodTo(1, 2)) });
            break;
        }
        case 2:
            Rules(frame, n,
                LookInRows(frame, "考试*",
                    { "我的文档", "图片收藏", "我的音乐", "桌面", "我的电脑", "本地硬盘(C:)", "My Documents",
                        "共享文档", "3.5 软盘(A:)", "本地磁盘(A:)", "DVD-RAM 驱动器(D:)", "浏览..." },
                    11));
            break;
        case 3:
            Rules(frame, n, kBrowseFoot.Rows(PressIn(Xy(280, 340, 280, 300), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 5:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 101, 482, "btn_search" })), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(205, 302, 131, 150), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { RestoreFromMenu(Xy(206, 304, 130, 150), 8) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(205, 301, 147, 167), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n, { RestoreFromMenu(Xy(206, 306, 148, 168), 10) });
            break;
        }
    }

private:
    // "还原(E)" of the found item's menu 204, whose "属性(R)" is bold.
    static Rule RestoreFromMenu(Box item, int next)
    {
        return RightClickIn(
            item, MenuChoice { 204, { 32997 }, kMenuBelow, { { MenuEdit::Default, 32788 } } }, MethodTo(1, next));
    }
};

STUDIO_QUESTION(1402, CTM1402);

} // namespace ctm1402
