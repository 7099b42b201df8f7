#pragma once
// The step records a question's step file gives: one CFrameInfo per step with its hint box (CHelpInfo)
// and the box's lines (CHelpLine), one line per way of doing the step. The records and lines belong to
// the question that is current when they are made.

#include "engine/engine_types.h"
#include "platform/base/cstring.h"

#include <vector>

class CFrame;

// One line of a step's hint: the method of the same number. Its colour is kept and never shown.
class CHelpLine : public CObject {
public:
    CHelpLine();

    COLORREF m_color { 0 };
    CString m_strText; // an HTML fragment
    BOOL m_bDone { FALSE }; // the method was performed (in this attempt, or ever in database mode)
    BOOL m_bRecorded { FALSE }; // the method is stored as done: no second row or log line
};

// The hint box of a step: where its hint window stands on the step window, its size, and its lines.
class CHelpInfo : public CObject {
public:
    int m_x { 0 };
    int m_y { 0 };
    int m_nWidth { 0 }; // the window sizes itself unless width and height are both above 0
    int m_nHeight { 0 };
    int m_nTrans { 1 };
    std::vector<CHelpLine*> m_lines; // line k - 1 is method k; owned by the question
};

class CFrameInfo : public CObject {
public:
    CFrameInfo();

    CString m_strBack; // background screenshot
    CString m_strVice; // second image drawn over it; empty for none
    CPoint m_ptBack; // read and kept; the background is drawn at the window's origin whatever it holds
    CPoint m_ptVice; // client position of the second image
    CString m_strFocus; // the step's focus figures, as the step file writes them
    CHelpInfo m_help;
    int m_nStep { 0 }; // from 1
    BOOL m_bBuilt { FALSE }; // the question's BuildStep ran for the step
    CFrame* m_pFrame { nullptr }; // the step window; owned by the question
};
