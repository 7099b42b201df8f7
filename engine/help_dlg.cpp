/*
 * Puts a step's hint lines on the screen in a small box that keeps out of the learner's way.
 * WriteHintPage is the centre: from the step in m_pStep it writes an HTML page for the browser
 * control, which stays hidden, and builds a HintPage from the same lines, which OnEraseBkgnd
 * paints. The box takes the step's own size or one reckoned from its text, and is then attached to
 * the step's window. TakeStep reuses the window for another step by the same path. A timer empties
 * the window's region while the pointer is over it, and key presses go on to the current question.
 */
#include "engine/help_dlg.h"

#include "data/data_messages.h"
#include "engine/frame.h"
#include "engine/frame_info.h"
#include "engine/frame_mgr.h"
#include "engine/hint_page.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace {

constexpr const char* kPageHead = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>";
constexpr const char* kPageBody
    = "<style>.fixedtd{color:#173985;position:relative;top:expression(this.offsetParent.scrollTop);z-index:1;}"
      "</style>\r\n"
      "<body leftmargin=\"2\" rightmargin=\"2\" topmargin=\"2\" bgcolor=\"#dbe0e1\" style=\"font-size:12.0pt;"
      "color:#173985;font-family:楷体;overflow:hidden;border:2px solid #c51818;padding:2px\" "
      "oncontextmenu=\"return false\" ondragstart=\"return false\" onselectstart=\"return false\" "
      "onselect=\"document.selection.empty()\">\r\n";
constexpr const char* kPageEnd = "</body></html>";
// The path is relative to the page, which PagePath also puts in the resource folder; PageAsShown
// reads the same picture for the drawn copy.
constexpr const char* kTick = "<img height = 16px src=\"images/yes.png\">";

// The size a box gives no width for: 17 pixels a line plus 25, and 8.5 pixels for each GBK byte of the
// longest line's visible text (a Chinese character is two) plus 30, kept within reason. A line wider than
// the widest window wraps, and each of its rows counts as a line. Either size grows taller where the lines
// as drawn need more room, so that none is cut off.
constexpr int kLineHeight = 17;
constexpr int kHeightExtra = 25;
constexpr double kWidthPerByte = 8.5;
constexpr int kWidthExtra = 30;
constexpr int kMinWidth = 120;
constexpr int kMaxWidth = 600;

// Drops everything from '<' to the next '>', so markup adds no width. Entities are not decoded:
// "&amp;" counts as five bytes.
std::string VisibleText(const CString& html)
{
    std::string text;
    bool inTag = false;
    for (char ch : html.str()) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        else if (!inTag)
            text += ch;
    }
    return text;
}

} // namespace

CHelpDlg::CHelpDlg(CFrameInfo* step, CWnd* parent)
    : CBkDialog(135, parent)
    , m_pStep(step)
{
}

CHelpDlg::~CHelpDlg() = default;

BOOL CHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The mouse goes through it to the windows below.
    ModifyStyleEx(0, WS_EX_TRANSPARENT);
    // The page is written and loaded for what reads it, but the window draws its lines itself: a page view
    // shows nothing of its page until it has loaded it, and the box would stand blank over each new step.
    if (m_browser.m_hWnd)
        m_browser.ShowWindow(SW_HIDE);
    WriteHintPage();
    SetTimer(TIMER_HINT_POINTER, kHintPointerPeriod);
    return TRUE;
}

void CHelpDlg::OnTimer(UINT_PTR id)
{
    if (id == TIMER_HINT_POINTER)
        FollowPointer();
    CBkDialog::OnTimer(id);
}

// Changes the region only when the pointer enters or leaves. GetWindowRect gives the full
// rectangle even while the region is empty, so leaving is still noticed. A hidden window counts as
// not under the pointer and gets its whole shape back.
void CHelpDlg::FollowPointer()
{
    POINT cursor {};
    GetCursorPos(&cursor);
    RECT window {};
    GetWindowRect(&window);
    bool over = IsWindowVisible() && PtInRect(window, cursor);
    if (over == m_bStandingAside)
        return;
    m_bStandingAside = over;
    if (!over) {
        SetWindowRgn(nullptr, TRUE);
        return;
    }
    CRgn nothing;
    nothing.CreateRectRgn(0, 0, 0, 0);
    SetWindowRgn(&nothing, TRUE);
}

void CHelpDlg::OnDestroy()
{
    KillTimer(TIMER_HINT_POINTER);
    CBkDialog::OnDestroy();
}

void CHelpDlg::DoDataExchange(CDataExchange* exchange)
{
    CBkDialog::DoDataExchange(exchange);
    // The exchange can run more than once; the control is attached only while it has no window.
    if (!m_browser.m_hWnd)
        m_browser.SubclassDlgItem(kBrowserId, this);
}

// Step 3 gives ".help3.htm". The name does not carry the question, so step 3 of another question
// uses the same file, and the page must be written before it is navigated to.
CString CHelpDlg::PagePath() const
{
    CString name;
    name.Format(".help%d.htm", m_pStep->m_nStep);
    return ResourcePath(name);
}

CString CHelpDlg::PageText() const
{
    const std::vector<CHelpLine*>& lines = m_pStep->m_help.m_lines;
    CString page = CString(kPageHead) + kPageBody;
    for (const CHelpLine* line : lines) {
        // A step with a single line shows no tick even when done. PageAsShown must keep the same
        // condition: this text decides whether the drawn page is rebuilt.
        bool ticked = line->m_bDone && lines.size() >= 2;
        page += line->m_strText + (ticked ? kTick : "") + "<BR>\r\n";
    }
    return page + kPageEnd;
}

HintPage CHelpDlg::PageAsShown() const
{
    const std::vector<CHelpLine*>& lines = m_pStep->m_help.m_lines;
    std::vector<HintPage::Line> shown;
    for (const CHelpLine* line : lines)
        shown.push_back({ line->m_strText, line->m_bDone && lines.size() >= 2 });
    std::optional<std::string> tick = ReadWholeFile(ResourcePath("images/yes.png").view());
    // Without the picture file the bitmap is null and the page is still built.
    HBITMAP picture = tick
        ? Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(tick->data()), tick->size()))
        : HBITMAP();
    return HintPage(std::move(shown), picture);
}

SIZE CHelpDlg::WindowSize() const
{
    SIZE size = SizeByRule();
    size.cy = std::max<LONG>(size.cy, m_page ? m_page->HeightFor(size.cx) : 0);
    return size;
}

namespace {

SIZE SizeByRule(const std::vector<CString>& lines)
{
    std::vector<double> lineWidths;
    for (const CString& line : lines)
        lineWidths.push_back(kWidthPerByte * double(GbkByteLength(VisibleText(line))));
    double widest = lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    // 80 bytes make 680 pixels, so 710 is cut to 600; the 570 left for text give two rows and a
    // height of 17 * 2 + 25 = 59. For 21 bytes, 178.5 rounds up to 179, so the line still fits one
    // row.
    int width = std::clamp(kWidthExtra + int(std::lround(widest)), kMinWidth, kMaxWidth);
    int rows = 0;
    for (double lineWidth : lineWidths)
        rows += std::max(1, int(std::ceil(lineWidth / double(width - kWidthExtra))));
    return SIZE { width, kLineHeight * rows + kHeightExtra };
}

} // namespace

SIZE CHelpDlg::SizeByRule() const
{
    const CHelpInfo& box = m_pStep->m_help;
    // The step's own size counts only when both numbers are positive; a width alone is ignored.
    if (box.m_nWidth > 0 && box.m_nHeight > 0)
        return SIZE { box.m_nWidth, box.m_nHeight };
    std::vector<CString> lines;
    for (const CHelpLine* line : box.m_lines)
        lines.push_back(line->m_strText);
    // The "::" is needed, since the member of the same name hides the free function.
    return ::SizeByRule(lines);
}

// Gives the size for bare lines without a step or a window: what WindowSize gives for a step with
// no size of its own and no ticks.
SIZE HintWindowSize(const std::vector<CString>& lines)
{
    SIZE size = SizeByRule(lines);
    std::vector<HintPage::Line> shown;
    for (const CString& line : lines)
        shown.push_back({ line, false });
    size.cy = std::max<LONG>(size.cy, HintPage(std::move(shown), HBITMAP()).HeightFor(size.cx));
    return size;
}

void CHelpDlg::WriteHintPage()
{
    if (m_pStep->m_help.m_lines.empty())
        return;
    CString path = PagePath();
    CString text = PageText();
    if (!WriteRegeneratedFile(path.view(), Utf8ToGbkLossy(text.view()))) {
        AfxMessageBox(PageCreateFailedMessage("文件创建失败!", "提示页面文件", path.str()).c_str());
        return;
    }
    m_browser.Navigate(path);
    SIZE byRule = SizeByRule();
    // The text holds the ticks, so a newly done line forces a rebuild. The size is compared too,
    // because two steps can have equal lines but different boxes.
    bool same
        = m_page && text == m_strPageShown && byRule.cx == m_sizeByRuleShown.cx && byRule.cy == m_sizeByRuleShown.cy;
    if (!same) {
        m_page = std::make_unique<HintPage>(PageAsShown());
        // Must follow the new m_page, whose HeightFor it asks: a 300 by 40 box whose lines need 60
        // becomes 300 by 60.
        m_sizeShown = WindowSize();
        m_strPageShown = text;
        m_sizeByRuleShown = byRule;
    }
    SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, m_sizeShown.cx, m_sizeShown.cy,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pStep->m_pFrame)
        m_pStep->m_pFrame->AddChildWindow(this, m_pStep->m_help.m_x, m_pStep->m_help.m_y);
}

// m_pStep must change before WriteHintPage, which takes text, file name, size and place from it.
// The repaint is asked for because a page of equal size brings no resize.
void CHelpDlg::TakeStep(CFrameInfo* step)
{
    ShowWindow(SW_HIDE);
    m_pStep = step;
    // It stood aside for the pointer over it where the last step placed it.
    if (std::exchange(m_bStandingAside, false))
        SetWindowRgn(nullptr, FALSE);
    WriteHintPage();
    Invalidate(TRUE);
}

BOOL CHelpDlg::OnEraseBkgnd(CDC* dc)
{
    if (!m_page)
        return CBkDialog::OnEraseBkgnd(dc);
    RECT client {};
    GetClientRect(&client);
    m_page->Paint(dc, client);
    return TRUE;
}

void CHelpDlg::OnSize(UINT type, int cx, int cy)
{
    CBkDialog::OnSize(type, cx, cy);
    // A size message can come before the control is attached.
    if (m_browser.m_hWnd)
        m_browser.SetWindowPos(
            static_cast<const CWnd*>(nullptr), 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The question's callback hears each key press first. Enter and Escape then stop here, as a dialog
// would take them for OK and Cancel. Every system key press stops here too, so Alt+F4 does not
// close the box.
BOOL CHelpDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return CDialog::PreTranslateMessage(msg);
    if (msg->message == WM_KEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
            return TRUE;
    } else if (msg->message == WM_SYSKEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
