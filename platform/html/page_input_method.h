#pragma once
// The input method of a page view: the desktop's input method (GtkIMMulticontext, whichever module it
// picks) with the view's top-level window as its client window.
//
// Left to itself the view gives the method its own window. Some methods (XIM among them) need an X window
// for their client and so turn that window into a native one; a native page view stops being painted
// wherever a window of the same GtkWindow lies above it (the cover that shows the layer's windows over the
// page), so the whole page froze at the first click into a text field. The top-level window has its own X
// window already, so no method changes anything of the window tree. Where the caret stands is given to
// the method in the top-level's coordinates.

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitInputMethodContext WebKitInputMethodContext;

// A new input method context for view (a WebKitWebView), to be given to the view with
// webkit_web_view_set_input_method_context; the caller owns the reference returned.
WebKitInputMethodContext* NewPageInputMethod(GtkWidget* view);
