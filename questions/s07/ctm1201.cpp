#include "questions/s07/attribute_step.h"

namespace ctm1201 {

// Open the file's Properties from its context menu, tick the attribute and press OK.
class CTM1201 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildAttributeStep(*this, n, { .item = Rect(385, 481, 430, 524), .tick = true, .ok = { 531, 537 } });
    }

    CButtonEx* m_pAttribute { nullptr };
};
STUDIO_QUESTION(1201, CTM1201);

} // namespace ctm1201
