#include "ui/main/page_file.h"

#include "data/data_messages.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"
#include "platform/html/cdhtmldialog.h"
#include "platform/html/cwebbrowser2.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <cstdarg>

PageFile::PageFile(const char* fileName)
    : m_path(ResourcePath(fileName))
{
}

PageFile::~PageFile() { Close(); }

bool PageFile::Open(const char* failureText)
{
    Close();
    m_temporary = TemporaryFileFor(ResolvePath(m_path.view()));
    m_failed = false;
    // A folder in the page's place can never take the page: it cannot be created.
    if (!FolderExists(m_path.view()))
        m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file)
        return true;
    AfxMessageBox(PageCreateFailedMessage(failureText, "页面文件", m_path.str()).c_str());
    return false;
}

void PageFile::Line(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    Put(text + "\r\n");
}

void PageFile::Write(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    Put(text);
}

void PageFile::Put(const std::string& utf8)
{
    if (!m_file)
        return;
    std::string gbk = Utf8ToGbkLossy(utf8);
    if (std::fwrite(gbk.data(), 1, gbk.size(), m_file) != gbk.size())
        m_failed = true;
}

bool PageFile::Finish()
{
    // Bytes put through Stream() are checked here too: a failed write leaves the stream's error set.
    bool written = std::fflush(m_file) == 0 && !std::ferror(m_file) && !m_failed;
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    std::string page = ResolvePath(m_path.view());
    if (written && std::rename(m_temporary.c_str(), page.c_str()) == 0) {
        NoteFileWritten(page);
        return true;
    }
    std::remove(m_temporary.c_str());
    CString text;
    text.Format(kWriteFailed, page.c_str());
    WriteLog(text);
    // A full disk fails every page the learner opens: each page is told once, until it is written again.
    if (FirstWriteFailureOf(page))
        AfxMessageBox(text);
    return false;
}

bool PageFile::Close()
{
    if (!m_file)
        return false;
    // A page that could not be written is shown as it was written last, as its message says: the view is
    // never left on the page of another screen (a practice band over an empty window) with nothing to click.
    return Finish() || (FileExists(m_path.view()) && !FolderExists(m_path.view()));
}

void PageFile::Show(CDHtmlDialog& dialog)
{
    if (Close())
        dialog.Navigate(m_path);
}

void PageFile::Show(CWebBrowser2& browser)
{
    if (Close())
        browser.Navigate(m_path);
}

void WriteImageSwapFunctions(PageFile& page)
{
    page.Line("var MM_swapped = [];");
    page.Line("function MM_findObj(n, d) {");
    page.Line("  d = d || document;");
    page.Line("  var found = d.getElementById(n) || d.getElementsByName(n)[0] || null;");
    page.Line("  var frames = d.defaultView ? d.defaultView.frames : [];");
    page.Line("  for (var i = 0; !found && i < frames.length; i++) {");
    page.Line("    try { found = MM_findObj(n, frames[i].document); } catch (e) { }");
    page.Line("  }");
    page.Line("  return found;");
    page.Line("}");
    page.Line("function MM_swapImage() {");
    page.Line("  MM_swapped = [];");
    page.Line("  for (var i = 0; i + 2 < arguments.length; i += 3) {");
    page.Line("    var image = MM_findObj(arguments[i]);");
    page.Line("    if (!image) continue;");
    page.Line("    MM_swapped.push({ image: image, src: image.src });");
    page.Line("    image.src = arguments[i + 2];");
    page.Line("  }");
    page.Line("}");
    page.Line("function MM_swapImgRestore() {");
    page.Line("  for (var i = 0; i < MM_swapped.length; i++) MM_swapped[i].image.src = MM_swapped[i].src;");
    page.Line("  MM_swapped = [];");
    page.Line("}");
    page.Line("function MM_preloadImages() {");
    page.Line("  document.MM_preloaded = document.MM_preloaded || [];");
    page.Line("  for (var i = 0; i < arguments.length; i++) {");
    page.Line("    var image = new Image();");
    page.Line("    image.src = arguments[i];");
    page.Line("    document.MM_preloaded.push(image);");
    page.Line("  }");
    page.Line("}");
}

CString HtmlEscape(const CString& text)
{
    std::string out;
    out.reserve(size_t(text.GetLength()));
    for (char ch : text.view()) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return CString(std::move(out));
}
