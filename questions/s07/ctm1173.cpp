#include "questions/s07/search_options.h"

namespace ctm1173 {

// Search with two options of the pane chosen.
class CTM1173 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildOptionSearchStep(
            *this, n, { { 265, 112 }, { 94, 89 }, Rect(108, 432, 152, 443), Rect(110, 419, 119, 429), { 185, 493 } });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1173, CTM1173);

} // namespace ctm1173
