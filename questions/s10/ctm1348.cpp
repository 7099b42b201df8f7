// A secure site added to the Trusted sites zone: the Security tab, the zone, Sites, the address typed
// (any letter case, nothing trimmed) and Add.

#include "questions/kit/step_tables.h"

namespace ctm1348 {

class CTM1348 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 126, 121, "btn_safe" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[254,305]", "[181,233]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 350, 251, "btn_zhandian" }), MethodNext(1)) });
            break;
        case 4: {
            CEditEx* address = TableEdit(frame, { 88, 230, 349, 244 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 363, 227, "btn_add" }),
                    { TextGate(address, { "https://www.example.com" }, Fold::Lower) }, MethodNext(1)) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1348, CTM1348);

} // namespace ctm1348
