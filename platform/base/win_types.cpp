/*
 * Intersects and joins rectangles; an empty result is all zeros and answers FALSE.
 */
#include "platform/base/win_types.h"

#include <algorithm>

BOOL IntersectRect(RECT& out, const RECT& a, const RECT& b)
{
    // Built apart, so out may be an input. Lefts 0 and 10 with rights 10 and 20 give 10 to 10:
    // empty.
    RECT r { std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom) };
    if (IsRectEmpty(r)) {
        out = RECT {};
        return FALSE;
    }
    out = r;
    return TRUE;
}

BOOL UnionRect(RECT& out, const RECT& a, const RECT& b)
{
    // An empty rectangle adds nothing, wherever its corner lies.
    if (IsRectEmpty(a)) {
        out = b;
    } else if (IsRectEmpty(b)) {
        out = a;
    } else {
        out = RECT { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom) };
    }
    if (IsRectEmpty(out)) {
        out = RECT {};
        return FALSE;
    }
    return TRUE;
}
