// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1241 {

class CTM1241 : public CFrameMgr { };

STUDIO_QUESTION(1241, CTM1241);

} // namespace ctm1241
