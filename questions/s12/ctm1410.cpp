// A question of screens and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1410 {

class CTM1410 : public CFrameMgr { };

STUDIO_QUESTION(1410, CTM1410);

} // namespace ctm1410
