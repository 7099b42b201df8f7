// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1066 {

class CTM1066 : public CFrameMgr { };

STUDIO_QUESTION(1066, CTM1066);

} // namespace ctm1066
