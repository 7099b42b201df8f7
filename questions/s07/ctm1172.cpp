#include "questions/s07/search_options.h"

namespace ctm1172 {

// Search with two options of the pane chosen.
class CTM1172 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildOptionSearchStep(
            *this, n, { { 246, 141 }, { 101, 118 }, Rect(114, 439, 246, 452), Rect(116, 444, 127, 455), { 192, 519 } });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1172, CTM1172);

} // namespace ctm1172
