// Regional and Language Options' Languages tab, Details, Key Settings, the hot key of an entry, its key
// sequence turned on with the key "4", and every dialog confirmed.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1523 {

constexpr DialogFoot kRegionalFoot { { 225, 508, "btn_ok" }, { 306, 508, "btn_qx" }, { 387, 508, "btn_app" },
    Xy(444, 464, 92, 112) };
// Details (Text Services) and Key Settings, each with its close box elsewhere on its last step.
constexpr DialogFoot kServicesFoot { { 215, 509, "btn_ok" }, { 296, 509, "btn_qx" }, {}, Xy(478, 498, 91, 111) };
constexpr DialogFoot kServicesLastFoot { kServicesFoot.ok, kServicesFoot.cancel, {}, Xy(433, 454, 63, 83) };
constexpr DialogFoot kKeysFoot { { 150, 327, "btn_ok" }, { 240, 327, "btn_qx" }, {}, Xy(405, 425, 91, 111) };
constexpr DialogFoot kKeysLastFoot { kKeysFoot.ok, kKeysFoot.cancel, {}, Xy(405, 425, 93, 113) };
constexpr DialogFoot kSequenceFoot { { 380, 334, "btn_ok" }, { 380, 367, "btn_qx" }, {}, Xy(442, 462, 271, 291) };
// The key sequence's dialog once the sequence is on: its OK the picture "btn_ok1".
constexpr DialogFoot kSequenceOnFoot { { 380, 334, "btn_ok1" }, kSequenceFoot.cancel, {}, kSequenceFoot.close };

class CTM1523 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(237, 359, 373, 409), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(
                frame, n, kRegionalFoot.Rows({ ClickOn(Blinking({ 138, 124, "btn_lang" }), MethodNext(1)) }, 1));
            break;
        case 3:
            UnclippedRules(
                frame, n, kRegionalFoot.Rows({ ClickOn(Blinking({ 350, 195, "btn_xxxx" }), MethodNext(1)) }, 1));
            break;
        case 4:
            UnclippedRules(
                frame, n, kServicesFoot.Rows({ ClickOn(Blinking({ 196, 427, "btn_jsz" }), MethodNext(1)) }, 3));
            break;
        case 5:
            UnclippedRules(frame, n, kKeysFoot.Rows({ PressIn(Xy(73, 388, 246, 264), MethodNext(1)) }, 4));
            break;
        case 6: // another entry of the list goes back to it unselected
            UnclippedRules(frame, n,
                kKeysFoot.Rows(
                    {
                        ClickOn(Blinking({ 279, 287, "btn_ggajsx" }), MethodNext(1)),
                        PressOffBand(Xy(71, 388, 202, 264), Xy(72, 388, 243, 264), 5),
                    },
                    4));
            break;
        case 7: { // the box ticked by the click leads on; unticked, nothing
            CButtonEx* sequence = CheckBox(frame, { 87, 322, 97, 331 });
            UnclippedRules(frame, n, kSequenceFoot.Rows({ ClickLeavingChecked(sequence, MethodNext(1)) }, 6));
            break;
        }
        case 8: { // OK reads the key; the box's label goes back to the box
            CComboBox_Ex* key = Combo(frame, { 280, 347, 346, 512 },
                { .items = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "~", "抑音符" }, .selected = 0 });
            UnclippedRules(frame, n,
                {
                    kSequenceOnFoot.BlinkingOk(MethodNext(1), { { key, Gate::Selected, 4 } }),
                    kSequenceOnFoot.Cancel(ShowStep(6)),
                    kSequenceOnFoot.Close(ShowStep(6)),
                    PressIn(Xy(87, 194, 320, 334), ShowStep(7)),
                });
            break;
        }
        case 9:
            UnclippedRules(frame, n, Confirming(kKeysLastFoot, 4));
            break;
        case 10:
            UnclippedRules(frame, n, Confirming(kServicesLastFoot, 3));
            break;
        case 11:
            UnclippedRules(frame, n, Confirming(kRegionalFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1523, CTM1523);

} // namespace ctm1523
