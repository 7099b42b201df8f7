/*
 * Shows the JPEG pictures of one folder in a modal dialog, as a scrolling HTML page. The caller
 * sets m_strFolder and then runs the dialog; initialisation centres the window, checks the folder
 * and has the page written from the folder's file names. A missing folder or a page that cannot be
 * created ends the dialog with IDCANCEL, the same result the close button gives.
 */
#include "ui/dialogs/sample_dlg.h"

#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/dialog_template.h"
#include "ui/main/page_file.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char kNoFolder[] = "目录不存在";

bool RegisterTemplate()
{
    RegisterDialogTemplate(
        DialogTemplate { CSampleDlg::IDD, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 533,
            440, "样张", "MS Shell Dlg", 9, {} });
    return true;
}

bool IsFolder(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The length test refuses a bare ".jpg" and lets WritePicturePage cut four characters and still
// have a caption. "A.JPG" passes, "a.jpeg" does not.
bool IsJpegName(std::string_view name) { return name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".jpg"); }

// The names of the folder's JPEG pictures, in the order the file system gives them.
std::vector<std::string> JpegNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return names;
    // The entry's name may be overwritten by the next readdir, so it is copied into a string at
    // once.
    while (dirent* entry = ::readdir(dir.get())) {
        if (IsJpegName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    return names;
}

// A file name as it may stand in an address: every byte but letters, digits and "-._~" percent-encoded.
std::string AddressPart(std::string_view name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Taking the bytes as unsigned keeps isalnum and the shift valid above 127: a space becomes
    // "%20", byte 0xD1 becomes "%D1".
    for (unsigned char ch : name) {
        if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += char(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

} // namespace

CSampleDlg::CSampleDlg(CWnd* parent)
    : CDHtmlDialog(IDD, parent)
{
    // A static local is initialised once, so the first dialog registers the template and later
    // ones reuse it.
    static const bool registered = RegisterTemplate();
    (void)registered;
}

BOOL CSampleDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 768 high the window is 660 high with its top at 54; at 660 or less it shrinks to
    // 600.
    int height = screenHeight <= 660 ? 600 : 660;
    MoveWindow((screenWidth - kWidth) / 2, (screenHeight - height) / 2, kWidth, height);
    if (!IsFolder(ResolvePath(m_strFolder.view()))) {
        AfxMessageBox(kNoFolder);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    if (!WritePicturePage(height)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    return TRUE;
}

bool CSampleDlg::WritePicturePage(int height)
{
    PageFile page(".sample.htm");
    if (!page.Open(PageFile::kFileCreateFailed))
        return false;
    std::string folder = ResolvePath(m_strFolder.view());
    // The slash after the folder is needed: without it the browser would resolve the picture names
    // against the parent folder.
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><base href=\"%s/\" /></head>",
        HtmlEscape(PageAddress(folder.c_str())).GetString());
    page.Line("<body bgproperties=fixed style=\"font-size:12.0pt;color:#ffffff;margin-top:0px;\">");
    page.Write("<div style=\"overflow-y:auto; color:red;width:%dpx;height:%dpx;\">", kWidth, height - 10);
    for (const std::string& name : JpegNames(folder)) {
        page.Line("%s<P>", HtmlEscape(CString(name.substr(0, name.size() - 4))).GetString());
        page.Line("<img src=\"%s\" />", AddressPart(name).c_str());
        page.Line("<P>");
    }
    page.Line("</DIV>");
    // The close button stays in the top right corner while the pictures scroll under it.
    page.Line("<div style=\"position:fixed;top:4px;right:28px;\"><input type=\"button\" id=\"btn_close\" "
              "name=\"btn_close\" value=\"关 闭\" style=\"width:80px;height:26px;\" /></div>");
    page.Line("</BODY></HTML>");
    page.Show(*this);
    return true;
}

const std::vector<DHtmlEventEntry>& CSampleDlg::GetDHtmlEventMap() const
{
    // The id must match the button written by WritePicturePage.
    static const std::vector<DHtmlEventEntry> map { DHtmlId("btn_close", &CSampleDlg::OnBtnClose) };
    return map;
}

HRESULT CSampleDlg::OnBtnClose(const HtmlElement&)
{
    EndDialog(IDCANCEL);
    return S_OK;
}
