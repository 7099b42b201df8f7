#pragma once
// Where the elements of a page in the desktop's page view show, for the tests' real clicks: measured only
// on a page that is complete. While the view loads a page it still shows the one before (a page the
// program writes anew after a click replaces it a moment later), and a new page's scripts lay it out
// before its style sheet is in; a place measured then misses what the display shows a moment later.

#include "platform/html/webkit_html_view.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <functional>

namespace pagetest {

// Runs the loop until its condition holds, for a while (GtkHostTest::WaitUntil); false when time ran out.
using Wait = std::function<bool(const std::function<bool()>&)>;

// The JSON answer of a script run in the view's page; empty when none came.
inline CString Evaluate(WebKitHtmlView& view, const CString& script, const Wait& wait)
{
    CString answer;
    bool answered = false;
    view.RunScript(script, [&](const CString& json) {
        answer = json;
        answered = true;
    });
    wait([&] { return answered; });
    return answer;
}

// The box [left, top, right, bottom] that a script expression gives in the page's coordinates (an
// element's, or one inside a frame); empty while the view loads, while the page is not complete, and
// when the expression gives null.
inline RECT PageBox(WebKitHtmlView& view, const CString& box, const Wait& wait)
{
    if (webkit_web_view_is_loading(WEBKIT_WEB_VIEW(view.Widget())))
        return {};
    CString script;
    script.Format(
        "(function () { if (document.readyState !== 'complete') return null; return %s; })()", box.GetString());
    double left = 0, top = 0, right = 0, bottom = 0;
    if (std::sscanf(Evaluate(view, script, wait), "[%lf,%lf,%lf,%lf]", &left, &top, &right, &bottom) != 4)
        return {};
    return RECT { int(left), int(top), int(right), int(bottom) };
}

// The box of the first element a CSS selector matches, in the page's coordinates; empty as PageBox, and
// when none matches.
inline RECT ElementBox(WebKitHtmlView& view, const char* selector, const Wait& wait)
{
    CString box;
    box.Format("(function (e) { if (!e) return null; var r = e.getBoundingClientRect();"
               " return [r.left, r.top, r.right, r.bottom]; })(document.querySelector('%s'))",
        selector);
    return PageBox(view, box, wait);
}

} // namespace pagetest
