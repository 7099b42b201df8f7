/*
 * Turns method calls into messages or scroll bar functions for the window in m_hWnd. The classes
 * add no fields to CWnd, so the control is the keeper of every value and each getter asks it
 * afresh. A window must therefore be created or attached before the other methods are of use. Some
 * messages carry two numbers in the 16-bit halves of one parameter, which limits the range of
 * those methods; the tooltip methods instead pass a structure built by Info.
 */
#pragma once
// The framework's thin objects over the standard controls: each creates its control class and wraps its
// messages, so that code written for the framework reads as it was written. Owner-drawn buttons get
// their WM_DRAWITEM back from the parent as DrawItem.

#include "platform/wnd/controls/control_api.h"
#include "platform/wnd/cwnd.h"

class CButton : public CWnd {
public:
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
    }
    int GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
    // Sets the mark only: no BN_CLICKED follows, and the other radio buttons of the group keep
    // theirs. A button that is neither a check box nor a radio button ignores it.
    void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
    // Answers the check value together with the pushed and focus bits, so test single bits instead
    // of comparing the whole.
    UINT GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
    // Changes only the pushed look; it neither clicks nor takes the capture.
    void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, WPARAM(highlight)); }
    // The low 16 bits hold the button's own styles, the high ones the general window styles. The
    // type is only a part of the answer and needs BS_TYPEMASK.
    UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
    // The control takes only the type bits from style; alignment and the other button styles stay
    // as they were. With redraw FALSE the old look remains until the next paint.
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
    // Draws an owner-drawn button; called with the parent's WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT) { }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
    }
    // Also scrolls the caret into view, unless noScroll is set.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, LPARAM(text)); }
    void SetLimitText(UINT limit) { SendMessage(EM_LIMITTEXT, limit); }
    // Sends the same message as SetLimitText, but takes a signed number: a negative limit would
    // arrive as a huge unsigned one.
    void LimitText(int limit = 0) { SendMessage(EM_LIMITTEXT, WPARAM(limit)); }
    UINT GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, readOnly)); }
    // The cast keeps a character above 127 from being sign-extended where char is signed: 0xE9
    // arrives as 233, not as a value with all its high bits set.
    void SetPasswordChar(char ch) { SendMessage(EM_SETPASSWORDCHAR, WPARAM(static_cast<unsigned char>(ch))); }
    int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
    BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
    void Cut() { SendMessage(WM_CUT); }
    void Copy() { SendMessage(WM_COPY); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
    }
    // The answer is the index the string received, which in a sorted list need not be the last; a
    // negative answer means failure.
    int AddString(const char* text) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text))); }
    int InsertString(int index, const char* text)
    {
        return int(SendMessage(CB_INSERTSTRING, WPARAM(index), LPARAM(text)));
    }
    int DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
    // The address of the CString is sent, not that of a character buffer, so the control answering
    // must follow this same convention.
    int GetLBText(int index, CString& text) const
    {
        return int(SendMessage(CB_GETLBTEXT, WPARAM(index), LPARAM(&text)));
    }
    int GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index))); }
    // The search begins with the item after the given index, so -1 starts it at item 0.
    int FindString(int after, const char* text) const
    {
        return int(SendMessage(CB_FINDSTRING, WPARAM(after), LPARAM(text)));
    }
    int FindStringExact(int after, const char* text) const
    {
        return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(after), LPARAM(text)));
    }
    int SelectString(int after, const char* text)
    {
        return int(SendMessage(CB_SELECTSTRING, WPARAM(after), LPARAM(text)));
    }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
    // The data is as wide as a pointer, so an address fits.
    int SetItemData(int index, LPARAM data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), data)); }
    // Failure is reported as CB_ERR, which is -1, so a stored -1 cannot be told from an error.
    LPARAM GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, WPARAM(index)); }
    BOOL LimitText(int limit) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(limit))); }
    // Both ends share one parameter, start in the low half and end in the high one: 2 and 5 travel
    // as 0x00050002. Positions must fit in 16 bits, and -1 arrives as 0xFFFF.
    BOOL SetEditSel(int start, int end)
    {
        return BOOL(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(WORD(start), WORD(end))));
    }
    BOOL GetComboBoxInfo(COMBOBOXINFO* info) const { return ::GetComboBoxInfo(m_hWnd, info); }
};

class CScrollBar : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_SCROLLBAR, "", style, rect, parent, id);
    }
    // SB_CTL names the window itself as the scroll bar, as opposed to a bar on the edge of another
    // window; the other calls of this class use it for the same reason.
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
    void GetScrollRange(int* minPos, int* maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
    }
    BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE)
    {
        return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw) != 0;
    }
    BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
    // The greatest position the bar can take: the range maximum less the page size minus one.
    int GetScrollLimit() const;
};

class CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(TRACKBAR_CLASS, "", style, rect, parent, id);
    }
    // The minimum goes in the low half and the maximum in the high one, so 0 to 100 is sent as
    // 0x00640000. Limits that do not fit in 16 bits need SetRangeMin and SetRangeMax, which send
    // the whole number.
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE)
    {
        SendMessage(TBM_SETRANGE, redraw, MAKELPARAM(WORD(minPos), WORD(maxPos)));
    }
    void GetRange(int& minPos, int& maxPos) const
    {
        minPos = GetRangeMin();
        maxPos = GetRangeMax();
    }
    // No redraw is asked for by default, so both limits can be changed and only the second call
    // told to repaint.
    void SetRangeMin(int minPos, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMIN, redraw, minPos); }
    void SetRangeMax(int maxPos, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMAX, redraw, maxPos); }
    int GetRangeMin() const { return int(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return int(SendMessage(TBM_GETRANGEMAX)); }
    void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
    int GetPos() const { return int(SendMessage(TBM_GETPOS)); }
    int SetPageSize(int size) { return int(SendMessage(TBM_SETPAGESIZE, 0, size)); }
    int GetPageSize() const { return int(SendMessage(TBM_GETPAGESIZE)); }
    int SetLineSize(int size) { return int(SendMessage(TBM_SETLINESIZE, 0, size)); }
    int GetLineSize() const { return int(SendMessage(TBM_GETLINESIZE)); }
    void SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, WPARAM(frequency)); }
    void GetThumbRect(RECT* rect) const { SendMessage(TBM_GETTHUMBRECT, 0, LPARAM(rect)); }
    void GetChannelRect(RECT* rect) const { SendMessage(TBM_GETCHANNELRECT, 0, LPARAM(rect)); }
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(UPDOWN_CLASS, "", style, rect, parent, id);
    }
    // The halves are the other way round from the slider's: upper is low and lower is high, so 0
    // to 100 is sent as 0x00000064.
    void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower))); }
    // Each limit has a parameter of its own, so the full int range is available.
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), upper); }
    // Asks for the 32-bit range, and the control writes both limits through the addresses sent.
    void GetRange(int& lower, int& upper) const { SendMessage(UDM_GETRANGE32, WPARAM(&lower), LPARAM(&upper)); }
    // Only the low 16 bits of pos are sent; a larger position needs SetPos32.
    int SetPos(int pos) { return int(SendMessage(UDM_SETPOS, 0, MAKELPARAM(WORD(pos), 0))); }
    // The whole answer of UDM_GETPOS: the position, with a non-zero high word when the buddy's text is
    // no number in the range.
    int GetPos() const { return int(SendMessage(UDM_GETPOS)); }
    int SetPos32(int pos) { return int(SendMessage(UDM_SETPOS32, 0, pos)); }
    // The error flag is optional: without it a null address is sent, and the caller does not learn
    // whether the position was valid.
    int GetPos32(BOOL* error = nullptr) const { return int(SendMessage(UDM_GETPOS32, 0, LPARAM(error))); }
    // The answer is the previous buddy, not the new one. A null buddy is sent as a null handle.
    CWnd* SetBuddy(CWnd* buddy)
    {
        return FromHandle(HWND(SendMessage(UDM_SETBUDDY, WPARAM(buddy ? buddy->m_hWnd : nullptr))));
    }
    CWnd* GetBuddy() const { return FromHandle(HWND(SendMessage(UDM_GETBUDDY))); }
    int SetBase(int base) { return int(SendMessage(UDM_SETBASE, WPARAM(base))); }
    UINT GetBase() const { return UINT(SendMessage(UDM_GETBASE)); }
    // accel must point to at least count entries.
    BOOL SetAccel(int count, UDACCEL* accel) { return BOOL(SendMessage(UDM_SETACCEL, WPARAM(count), LPARAM(accel))); }
    UINT GetAccel(int count, UDACCEL* accel) const
    {
        return UINT(SendMessage(UDM_GETACCEL, WPARAM(count), LPARAM(accel)));
    }
};

class CStatic : public CWnd {
public:
    // Statics made without an id all share the default one, so they cannot be told apart by id.
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF)
    {
        return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
    }
};

class CToolTipCtrl : public CWnd {
public:
    // A tooltip owned by parent's window.
    BOOL Create(CWnd* parent, DWORD style = 0);
    // A tool covering rect of wnd's client area (the whole window when rect is nullptr).
    BOOL AddTool(CWnd* wnd, const char* text, const RECT* rect = nullptr, UINT_PTR toolId = 0);
    // wnd and toolId must name the tool as it was registered; 0 means the tool that covers the
    // whole window.
    void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
    void UpdateTipText(const char* text, CWnd* wnd, UINT_PTR toolId = 0);
    void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
    // The id has no default here, unlike in the other tool methods. A null rect leaves the
    // rectangle as a fresh TOOLINFO has it.
    void SetToolRect(CWnd* wnd, UINT_PTR toolId, const RECT* rect);
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
    void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, LPARAM(msg)); }
    int SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
    int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
    // Sends the delay whole, under TTDT_AUTOMATIC, from which a tooltip derives its separate
    // times.
    void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, LPARAM(delay)); }
    // Sets one chosen time. The delay is cut to 16 bits, so 65535 milliseconds is the most it can
    // carry.
    void SetDelayTime(DWORD which, int delay) { SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(WORD(delay), 0)); }
    void Pop() { SendMessage(TTM_POP); }

private:
    // Builds the structure that identifies a tool. It keeps the text pointer without copying, so
    // text must stay valid until the message has been sent.
    static TOOLINFO Info(CWnd* wnd, UINT_PTR toolId, const char* text);
};
