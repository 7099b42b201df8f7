#pragma once
// The picture an overlay freezes: what the screen shows under a rectangle of a window's client area, taken
// before the overlay is made (the window is painted first). The part of the rectangle that lies on the
// screen is taken from it at its place; where the rectangle leaves the screen the picture shows the
// desktop colour, as nothing of the window is seen there.

#include "platform/gfx/bitmap.h"

class CWnd;

// nullptr for an empty rectangle.
HBITMAP SnapshotUnder(CWnd& window, const RECT& clientRect);
