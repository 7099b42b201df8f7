#include "questions/s07/attribute_step.h"

namespace ctm1202 {

// Open the file's Properties from its context menu, clear the attribute and press OK.
class CTM1202 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildAttributeStep(*this, n, { .item = Rect(380, 479, 432, 525), .tick = false, .ok = { 529, 537 } });
    }

    CButtonEx* m_pAttribute { nullptr };
};
STUDIO_QUESTION(1202, CTM1202);

} // namespace ctm1202
