// The General page's history settings of Internet Options: the second of four radios chosen, Move Folder,
// a folder picked in the browser and confirmed, the settings confirmed, No to the question, then OK.
// The settings dialog's OK goes back before the folder is moved.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 274, 537, "btn_ok" };
constexpr HotSpotAt kCancel { 355, 537, "btn_qx" };
constexpr HotSpotAt kSettingsOk { 307, 499, "btn_ok1" };
constexpr HotSpotAt kSettingsCancel { 388, 499, "btn_qx1" };
constexpr HotSpotAt kBrowserCancel { 428, 519, "btn_qx1" };
constexpr Box kOptionsClose = Xy(493, 513, 119, 139);
constexpr Box kSettingsClose = Xy(449, 469, 178, 198);
constexpr Box kBrowserClose = Xy(491, 511, 239, 259);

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
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 384, 347, "btn_set" }), MethodNext(1)),
                    ClickOn(kOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kOptionsClose, ShowStep(2)),
                });
            break;
        case 4: {
            RadioButton(frame, { 176, 234, 190, 246 });
            CButtonEx* everyVisit = RadioButton(frame, { 176, 254, 190, 267 });
            CButtonEx* automatic = RadioButton(frame, { 176, 272, 190, 285 }, { .checked = true });
            RadioButton(frame, { 176, 293, 190, 306 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 145, 458, "btn_move" }),
                        { { everyVisit, Gate::Checked }, { automatic, Gate::Unchecked } }, MethodNext(1)),
                    ClickOn(kSettingsOk, ShowStep(3)),
                    ClickOn(kSettingsCancel, ShowStep(3)),
                    PressIn(kSettingsClose, ShowStep(3)),
                });
            break;
        }
        case 5: // two clicks in the browser: the drive's box, then the folder
            Rules(frame, n,
                {
                    PressIn(Xy(231, 247, 348, 362), MethodNext(1)),
                    ClickOn(kBrowserCancel, ShowStep(4)),
                    PressIn(kBrowserClose, ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(263, 355, 362, 381), MethodNext(1)),
                    ClickOn(kBrowserCancel, ShowStep(4)),
                    PressIn(kBrowserClose, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 347, 519, "btn_ok1" }), MethodNext(1)),
                    ClickOn(kBrowserCancel, ShowStep(4)),
                    PressIn(kBrowserClose, ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kSettingsOk), MethodNext(1)),
                    ClickOn(kSettingsCancel, ShowStep(3)),
                    PressIn(kSettingsClose, ShowStep(3)),
                });
            break;
        case 9:
            Rules(frame, n, { ClickOn(Blinking({ 407, 346, "btn_no" }), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk), MethodNext(1)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kOptionsClose, ShowStep(2)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1437, CTM1437);
