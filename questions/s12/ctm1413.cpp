// A folder's picture: File > Properties, the Customize page (or "属性(&R)" of the folder's context menu),
// Choose Picture, up one level in the file dialog, a folder opened and a picture chosen, then OK or Apply.
// The file dialog's folder list takes a double-click on the folder that holds the picture: without it no
// way led from the folder list on to the picture. The last screen, after OK or Apply, takes nothing: its
// dialog's close box would send the finished question back to the Customize page, to be finished and
// counted a second time.
#include "questions/s12/folder_steps.h"

namespace ctm1413 {

constexpr Box kPropertiesClose = Xy(362, 383, 34, 55);
// The folder's Properties, and the file dialog with Open in OK's place.
constexpr DialogFoot kPropertiesFoot { { 144, 450, "btn_ok" }, { 225, 450, "btn_qx" }, { 306, 450, "btn_app" } };
constexpr DialogFoot kFileFoot { { 504, 416, "btn_open" }, { 504, 443, "btn_qx1" }, {}, Xy(561, 581, 64, 85) };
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
                    kPropertiesFoot.Ok(ShowStep(2)),
                    kPropertiesFoot.Cancel(ShowStep(2)),
                    RightClickIn(Xy(58, 138, 405, 426), MenuChoice { 269, { 32788 /* 属性(&R) */ } }, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 57, 278, "btn_select" }), MethodNext(1)),
                    kPropertiesFoot.Ok(ShowStep(2)),
                    kPropertiesFoot.Cancel(ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 4: // Open and Cancel stay on the step
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 424, 97, "btn_up" }), MethodNext(1)),
                    kFileFoot.Ok(ShowStep(4)),
                    kFileFoot.Cancel(ShowStep(4)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    kFileFoot.Ok(ShowStep(4)), kFileFoot.Cancel(ShowStep(4)), kFileFoot.Close(ShowStep(4)),
                    DoubleClickIn(kPictures, MethodNext(1)), // the folder
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    kFileFoot.BlinkingOk(MethodNext(1)),
                    kFileFoot.Cancel(ShowStep(4)),
                    PressIn(kPictures, MethodNext(1)),
                    kFileFoot.Close(ShowStep(4)),
                });
            break;
        case 7: {
            std::vector<Rule> rows = OkAndApplyConfirm(kPropertiesFoot, 2);
            rows.push_back(kFileFoot.Close(ShowStep(4)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1413, CTM1413);

} // namespace ctm1413
