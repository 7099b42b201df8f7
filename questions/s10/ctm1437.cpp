// The General page's history settings of Internet Options: the second of four radios chosen, Move Folder,
// a folder picked in the browser and confirmed, the settings confirmed, No to the question, then OK.
// The settings dialog's OK goes back before the folder is moved.

#include "questions/kit/step_tables.h"
#include "questions/s10/internet_options.h"

namespace ctm1437 {

// Internet Options' history settings, and the folder browser Move Folder opens.
constexpr DialogFoot kSettingsFoot {
    .ok = { 307, 499, "btn_ok1" }, .cancel = { 388, 499, "btn_qx1" }, .close = Xy(449, 469, 178, 198)
};
constexpr DialogFoot kBrowserFoot {
    .ok = { 347, 519, "btn_ok1" }, .cancel = { 428, 519, "btn_qx1" }, .close = Xy(491, 511, 239, 259)
};

class CTM1437 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(230, 422, 232, 281), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(232, 360, 417, 456), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kInternetOptionsFoot.Rows(ClickOn(Blinking({ 384, 347, "btn_set" }), MethodNext(1)), 2));
            break;
        case 4: {
            RadioButton(frame, { 176, 234, 190, 246 });
            CButtonEx* everyVisit = RadioButton(frame, { 176, 254, 190, 267 });
            CButtonEx* automatic = RadioButton(frame, { 176, 272, 190, 285 }, { .checked = true });
            RadioButton(frame, { 176, 293, 190, 306 });
            Rules(frame, n,
                kSettingsFoot.Rows(
                    GatedClickOn(Blinking({ 145, 458, "btn_move" }),
                        { { everyVisit, Gate::Checked }, { automatic, Gate::Unchecked } }, MethodNext(1)),
                    3));
            break;
        }
        case 5: // two clicks in the browser: the drive's box, then the folder
            Rules(frame, n, kBrowserFoot.Rows(PressIn(Xy(231, 247, 348, 362), MethodNext(1)), 4, false));
            break;
        case 6:
            Rules(frame, n, kBrowserFoot.Rows(PressIn(Xy(263, 355, 362, 381), MethodNext(1)), 4, false));
            break;
        case 7:
            Rules(frame, n, kBrowserFoot.Rows(kBrowserFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 8:
            Rules(frame, n, kSettingsFoot.Rows(kSettingsFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 9:
            Rules(frame, n, { ClickOn(Blinking({ 407, 346, "btn_no" }), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, kInternetOptionsFoot.Rows(kInternetOptionsFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1437, CTM1437);

} // namespace ctm1437
