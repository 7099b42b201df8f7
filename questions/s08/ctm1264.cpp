// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1264 {

class CTM1264 : public CFrameMgr { };
STUDIO_QUESTION(1264, CTM1264);

} // namespace ctm1264
