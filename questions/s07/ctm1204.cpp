#include "questions/s07/summary_field.h"

namespace ctm1204 {

// Type "生日快乐" into a field of the file's Summary page and press OK.
class CTM1204 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSummaryFieldStep(*this, n,
            { .item = Rect(531, 331, 583, 391),
                .tab = { 494, 130 },
                .foot = { { 556, 537, "btn_ok" }, { 637, 537, "btn_qx" }, {}, Rect(774, 97, 795, 118) },
                .field = { 524, 190, 777, 205 },
                .value = "生日快乐",
                .fold = Fold::Exact });
    }

    CEditEx* m_pFieldEdit { nullptr };
};
STUDIO_QUESTION(1204, CTM1204);

} // namespace ctm1204
