#pragma once
// Painting a window as a picture, without copying it.

#include "platform/base/win_types.h"
#include "platform/gfx/bitmap.h"

// Paints a visible window whose client area is wholly due for repainting as the picture laid at its
// origin, without copying a pixel: the window shows the picture's own surface until something draws on
// the window. A paint of a small part draws on a patch over the picture; anything else copies the picture
// first. For a window whose whole painting is an opaque picture
// covering it (a screenshot), called from its WM_PAINT in place of BeginPaint and EndPaint: WM_NCPAINT
// comes as a paint sends it, WM_ERASEBKGND does not, and the window is validated. FALSE, and nothing
// done, when the window has a frame, part of it is not due, or the picture has transparent pixels or
// does not cover it.
BOOL PaintWithPicture(HWND hwnd, const HBITMAP& picture);
