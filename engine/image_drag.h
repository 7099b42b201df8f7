#pragma once
// CImageDrag: the drag of the question tables, made of a step window's left-press, move and left-release
// slots. A press in the source box starts it: the drag image follows the pointer and the step window holds
// the mouse; the release ends it, and the question accepts it when the pointer is in the target box.
// Outside a drag the pointer turns into a cross over either box. While a demonstration runs, the drag
// keeps the replayed mouse moves carrying the pressed button, the right one for a drag made with it.
//
// The question owns the drag (it registers as the question's object). With strictSetting, the setting
// Strict may waive the tests: at 1 a release anywhere is accepted, at 2 or more a press anywhere as well.

#include "engine/engine_types.h"
#include "engine/question_kit.h"
#include "platform/wnd/controls/cimagelist.h"

struct DragSpec {
    Box source {};
    Box target {};
    SIZE imageSize {}; // the drag image's size; the image is the question's "bk_drag.jpg" unless named
    const char* image { "bk_drag.jpg" };
    bool withImage { true };
    bool strictSetting { false };
    COLORREF mask { RGB(255, 255, 255) }; // the image's transparent colour
    bool rightButton { false }; // made with the right button: a demonstration's moves carry that one
};

class CImageDrag : public CObject {
public:
    explicit CImageDrag(const DragSpec& setup);

    // The left press: starts the drag when the pointer is in the source box; true when it started.
    bool Press();
    // The mouse move: the image follows a running drag; otherwise the cursor shows whether the pointer
    // is over the source or the target.
    void Move();
    // The left release: ends a running drag; true when it was dropped in the target box.
    bool Drop();

    // The drag itself, for callers that test the boxes themselves (the rule tables): Begin starts it at
    // the pointer, End ends it (a running drag only).
    void Begin(CPoint pt);
    void End();

    DragSpec m_spec;
    BOOL m_bDragging { FALSE };
    BOOL m_bCross { FALSE }; // the cross cursor is shown
    CImageList m_imageList;
};
