#include "questions/s08/delete_task.h"

namespace ctm1299 {

// The delete task of User Accounts, with Cancel beside Delete.
class CTM1299 : public CUserAccountsDeleteTask {
public:
    CTM1299()
        : CUserAccountsDeleteTask(Xy(282, 412, 455, 505), true)
    {
    }
};
STUDIO_QUESTION(1299, CTM1299);

} // namespace ctm1299
