// A question of screens and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1414 {

class CTM1414 : public CFrameMgr { };

STUDIO_QUESTION(1414, CTM1414);

} // namespace ctm1414
