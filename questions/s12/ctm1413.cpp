// A folder's picture: File > Properties, the Customize page (or "属性(&R)" of the folder's context menu),
// Choose Picture, up one level in the file dialog, a folder opened and a picture chosen, then OK or Apply.
// The file dialog's folder list takes a double-click on the folder that holds the picture: without it no
// way led from the folder list on to the picture. The last screen, after OK or Apply, takes nothing: its
// dialog's close box would send the finished question back to the Customize page, to be finished and
// counted a second time.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(362, 383, 34, 55);
constexpr Box kBrowseClose = Xy(561, 581, 64, 85);
constexpr Box kPictures = Xy(130, 197, 344, 365);

class CTM1413 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, FileItemRows(FolderBar(frame, n), 5, MethodNext(1))); // 属性(R)
            break;
        case 2: // OK and Cancel stay on the step
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 129, 66, "btn_dingyi" }), MethodNext(1)),
                    ClickOn({ 144, 450, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 225, 450, "btn_qx" }, ShowStep(2)),
                    RightClickIn(Xy(58, 138, 405, 426), MenuChoice { 269, { 32788 /* 属性(&R) */ } }, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 57, 278, "btn_select" }), MethodNext(1)),
                    ClickOn({ 144, 450, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 225, 450, "btn_qx" }, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 4: // Open and Cancel stay on the step
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 424, 97, "btn_up" }), MethodNext(1)),
                    ClickOn({ 504, 416, "btn_open" }, ShowStep(4)),
                    ClickOn({ 504, 443, "btn_qx1" }, ShowStep(4)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn({ 504, 416, "btn_open" }, ShowStep(4)), ClickOn({ 504, 443, "btn_qx1" }, ShowStep(4)),
                    PressIn(kBrowseClose, ShowStep(4)), DoubleClickIn(kPictures, MethodNext(1)), // the folder
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 504, 416, "btn_open" }), MethodNext(1)),
                    ClickOn({ 504, 443, "btn_qx1" }, ShowStep(4)),
                    PressIn(kPictures, MethodNext(1)),
                    PressIn(kBrowseClose, ShowStep(4)),
                });
            break;
        case 7: {
            std::vector<Rule> rows = OkCancelApply(144, 450, 2);
            rows.push_back(PressIn(kBrowseClose, ShowStep(4)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1413, CTM1413);
