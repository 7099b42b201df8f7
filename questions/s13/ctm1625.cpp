// A policy question of screens and hints alone: nothing on its steps acts, and only a demonstration moves
// it.
#include "engine/question_kit.h"

namespace ctm1625 {

class CTM1625 : public CFrameMgr { };

STUDIO_QUESTION(1625, CTM1625);

} // namespace ctm1625
