#include "questions/s08/delete_task.h"

namespace ctm1300 {

// The delete task of User Accounts on another entry, with Delete alone.
class CTM1300 : public CUserAccountsDeleteTask {
public:
    CTM1300()
        : CUserAccountsDeleteTask(Xy(505, 624, 386, 434), false)
    {
    }
};
STUDIO_QUESTION(1300, CTM1300);

} // namespace ctm1300
