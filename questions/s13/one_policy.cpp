/*
 * Builds the six steps of one policy question from places held by reference, so the
 * OnePolicyPlaces passed in must outlive the object.
 */
#include "questions/s13/one_policy.h"

void COnePolicy::BuildStep(int n)
{
    CFrame* frame = StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, { { .on = On::Press, .area = { m_places.label, m_places.box }, .lead = MethodNext(1) } });
        break;
    case 2:
        Rules(frame, n, { PressIn(m_places.branch, MethodNext(1)), DoubleClickIn(m_places.folder, MethodNext(2)) },
            kSingleOrDouble);
        break;
    case 3:
        // A single click goes to step 4, where the row's menu or a double-click opens the dialog;
        // a double-click here skips straight to step 5.
        Rules(frame, n, { PressIn(m_places.setting, MethodNext(1)), DoubleClickIn(m_places.setting, MethodTo(2, 5)) },
            kSingleOrDouble);
        break;
    case 4:
        Rules(frame, n, SettingRowRows(m_places.row, MethodNext(1), MethodTo(2, 5)));
        break;
    case 5:
        Rules(frame, n, PolicyDialogRows(frame, 4, Xy(583, 604, 64, 84)));
        break;
    case 6:
        Rules(frame, n, { PressIn(m_places.done, MethodNext(1)) });
        break;
    }
}
