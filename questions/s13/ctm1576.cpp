// Task Manager: opened from the taskbar's menu, File > New Task, the program's path "e:\qnd_xp.exe" typed
// (OK jumps to the task list) or found with Browse in a file dialog, then the new task selected and ended.
#include "questions/kit/kit.h"

namespace ctm1576 {

// Run (its OK the picture "btn_ok1" while the path is typed), and the file dialog Browse opens, Open in OK's
// place.
constexpr DialogFoot kRunFoot { { 148, 196, "btn_ok" }, { 229, 196, "btn_qx" }, {}, Xy(369, 389, 56, 78) };
constexpr DialogFoot kRunTypingFoot { { 148, 196, "btn_ok1" }, kRunFoot.cancel, {}, kRunFoot.close };
constexpr HotSpotAt kBrowse { 310, 196, "btn_liulan", true };
constexpr DialogFoot kFileFoot { { 530, 439, "btn_open" }, { 530, 466, "btn_qx" }, {}, Xy(587, 608, 87, 108) };

// A step of the file dialog before its file is chosen: Open goes back to Run, press leads on, Cancel and the
// close box go back to Run.
std::vector<Rule> FileStep(Rule press)
{
    return { kFileFoot.Ok(ShowStep(3)), std::move(press), kFileFoot.Cancel(ShowStep(3)), kFileFoot.Close(ShowStep(3)) };
}

class CTM1576 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { RightMenuIn(Xy(339, 603, 571, 598), 137, kMenuAbove, 32786, MethodTo(1, 2)) }; // 任务管理器(K)
            break;
        case 2:
            rows = { MenuTitleAt({ 49, 33, "btn_file", true }, Xy(47, 99, 31, 51), 203, { 49, 52 }, 33001,
                MethodTo(1, 3)) }; // 新建任务(运行...)(N)
            break;
        case 3: { // the path is read by OK
            CEditEx* path = Edit(frame, { 119, 143, 364, 158 }, { .style = kEditPlain });
            rows = { kRunTypingFoot.BlinkingOk(MethodTo(1, 9), { TextGate(path, { "e:\\qnd_xp.exe" }, Fold::Lower) }),
                ClickOn(kBrowse, MethodNext(2)), kRunTypingFoot.Cancel(ShowStep(2)),
                kRunTypingFoot.Close(ShowStep(2)) };
            break;
        }
        case 4:
            rows = FileStep(PressIn(Xy(154, 415, 119, 141), MethodNext(1)));
            break;
        case 5:
            rows = FileStep(PressIn(Xy(173, 266, 254, 270), MethodNext(1)));
            break;
        case 6:
            rows = FileStep(PressIn(Xy(155, 235, 249, 270), MethodNext(1)));
            break;
        case 7:
            rows = kFileFoot.Rows(kFileFoot.BlinkingOk(MethodNext(1)), 3, false);
            break;
        case 8: // the dialog again with the path filled in
            rows = { kRunFoot.Cancel(ShowStep(2)), kRunFoot.Close(ShowStep(2)), kRunFoot.BlinkingOk(MethodNext(1)),
                ClickOn(Unblinking(kBrowse), ShowStep(4)) };
            break;
        case 9:
            rows = { PressIn(Xy(72, 192, 113, 132), MethodNext(1)) };
            break;
        case 10:
            rows = { ClickOn(Blinking({ 176, 360, "btn_end" }), MethodNext(1)) };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }

private:
    static constexpr HotSpotAt Unblinking(HotSpotAt at)
    {
        at.blink = false;
        return at;
    }
};

STUDIO_QUESTION(1576, CTM1576);

} // namespace ctm1576
