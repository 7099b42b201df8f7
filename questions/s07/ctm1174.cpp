#include "questions/s07/search_options.h"

namespace ctm1174 {

// Search with two options of the pane chosen.
class CTM1174 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildOptionSearchStep(
            *this, n, { { 265, 112 }, { 94, 89 }, Rect(108, 408, 205, 422), Rect(109, 342, 119, 349), { 185, 494 } });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1174, CTM1174);

} // namespace ctm1174
