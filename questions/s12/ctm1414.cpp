// A question of screens and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace {

class CTM1414 : public CFrameMgr { };

} // namespace

STUDIO_QUESTION(1414, CTM1414);
