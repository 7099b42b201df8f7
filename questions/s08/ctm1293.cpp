// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1293 {

class CTM1293 : public CFrameMgr { };
STUDIO_QUESTION(1293, CTM1293);

} // namespace ctm1293
