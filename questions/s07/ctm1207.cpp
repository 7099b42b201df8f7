#include "questions/s07/summary_field.h"

namespace ctm1207 {

// Type the name "tavrin", in any letter case, into a field of the file's Summary page and press OK.
class CTM1207 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSummaryFieldStep(*this, n,
            { .item = Rect(378, 334, 432, 395),
                .tab = { 504, 130 },
                .foot = { { 519, 537, "btn_ok" }, { 600, 537, "btn_qx" }, {}, Rect(736, 97, 758, 118) },
                .field = { 486, 218, 741, 234 },
                .value = "tavrin",
                .fold = Fold::Lower });
    }

    CEditEx* m_pFieldEdit { nullptr };
};
STUDIO_QUESTION(1207, CTM1207);

} // namespace ctm1207
