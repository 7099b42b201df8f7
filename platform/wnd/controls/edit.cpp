#include "platform/wnd/controls/edit.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/xp_theme.h"
#include "platform/wnd/ime_caret.h"

#include <algorithm>

namespace wnd {

namespace {

    constexpr int kMargin = 1;
    constexpr UINT_PTR kBlinkTimer = 1;
    constexpr UINT kBlinkTime = 530;

    // The text cut or copied last by any edit of the program.
    std::u32string& Clipboard()
    {
        static std::u32string text;
        return text;
    }

    bool IsWordChar(char32_t ch) { return ch > U' ' && ch != U'\n'; }

    std::u32string WithoutCarriageReturns(const std::u32string& text)
    {
        std::u32string out;
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n'))
                out.push_back(text[i]);
        return out;
    }

} // namespace

CRect Edit::FormatRect() const
{
    CRect rc = ClientRect();
    rc.left += kMargin;
    rc.right = std::max(rc.left, rc.right - kMargin);
    return rc;
}

std::u32string Edit::Shown(const std::u32string& text) const
{
    if ((Style() & ES_PASSWORD) && !IsMultiLine() && m_passwordChar)
        return std::u32string(text.size(), m_passwordChar);
    return text;
}

std::unique_ptr<TextLayout> Edit::Layout(const std::u32string& text) const
{
    bool wraps = IsMultiLine() && !(Style() & ES_AUTOHSCROLL);
    TextLayout::Align align = TextLayout::Align::Left;
    if (Style() & ES_CENTER)
        align = TextLayout::Align::Center;
    else if (Style() & ES_RIGHT)
        align = TextLayout::Align::Right;
    // A multi-line edit sets its lines a cell of its font apart, as the screens' 宋体 does: a box two cells high
    // shows two lines.
    return std::make_unique<TextLayout>(*Font(), Shown(text), wraps ? std::max(FormatRect().Width(), 1) : 0,
        IsMultiLine() ? align : TextLayout::Align::Left, IsMultiLine() ? Font()->PixelSize() : 0);
}

bool Edit::Fits(const std::u32string& text) const
{
    auto layout = Layout(text);
    CRect format = FormatRect();
    if (!IsMultiLine())
        return (Style() & ES_AUTOHSCROLL) || layout->Size().cx <= format.Width();
    if (Style() & ES_AUTOVSCROLL)
        return true;
    int visible = std::max(1, format.Height() / layout->LineHeight());
    return layout->LineCount() <= visible;
}

void Edit::SyncWindowText()
{
    std::u32string text;
    for (char32_t ch : m_text) {
        if (ch == U'\n' && IsMultiLine())
            text.push_back(U'\r');
        text.push_back(ch);
    }
    if (Window* w = Find(Hwnd()))
        w->text = ToUtf8(text);
}

void Edit::SetText(const std::u32string& text)
{
    m_text = IsMultiLine() ? WithoutCarriageReturns(text) : text;
    m_caret = m_anchor = 0;
    m_scrollX = m_firstLine = 0;
    m_modified = false;
    SyncWindowText();
    HWND self = Hwnd();
    Notify(EN_UPDATE);
    if (!::IsWindow(self))
        return;
    Redraw();
    if (!IsMultiLine())
        Notify(EN_CHANGE);
}

void Edit::Commit(std::u32string text, int caret, bool byUser)
{
    m_text = std::move(text);
    m_caret = m_anchor = caret;
    m_modified = m_modified || byUser;
    SyncWindowText();
    ScrollToCaret();
    RestartBlink();
    HWND self = Hwnd();
    Notify(EN_UPDATE);
    if (!::IsWindow(self))
        return;
    Redraw();
    Notify(EN_CHANGE);
}

bool Edit::ReplaceSelection(std::u32string text, bool byUser)
{
    if (Style() & ES_UPPERCASE)
        std::transform(
            text.begin(), text.end(), text.begin(), [](char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; });
    if (Style() & ES_LOWERCASE)
        std::transform(
            text.begin(), text.end(), text.begin(), [](char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; });
    if (!IsMultiLine())
        text.erase(std::remove(text.begin(), text.end(), U'\n'), text.end());
    bool deleting = text.empty();
    if (deleting && SelStart() == SelEnd())
        return false;
    auto build = [&] { return m_text.substr(0, size_t(SelStart())) + text + m_text.substr(size_t(SelEnd())); };
    size_t kept = m_text.size() - size_t(SelEnd() - SelStart());
    bool truncated = false;
    if (kept + text.size() > m_limit) {
        text.resize(m_limit > kept ? m_limit - kept : 0);
        truncated = true;
    }
    // As much of the insertion as fits goes in.
    std::u32string next = build();
    while (!text.empty() && !Fits(next)) {
        text.pop_back();
        truncated = true;
        next = build();
    }
    HWND self = Hwnd();
    if (truncated)
        Notify(EN_MAXTEXT);
    if (!::IsWindow(self) || (text.empty() && (!deleting || SelStart() == SelEnd())))
        return false;
    Commit(std::move(next), SelStart() + int(text.size()), byUser);
    return true;
}

void Edit::MoveCaret(int caret, bool extend)
{
    m_caret = std::clamp(caret, 0, int(m_text.size()));
    if (!extend)
        m_anchor = m_caret;
    ScrollToCaret();
    RestartBlink();
    Redraw();
}

int Edit::Vertical(int caret, int lines) const
{
    auto layout = Layout(m_text);
    int line = layout->LineOf(caret) + lines;
    if (line < 0 || line >= layout->LineCount())
        return lines < 0 ? 0 : int(m_text.size());
    RECT at = layout->CaretRect(caret);
    RECT target = layout->CaretRect(layout->LineStart(line));
    return std::min(layout->IndexAt(POINT { at.left, target.top }), layout->LineEnd(line));
}

int Edit::WordStart(int index) const
{
    while (index > 0 && !IsWordChar(m_text[size_t(index - 1)]))
        --index;
    while (index > 0 && IsWordChar(m_text[size_t(index - 1)]))
        --index;
    return index;
}

int Edit::WordEnd(int index) const
{
    int size = int(m_text.size());
    while (index < size && IsWordChar(m_text[size_t(index)]))
        ++index;
    while (index < size && !IsWordChar(m_text[size_t(index)]) && m_text[size_t(index)] != U'\n')
        ++index;
    return index;
}

void Edit::ScrollToCaret()
{
    auto layout = Layout(m_text);
    CRect format = FormatRect();
    RECT caret = layout->CaretRect(m_caret);
    if (IsMultiLine()) {
        int line = layout->LineOf(m_caret);
        int visible = std::max(1, format.Height() / layout->LineHeight());
        if (line < m_firstLine)
            m_firstLine = line;
        else if (line >= m_firstLine + visible)
            m_firstLine = line - visible + 1;
    }
    if (!(Style() & ES_AUTOHSCROLL)) {
        m_scrollX = 0;
        return;
    }
    int width = format.Width();
    if (caret.left - m_scrollX > width)
        m_scrollX = caret.left - width * 2 / 3;
    else if (caret.left < m_scrollX)
        m_scrollX = caret.left - width / 3;
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, int(layout->Size().cx) - width + 1));
    if (caret.left < m_scrollX || caret.left - m_scrollX > width)
        m_scrollX = std::max(0, int(caret.left) - width);
}

void Edit::RestartBlink()
{
    if (!HasFocus())
        return;
    m_caretOn = true;
    ::SetTimer(Hwnd(), kBlinkTimer, kBlinkTime, nullptr);
}

void Edit::Copy() const
{
    if (SelStart() == SelEnd() || (Style() & ES_PASSWORD))
        return;
    Clipboard() = m_text.substr(size_t(SelStart()), size_t(SelEnd() - SelStart()));
}

LRESULT Edit::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (Window* w = Find(Hwnd()))
            m_text = IsMultiLine() ? WithoutCarriageReturns(ToUtf32(w->text.str())) : ToUtf32(w->text.str());
        m_passwordChar = (Style() & ES_PASSWORD) ? U'*' : 0;
        SyncWindowText();
        return 0;
    case WM_SETTEXT:
        SetText(ToUtf32(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
    case WM_SETCURSOR:
        if (LOWORD(UINT_PTR(lParam)) == HTCLIENT) {
            ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
            return TRUE;
        }
        break;
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(SelStart());
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(SelEnd());
        return MAKELONG(WORD(SelStart()), WORD(SelEnd()));
    case EM_SETSEL: {
        int size = int(m_text.size());
        int start = int(wParam);
        int end = int(lParam);
        if (start < 0) {
            m_anchor = m_caret;
        } else {
            m_anchor = std::clamp(start, 0, size);
            m_caret = end < 0 ? size : std::clamp(end, 0, size);
        }
        ScrollToCaret();
        Redraw();
        return 0;
    }
    case EM_REPLACESEL:
        ReplaceSelection(ToUtf32(lParam ? reinterpret_cast<const char*>(lParam) : ""), wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        m_limit = wParam ? size_t(wParam) : size_t(0x7FFFFFFE);
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(m_limit);
    case EM_GETMODIFY:
        return m_modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        m_modified = wParam != 0;
        return 0;
    case EM_SETREADONLY:
        ::SetWindowLongPtr(Hwnd(), GWL_STYLE, LONG_PTR(wParam ? Style() | ES_READONLY : Style() & ~ES_READONLY));
        Redraw();
        return TRUE;
    case EM_SETPASSWORDCHAR:
        m_passwordChar = char32_t(wParam);
        ::SetWindowLongPtr(Hwnd(), GWL_STYLE, LONG_PTR(wParam ? Style() | ES_PASSWORD : Style() & ~ES_PASSWORD));
        Redraw();
        return 0;
    case EM_GETPASSWORDCHAR:
        return LRESULT(m_passwordChar);
    case EM_GETLINECOUNT:
        return Layout(m_text)->LineCount();
    case EM_SCROLLCARET:
        ScrollToCaret();
        Redraw();
        return TRUE;
    case WM_CUT:
        Copy();
        if (!IsReadOnly() && !(Style() & ES_PASSWORD))
            ReplaceSelection(U"", true);
        return 0;
    case WM_COPY:
        Copy();
        return 0;
    case WM_PASTE:
        if (!IsReadOnly())
            ReplaceSelection(Clipboard(), true);
        return 0;
    case WM_CLEAR:
        if (!IsReadOnly())
            ReplaceSelection(U"", true);
        return 0;
    default:
        break;
    }
    return Control::Handle(message, wParam, lParam);
}

LRESULT Edit::DialogCode(const MSG* msg) const
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!msg || msg->message != WM_KEYDOWN)
        return code;
    UINT vk = UINT(msg->wParam);
    // The control that owns the field may want keys the dialog manager would take (a dropped list's Enter).
    if (m_keyFilter && m_keyFilter(WM_GETDLGCODE, vk))
        return code | DLGC_WANTALLKEYS;
    if (!IsMultiLine())
        return code;
    if (vk == VK_ESCAPE || vk == VK_TAB || (vk == VK_RETURN && !(Style() & ES_WANTRETURN)))
        return code;
    return code | DLGC_WANTALLKEYS;
}

void Edit::OnMouse(UINT message, UINT keys, CPoint pt)
{
    auto layout = Layout(m_text);
    CRect format = FormatRect();
    POINT inText { pt.x - format.left + m_scrollX, pt.y - format.top + m_firstLine * layout->LineHeight() };
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!HasFocus())
            ::SetFocus(Hwnd());
        m_selecting = true;
        ::SetCapture(Hwnd());
        MoveCaret(layout->IndexAt(inText), (keys & MK_SHIFT) != 0);
        return;
    case WM_LBUTTONDBLCLK: {
        int at = layout->IndexAt(inText);
        m_anchor = WordStart(std::min(at + 1, int(m_text.size())));
        MoveCaret(WordEnd(m_anchor), true);
        return;
    }
    case WM_MOUSEMOVE:
        if (m_selecting)
            MoveCaret(layout->IndexAt(inText), true);
        return;
    case WM_LBUTTONUP:
        if (m_selecting) {
            m_selecting = false;
            ::ReleaseCapture();
        }
        return;
    default:
        return;
    }
}

bool Edit::OnKey(UINT message, UINT vk, LPARAM)
{
    if (m_keyFilter && m_keyFilter(message, vk))
        return true;
    if (message != WM_KEYDOWN)
        return false;
    bool shift = ::GetKeyState(VK_SHIFT) < 0;
    bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    int size = int(m_text.size());
    auto layout = Layout(m_text);
    int line = layout->LineOf(m_caret);
    // An arrow without Shift first collapses a selection to its side.
    bool collapse = !shift && SelStart() != SelEnd();
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
        if (vk == VK_UP && IsMultiLine())
            MoveCaret(Vertical(m_caret, -1), shift);
        else
            MoveCaret(collapse ? SelStart() : (ctrl ? WordStart(m_caret) : m_caret - 1), shift);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        if (vk == VK_DOWN && IsMultiLine())
            MoveCaret(Vertical(m_caret, 1), shift);
        else
            MoveCaret(collapse ? SelEnd() : (ctrl ? WordEnd(m_caret) : m_caret + 1), shift);
        return true;
    case VK_HOME:
        MoveCaret(ctrl ? 0 : layout->LineStart(line), shift);
        return true;
    case VK_END:
        MoveCaret(ctrl ? size : layout->LineEnd(line), shift);
        return true;
    case VK_DELETE:
        if (IsReadOnly())
            return true;
        if (shift) {
            ::SendMessage(Hwnd(), WM_CUT, 0, 0);
            return true;
        }
        if (SelStart() == SelEnd() && m_caret < size)
            m_anchor = m_caret + 1;
        ReplaceSelection(U"", true);
        return true;
    case VK_INSERT:
        if (ctrl)
            ::SendMessage(Hwnd(), WM_COPY, 0, 0);
        else if (shift)
            ::SendMessage(Hwnd(), WM_PASTE, 0, 0);
        return true;
    default:
        return false;
    }
}

void Edit::OnChar(char32_t ch)
{
    switch (ch) {
    case 1: // Ctrl+A: the whole text selected, the caret at its end, read-only or not
        ::SendMessage(Hwnd(), EM_SETSEL, 0, -1);
        return;
    case 3:
        ::SendMessage(Hwnd(), WM_COPY, 0, 0);
        return;
    case 22:
        ::SendMessage(Hwnd(), WM_PASTE, 0, 0);
        return;
    case 24:
        ::SendMessage(Hwnd(), WM_CUT, 0, 0);
        return;
    case 8:
        if (IsReadOnly())
            return;
        if (SelStart() == SelEnd() && m_caret > 0)
            m_anchor = m_caret - 1;
        ReplaceSelection(U"", true);
        return;
    case U'\r':
    case U'\n':
        if (IsMultiLine() && !IsReadOnly())
            ReplaceSelection(U"\n", true);
        return;
    case U'\t':
        if (IsMultiLine() && !IsReadOnly())
            ReplaceSelection(U"\t", true);
        return;
    default:
        break;
    }
    if (ch < U' ' || ch == 0x7F || IsReadOnly())
        return;
    if ((Style() & ES_NUMBER) && (ch < U'0' || ch > U'9'))
        return;
    ReplaceSelection(std::u32string(1, ch), true);
}

void Edit::OnFocus(bool gained)
{
    System& s = Sys();
    if (gained) {
        RestartBlink();
        Notify(EN_SETFOCUS);
    } else {
        ::KillTimer(Hwnd(), kBlinkTimer);
        m_caretOn = false;
        if (s.caretOwner == Hwnd())
            s.caretOwner = nullptr;
        Notify(EN_KILLFOCUS);
    }
    Invalidate();
}

void Edit::OnTimer(UINT_PTR id)
{
    if (id != kBlinkTimer)
        return;
    m_caretOn = !m_caretOn && HasFocus();
    Invalidate();
}

void Edit::Paint(CDC& dc)
{
    bool grey = IsReadOnly() || !IsEnabled();
    FillBackground(dc, AskColours(dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT));
    if (!IsEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    CRect format = FormatRect();
    auto layout = Layout(m_text);
    int x = format.left - m_scrollX;
    int y = format.top - m_firstLine * layout->LineHeight();
    if (!IsMultiLine() && (Style() & (ES_CENTER | ES_RIGHT)) && !(Style() & ES_AUTOHSCROLL)) {
        int room = format.Width() - int(layout->Size().cx);
        x += (Style() & ES_CENTER) ? room / 2 : room;
    }
    dc.IntersectClipRect(format.left, format.top, format.right, format.bottom);
    bool showSelection = HasFocus() || (Style() & ES_NOHIDESEL);
    int selStart = showSelection ? SelStart() : 0;
    int selEnd = showSelection ? SelEnd() : 0;
    layout->Draw(dc, x, y, selStart, selEnd, GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT));
    if (!HasFocus())
        return;
    RECT caret = layout->CaretRect(m_caret);
    OffsetRect(caret, x, y);
    caret.left = std::min<LONG>(caret.left, format.right - 1);
    caret.right = caret.left + 1;
    System& s = Sys();
    if (s.caretOwner != Hwnd() || s.caretRect != caret) {
        s.caretOwner = Hwnd();
        s.caretRect = caret;
        SetImeCaretRect(Hwnd(), caret);
    }
    if (m_caretOn)
        dc.FillSolidRect(caret, GetSysColor(COLOR_WINDOWTEXT));
}

} // namespace wnd

BOOL GetCaretPos(POINT* point)
{
    wnd::System* s = wnd::SysIfAny();
    if (!s || !point || !s->caretOwner || s->caretOwner != s->focus)
        return FALSE;
    *point = POINT { s->caretRect.left, s->caretRect.top };
    return TRUE;
}
