#pragma once
// Device contexts bound to a window for their lifetime: the paint context of WM_PAINT (erasing first when
// asked), the client area's and the whole window's.

#include "platform/wnd/cwnd.h"

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps {};

private:
    HWND m_hWnd { nullptr };
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    HWND m_hWnd { nullptr };
    CDC* m_dc { nullptr };
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd { nullptr };
    CDC* m_dc { nullptr };
};
